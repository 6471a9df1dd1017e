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
    // A number is saved as a double, and comes back as that double's digits: all of them where it
    // came from one. (Names that the code page cannot hold are another matter.)
    const MemoryFile again = MemoryFile::parse(copy.bytes(), "copia");
    for (const QString& name : file.names()) {
        const std::optional<Value> value = file.find(name);
        const std::optional<Value> back = again.find(name);
        if (value && back && value->kind() == Value::Kind::Number
            && *back != Value{Decimal::fromDouble(value->number().toDouble()).value()})
            std::abort();
    }
    return 0;
}
