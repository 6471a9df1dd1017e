#include "platform/base/error.h"
#include "platform/tables/memory_file.h"

#include <cstdlib>

using namespace tavorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes{data, static_cast<qsizetype>(size)};
    MemoryFile file;
    try {
        file = MemoryFile::parse(bytes, "prueba");
    } catch (const Error&) {
        return 0;
    }
    if (!bytes.startsWith(file.bytes()))
        std::abort();

    // Whatever we can read, we can write and read again.
    MemoryFile copy;
    for (const QString& name : file.names())
        copy.set(name, file.find(name).value_or(Value{}));
    // A number comes back digit for digit.
    const MemoryFile again = MemoryFile::parse(copy.bytes(), "copia");
    for (const QString& name : file.names()) {
        const std::optional<Value> value = file.find(name);
        if (value && value->kind() == Value::Kind::Number && again.find(name) != value)
            std::abort();
    }
    return 0;
}
