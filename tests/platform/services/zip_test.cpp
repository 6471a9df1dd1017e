/*
 * Packs a small folder tree with Zip and unpacks it again, checking both directions against the
 * unzip and zip tools and Python's zipfile. The tests share one fixture, which lays out the tree
 * and a Zip whose options each test changes before it calls Comprimir or Descomprimir. Requests
 * that lack something come back as a refusal in the result, while an unreadable archive or a wrong
 * password throws Error. Several tests end by looking for the folder "fuera", since a refused
 * archive must not leave even its good entries there.
 */
#include "platform/services/zip.h"

#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "support/failures.h"
#include "support/printers.h"
#include "support/tools.h"

namespace tavorin {
namespace {

class Zipping : public testing::Test {
protected:
    Zipping()
    {
        files::makeFolder(folder.path("datos/sub"));
        files::makeFolder(folder.path("datos/vacia"));
        // Each file holds its own name 1000 times, so its size follows from the UTF-8 length of
        // the name: "AÑO" takes 4 bytes and gives 4000. With the default options just a.dbf, AÑO
        // and sub/b.mem are packed; the hidden, system and read-only files and the empty folder
        // are there to be left out.
        for (const QString name : {"a.dbf", "AÑO", "sub/b.mem", ".oculto", "Thumbs.db", "fijo.dbf"})
            files::write(folder.path("datos/" + name), name.toUtf8().repeated(1000));
        QFile::setPermissions(folder.path("datos/fijo.dbf"), QFile::ReadOwner);
    }

    QStringList unpacked() const { return files::namesIn(folder.path("fuera")); }

