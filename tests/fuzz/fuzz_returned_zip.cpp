#include "exchange/rules/package.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/services/zip.h"

#include <QDir>

#include <cstdlib>

using namespace tavorin;

// A zip as a teacher returns it, unpacked within a package's bounds into a fresh folder. An archive
// that is refused leaves nothing behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    const QString archive = folder.path("G_datos.zip");
    const QString target = folder.path("paquete");
    files::write(archive, QByteArray{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
    bool refused = false;
    try {
        Zip{.ArchivoZip = archive,
            .DirectorioDestino = target,
            .Freshen = false,
            .bounds = returnedPackageBounds}
            .Descomprimir();
    } catch (const Error&) {
        refused = true;
    }
    if (refused && QFileInfo::exists(target))
        std::abort();
    QDir{target}.removeRecursively();
    return 0;
}
