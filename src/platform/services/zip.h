#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace tavorin {

// Why an operation was not attempted, worded for a message box.
struct ZipRefusal {
    QString text;
    QString title;
    bool grave = false;
    int milliseconds = 0;
};

ZipRefusal missingArchive();

// The most that an archive from outside may hold, told by what its entries declare before anything
// is unpacked; an entry that inflates to more than it declared is refused as it is read.
struct ZipBounds {
    quint64 bytes = 0;
    int entries = 0;
};

struct ZipResult {
    int files = 0;
    std::optional<ZipRefusal> refusal;
};

// One packing or unpacking of a standard zip archive. Lists hold names or wildcard patterns between
// vertical bars, matched without regard to case. A failed or partial operation is an Error.
struct Zip {
    QString baseFolder; // where relative paths start; the current folder when empty
    QString ArchivoZip;
    QString Contraseña;

    QString ArchivosIncluir;
    QString ArchivosExcluir;
    QString Comentario;
    int Compresion = 2; // 0 none, 1 minimum, 2 normal, 3 best
    bool Subdirectorios = true;
    bool EntrarDirectorio = false;
    bool EntrarDirectorioVacio = false;
    int GuardarEstructura = 1; // stored paths: 0 none, 1 relative, 2 full
    bool IncluirArchivosOcultos = false;
    bool IncluirArchivosSoloLectura = false;
    bool IncluirArchivosDelSistema = false;

    QString DirectorioDestino;
    QString ArchivosExtraer; // every file when empty
    bool RestaurarEstructura = true;
    bool Freshen = true;   // unpacked files get back the time that they had when packed
    int Sobrescribir = 11; // 10 ask, 11 always, 12 never
    std::function<bool(const QString& path)> askToOverwrite;
    std::optional<ZipBounds> bounds; // for an archive from outside

    // The archive is written under another name, read back and then renamed, so an earlier archive
    // outlives any failure.
    ZipResult Comprimir() const;

    // Adds to the include list ("+") or to the exclude list ("-").
    std::optional<ZipRefusal> Agregar(const QString& file, const QString& option);

    // Nothing is written unless the whole archive is sound, within its bounds, and no entry is a
    // link, leads out of the target folder or is encrypted without a password to read it.
    ZipResult Descomprimir() const;
};

// Packs everything under a folder, with paths relative to it, and gives the number of files.
int zipFolder(const QString& folder, const QString& archive, const QString& comment);

QStringList zipEntries(const QString& archive);

} // namespace tavorin