    // Must stay the first member: the initializers of archive and zip below call folder.path(),
    // and members are initialized in the order they are declared.
    TemporaryFolder folder;
    QString archive = folder.path("copia.zip");
    // The pattern is in capitals with a backslash while the folder on disk is "datos", so matching
    // has to ignore case and take both slashes. "*.*" must also match AÑO, which has no dot.
    Zip zip{.baseFolder = folder.path(),
            .ArchivoZip = "copia.zip",
            .ArchivosIncluir = "DATOS\\*.*",
            .DirectorioDestino = "fuera"};
};

TEST_F(Zipping, AFolderComesBackTheSameAndOtherToolsReadIt)
{
    zip.Comentario = "Tavorin Ardemo";
    EXPECT_EQ(zip.Comprimir().files, 3);
    EXPECT_TRUE(outputOf("unzip", {"-t", archive}).contains("No errors detected"));
    EXPECT_TRUE(outputOf("unzip", {"-z", archive}).contains("Tavorin Ardemo"));

    EXPECT_EQ(zip.Descomprimir().files, 3);
    for (const QString name : {"a.dbf", "AÑO", "sub/b.mem"})
        EXPECT_TRUE(files::read(folder.path("fuera/" + name)) == name.toUtf8().repeated(1000));
}

TEST_F(Zipping, TheOptionsChooseWhatIsStored)
{
    const struct {
        std::function<void(Zip&)> set;
        QStringList entries;
    } cases[]{
        {[](Zip& z) { z.Subdirectorios = false; }, {"AÑO", "a.dbf"}},
        {[](Zip& z) { z.GuardarEstructura = -1; }, {"AÑO", "a.dbf", "b.mem"}},
        {[](Zip& z) { z.ArchivosExcluir = "*.DBF|datos/sub/*.*"; }, {"AÑO"}},
        {[](Zip& z) { z.IncluirArchivosDelSistema = true; }, {"AÑO", "Thumbs.db", "a.dbf", "sub/b.mem"}},
        {[](Zip& z) { z.IncluirArchivosSoloLectura = z.IncluirArchivosOcultos = true; },
         {".oculto", "AÑO", "a.dbf", "fijo.dbf", "sub/b.mem"}},
        {[](Zip& z) { z.EntrarDirectorioVacio = true; }, {"AÑO", "a.dbf", "sub/b.mem", "vacia/"}},
        {[](Zip& z) { z.ArchivosIncluir = "DATOS/A.DBF", z.GuardarEstructura = 5; },
         {folder.path("datos/a.dbf").mid(1)}},
    };
    // Each case works on a copy, so no option leaks into the next one. They all write the same
    // archive, and the exact match of entries also shows that an earlier archive is replaced and
    // not added to.
    for (const auto& [set, entries] : cases) {
        Zip chosen = zip;
        set(chosen);
        chosen.Comprimir();
        EXPECT_THAT(zipEntries(archive), testing::UnorderedElementsAreArray(entries));
    }
}

TEST_F(Zipping, UnpackingHonoursThePasswordTheChoiceAndTheOverwriteMode)
{
    zip.Contraseña = "abc";
    zip.Comprimir();
    outputOf("unzip", {"-t", "-P", "abc", archive});
    zip.Contraseña = "abd";
    EXPECT_THROW(zip.Descomprimir(), Error);

    zip.Contraseña = "abc";
    zip.ArchivosExtraer = "*.MEM";
    zip.RestaurarEstructura = false;
    zip.Descomprimir();
    // The lone b.mem proves two things: sub/ was dropped from its path, and the attempt with the
    // wrong password left no file behind.
    EXPECT_EQ(unpacked(), QStringList{"b.mem"});

    // The modes below need the b.mem just unpacked: 13 leaves an existing file alone and counts
    // nothing, while 9 lets askToOverwrite decide.
    zip.Sobrescribir = 13;
    EXPECT_EQ(zip.Descomprimir().files, 0);
    zip.Sobrescribir = 9;
    for (const bool answer : {false, true}) {
        zip.askToOverwrite = [&](const QString&) { return answer; };
        EXPECT_EQ(zip.Descomprimir().files, answer ? 1 : 0);
    }
}

TEST_F(Zipping, IncompleteRequestsAreRefused)
{
    // With both the archive and the files missing, the archive is reported first.
    EXPECT_EQ(Zip{}.Comprimir().refusal->title, "Zip destino");
    EXPECT_EQ(Zip{.ArchivoZip = archive}.Comprimir().refusal->title, "Archivos a incluir");
    EXPECT_EQ(zip.Descomprimir().refusal->title, "Zip origen");

    Zip lists;
    // Agregar returns a refusal or nothing, so the chain goes on only while each name is accepted.
    // Names are trimmed and put in capitals: " uno.txt " is kept as UNO.TXT.
    EXPECT_FALSE(lists.Agregar(" uno.txt ", "+") || lists.Agregar("dos", "+") || lists.Agregar("tres", "-"));
    // The clash is with UNO.TXT in the other list, so the check looks across both lists and does
    // not need the extension to agree.
    EXPECT_EQ(lists.Agregar("uno", "-")->text, "El archivo UNO Ya se ha agregado con anterioridad");
    EXPECT_EQ(lists.Agregar("cuatro", "A")->title, "Parametro");
    EXPECT_EQ(lists.ArchivosIncluir, "UNO.TXT|DOS");
    EXPECT_EQ(lists.ArchivosExcluir, "TRES");
}

TEST_F(Zipping, AHostileOrDamagedArchiveWritesNothing)
{
    // Each archive starts with the harmless entry "bueno", so unpacking entry by entry would write
    // it before meeting the bad one. "enlace" is a symbolic link: its Unix mode sits in the upper
    // 16 bits of external_attr, and its data is the link's target.
    for (const QString name : {"../x", "/tmp/x", "a\\..\\..\\x", "C:/x", "enlace"}) {
        python(R"(
import zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    archive.writestr('bueno', 'x')
    entry = zipfile.ZipInfo(sys.argv[2])
    entry.external_attr = (0o120777 if sys.argv[2] == 'enlace' else 0o100644) << 16
    archive.writestr(entry, '/etc/passwd'))",
               {archive, name});
        EXPECT_THROW(zip.Descomprimir(), Error) << name.toStdString();
    }

    // Without compression the repeated text stands in the archive as it is, which the replacement
    // below needs. It changes a letter of the data but no name or length, so only the checksum can
    // tell. Chopping 30 bytes removes the 22-byte end record and the last 8 bytes of the central
    // directory.
    zip.Compresion = 0;
    zip.Comprimir();
    const QByteArray whole = files::read(archive);
    for (const QByteArray& damaged : {whole.chopped(30), QByteArray{whole}.replace("b.memsub", "b.memsuB")}) {
        files::write(archive, damaged);
        EXPECT_THROW(zip.Descomprimir(), Error);
    }
    EXPECT_FALSE(QFileInfo::exists(folder.path("fuera")));
}

// Zips as other programs make them, written by the format: `case` names the archive to write. The
// second entry's local header is then changed as `case` says.
constexpr auto writtenElsewhere = R"py(
import io, struct, zipfile, zlib
path, case = sys.argv[1], sys.argv[2]

class Stream(io.RawIOBase):  # a pipe: zipfile puts the sizes in a descriptor after the data
    def __init__(self):
        self.data = b''
    def writable(self):
        return True
    def write(self, data):
        self.data += data
        return len(data)

names = {'doble': ['nota', 'nota'], 'doble-raya': ['sub/Nota.dbf', 'SUB\\nota.dbf'],
         'archivo-y-carpeta': ['sub', 'SUB/b.mem'],
         'utf8': ['a\u00f1.dbf', 'sub/b.mem']}.get(case, ['a.dbf', 'sub/b.mem'])
stream = Stream() if case.startswith('descriptor') else io.BytesIO()
with zipfile.ZipFile(stream, 'w', zipfile.ZIP_DEFLATED) as archive:
    for number, name in enumerate(names):
        archive.writestr(name, ('9.00' if number == 0 else '3.00') * 50)
data = bytearray(stream.data if isinstance(stream, Stream) else stream.getvalue())
if case == 'utf8':  # flagged as UTF-8 in both headers, and a byte that is none
    data = bytearray(data.replace('\u00f1'.encode(), b'\xff\xb1'))

local = data.index(b'PK\3\4', 4)
change = {'nombre': (30, b'S'), 'metodo': (8, b'\0'), 'crc': (14, b'\1'), 'comprimido': (18, b'\1'),
          'tamano': (22, b'\1'), 'descriptor-miente': (22, b'\1'), 'hora': (10, b'\7')}
if case in change:
    at, byte = change[case]
    data[local + at] = byte[0]
if case == 'descriptor-dice':  # the sizes in the local header too, as some writers put them
    central = data.index(b'PK\1\2', data.index(b'PK\1\2') + 4)
    data[local + 14:local + 26] = data[central + 16:central + 28]
if case == 'extra':  # a local extra field that the central entry lacks
    name_length, extra_length = struct.unpack('<HH', data[local + 26:local + 30])
    data[local + 28:local + 30] = struct.pack('<H', extra_length + 8)
    data[local + 30 + name_length:local + 30 + name_length] = struct.pack('<HHI', 0xCAFE, 4, 7)
    end = data.index(b'PK\5\6')
    data[end + 16:end + 20] = struct.pack('<I', struct.unpack('<I', data[end + 16:end + 20])[0] + 8)
open(path, 'wb').write(bytes(data))
)py";

// An archive that names one entry twice, or whose local header tells another name, method, checksum or
// size than its central entry, is refused before anything is written: an unpacker that reads it from
// the start would find other files than we did. So is one whose entry, flagged as named in UTF-8, is not.
TEST_F(Zipping, AnArchiveThatTellsTwoStoriesIsRefusedWhole)
{
    const QString refusal = "No se puede leer " + archive + ": está dañado";
    // "doble-raya" has names that differ only in case and slash, and "archivo-y-carpeta" needs
    // "sub" as both file and folder. For "tamano" the second entry holds 4 * 50 = 200 bytes, but
    // its local header says 1.
    for (const QString kind : {"doble", "doble-raya", "archivo-y-carpeta", "nombre", "metodo", "crc",
                               "comprimido", "tamano", "descriptor-miente", "utf8"}) {
        python(writtenElsewhere, {archive, kind});
        EXPECT_THAT([&] { zip.Descomprimir(); }, FailsWith(ErrorCode::BadFile, refusal))
            << kind.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.path("fuera"))) << kind.toStdString();
    }
    // "bien" is left unaltered. A local header may differ in its time or extra fields, and may
    // leave the sizes to a descriptor.
    for (const QString kind : {"bien", "descriptor", "descriptor-dice", "hora", "extra"}) {
        python(writtenElsewhere, {archive, kind});
        EXPECT_EQ(zip.Descomprimir().files, 2) << kind.toStdString();
        EXPECT_EQ(files::read(folder.path("fuera/sub/b.mem")), QByteArray{"3.00"}.repeated(50));
    }
}

// The desktop's own zip tool, into a file and down a pipe (its sizes then after the data).
TEST_F(Zipping, TheDesktopsZipToolsArchivesOpen)
{
    const QString piped = folder.path("tubo.zip");
    // The paths go in as $1 to $3, after "-" as $0, so the shell never parses them. The cd makes
    // the entry names start at datos/.
    outputOf("sh", {"-c", "cd \"$1\" && zip -qr \"$2\" datos && zip -qr - datos > \"$3\"", "-", folder.path(),
                    archive, piped});
    // This tool stores the hidden, system and read-only files too, so all six come back; folder
    // entries are not counted.
    EXPECT_EQ(zip.Descomprimir().files, 6);
    zip.ArchivoZip = piped;
    EXPECT_EQ(zip.Descomprimir().files, 6);
    EXPECT_EQ(files::read(folder.path("fuera/datos/sub/b.mem")), QByteArray{"sub/b.mem"}.repeated(1000));
}

TEST_F(Zipping, AnArchiveFromOutsideUnpacksOnlyWithinItsBounds)
{
    zip.Comprimir(); // three files of 5000, 4000 and 9000 bytes
    // Both bounds are inclusive: exactly 18,000 bytes in 3 files pass, one byte less is refused,
    // and 17,999 bytes show as 0 whole MB. The accepted case must come last, because the refused
    // ones check that "fuera" does not exist.
    const struct {
        ZipBounds bounds;
        QString refusal;
    } cases[]{
        {{18'000, 2}, "tiene 3 archivos, más de los 2 admitidos"},
        {{17'999, 3}, "descomprimido ocuparía más de los 0 MB admitidos"},
        {{18'000, 3}, ""},
    };
    for (const auto& [bounds, refusal] : cases) {
        zip.bounds = bounds;
        if (refusal.isEmpty()) {
            EXPECT_EQ(zip.Descomprimir().files, 3);
        } else {
            EXPECT_THAT([&] { zip.Descomprimir(); }, FailsWith(ErrorCode::BadFile, refusal));
            EXPECT_FALSE(QFileInfo::exists(folder.path("fuera")));
        }
    }
}

TEST_F(Zipping, AFailureAtAnyStepLeavesAWholeArchiveAndNoDraft)
{
    failEachStep({[&] { files::write(archive, "anterior"); }, [&] { zip.Comprimir(); },
                  [&](bool completed) {
                      // A step may fail after the new archive has taken its place, so a failed run
                      // may leave either the old bytes or a complete new zip. A completed run must
                      // leave the new one.
                      if (completed || files::read(archive) != "anterior") {
                          EXPECT_EQ(zipEntries(archive).size(), 3);
                      }
                      // namesIn lists files and not folders, or datos would appear here; a
                      // leftover draft would.
                      EXPECT_EQ(files::namesIn(folder.path()), QStringList{"copia.zip"});
                  }});
}

} // namespace
} // namespace tavorin
