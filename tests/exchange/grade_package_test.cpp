#include "core/rules/indexes.h"
#include "core/rules/tables/history.h"
#include "exchange/rules/grade_package.h"
#include "exchange/screens/returned_files.h"
#include "exchange/teacher_program.h"
#include "platform/base/files.h"
#include "platform/base/temporary_folder.h"
#include "platform/tables/memory_file.h"
#include "support/failures.h"
#include "support/gradebook.h"
#include "support/mail_server.h"
#include "support/printed.h"
#include "support/processes.h"
#include "support/tools.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtEndian>

#include <map>

namespace tavorin {
namespace {

constexpr auto gradesMenu = "Notas 2º Grado a 3º Bachiller";

QJsonArray columns(std::initializer_list<std::tuple<const char*, const char*, int, int, bool>> list)
{
    QJsonArray all;
    for (const auto& [name, type, width, decimals, nullable] : list)
        all.append(QJsonArray{name, type, width, decimals, nullable});
    return all;
}

// A teacher of two subjects of 8th B1A and of one of the first grade, with a drive E: for the packages.
class GradePackage : public Gradebook {
protected:
    GradePackage()
    {
        run.configuration.drives['E'] = usb.path();
        run.account.email = "secretaria@correo.example";
        run.account.passw = "clave-de-prueba";
        run.account.nombre = "Marta Secretaria";
        run.settings.set(it::reti, 2);
        run.settings.save(run.folder);
        addLayouts(run, {"d_nota*"});

        addTeacher("ABAD PEDRO");
        rosa = addTeacher("LIC. ROSA MODELO", {{profesor::email, "rosa@escuela.example"}});
        for (const Record& subject : {language, maths, firstGrade})
            assign(rosa, subject);

        using namespace mates;
        const Period first{Quimestre::First, 1};
        anaLanguage = grades(ana, "B1 01",
                             {{partial(first), 6_grade},
                              {component(first, 3), 7_grade},
                              {behaviour(first), "B"},
                              {criterion(first, 2), "C"},
                              {justified({Quimestre::First, 2}), 3},
                              {justified(Quimestre::First), 99}});
        luisLanguage = grades(luis, "B1 01",
                              {{partial(first), 7.5_grade},
                               {behaviour(first), "C"},
                               {criterion(first, 1), "C"},
                               {justified(first), 4},
                               {justified(Quimestre::First), 4}});
        grades(ana, "B1 02");
        grades(luis, "B1 02");
        grades(dora, "B1 02");
    }

    QString package(const QString& name = {}) const { return files::resolve(usb.path(), "G_Notas/" + name); }

    void sendToDrive(const QString& periodButton = "Parcial 1")
    {
        user.expectForm("nota_carga", [&](Screen& screen) {
            EXPECT_EQ(screen.text("Docente"), "ABAD PEDRO");
            screen.click("Buscar Docente").type("LIC");
            EXPECT_EQ(screen.text("Docente"), "LIC. ROSA MODELO");
            EXPECT_EQ(screen.text("Remitente"), "secretaria@correo.example");
            EXPECT_EQ(screen.grid(2).cells("Cod_mat"), (QStringList{"B1 01", "B1 02", "P1 01"}));
            EXPECT_EQ(screen.grid(2).cells("Marca"), (QStringList{"x", "x", ""}));
            EXPECT_FALSE(screen.isEnabled("Cargar"));
            screen.click(periodButton).fill("Unidad USB", "E:");
            user.expectMessage("Comprobando espacio Libre");
            user.expectMessage("Creada la información para Profesor\nLIC. ROSA MODELO\nen "
                               + package().chopped(1));
            screen.click("Cargar");
            EXPECT_FALSE(screen.isOpen());
        });
        choose("ACADEMICO", gradesMenu, "Cargar Archivos USB / Email");
    }

    void receiveFromDrive(const std::function<void(Screen&)>& merge)
    {
        user.expectForm("nota_descarga", [&](Screen& screen) {
            user.expectForm("nota_descargar", merge);
            screen.fill("Unidad origuen del USB", "E:").click("Ver Información");
        });
        choose("ACADEMICO", gradesMenu, "Descargar Arch. desde USB");
    }

    // Merges the package of the drive, in which Dora has no record of the first subject; gives the
    // closing notice.
    QString mergeFromDrive()
    {
        QString notice;
        receiveFromDrive([&](Screen& screen) {
            user.expectMessage("hay un error en Materia: B1 01");
            user.expectMessage("Descargada toda la informacion de");
            screen.click("Descargar");
            notice = user.prompts.back().text;
        });
        return notice;
    }

    Record mathsOf(const QString& student)
    {
        return run.open(tables::G_MATES).first(mates::cod_mat == "B1 02" && mates::num_mat == student);
    }

    const TemporaryFolder usb;
    const Record language = addSubject("B1 01", "LENGUA");
    const Record maths = addSubject("B1 02", "MATEMÁTICA");
    const Record firstGrade = addSubject("P1 01", "CONVIVENCIA");
    const Record ana = addStudent("ANDRADE", "ANA");
    const Record luis = addStudent("BRAVO", "LUIS");
    const Record dora = addStudent("DÍAZ", "DORA");
    const Record eva = addStudent("CANO", "EVA", "B1A", {{estno::reti, "S"}});
    Record rosa;
    Record anaLanguage;
    Record luisLanguage;
};

TEST_F(GradePackage, APartialGoesToTheDriveAndTheTeachersMarksComeBack)
{
    sendToDrive();

    // What the teacher's program finds, as two readers that are not ours see it.
    EXPECT_EQ(columnsOf(package("g_prof_tmp.dbf")), columns({{"cod_ext", "C", 3, 0, false},
                                                             {"cod_mat", "C", 7, 0, false},
                                                             {"curso", "C", 4, 0, false},
                                                             {"paral", "C", 1, 0, false},
                                                             {"nom_mat", "C", 30, 0, false},
                                                             {"descrip", "C", 30, 0, false},
                                                             {"cod_pro", "C", 10, 0, false},
                                                             {"nom_pro", "C", 40, 0, false},
                                                             {"grupo", "C", 1, 0, false},
                                                             {"tr", "N", 1, 0, true},
                                                             {"parcial", "N", 1, 0, true}}));
    const QJsonArray header = rowsOf(package("g_prof_tmp.dbf"));
    ASSERT_EQ(header.size(), 2);
    EXPECT_EQ(header[1].toObject()["cod_mat"], "B1 02");
    EXPECT_EQ(header[1].toObject()["tr"], "1");
    EXPECT_EQ(header[1].toObject()["parcial"], "1");

    const QJsonArray classColumns = columnsOf(package("001B1_01A.dbf"));
    ASSERT_EQ(classColumns.size(), 86);
    EXPECT_EQ(columnNames(classColumns).mid(0, 26),
              (QStringList{"num_mat", "cod_mat", "nom_mat", "apellid", "nombres", "curso",  "espec",
                           "paral",   "matri",   "n_parc",  "n_subp",  "n_subp2", "nota11", "nota111",
                           "nota112", "nota113", "nota114", "nota115", "disc11",  "d111",   "d112",
                           "d113",    "cod_ext", "f11ju",   "f11in",   "cuan"}));
    EXPECT_EQ(classColumns[0], QJsonArray({"num_mat", "C", 9, 0, false}));
    EXPECT_EQ(classColumns[2], QJsonArray({"nom_mat", "C", 30, 0, false}));
    EXPECT_EQ(classColumns[12], QJsonArray({"nota11", "N", 5, 2, false}));
    EXPECT_EQ(classColumns[26], QJsonArray({"ta1", "N", 5, 2, false}));
    EXPECT_EQ(classColumns[85], QJsonArray({"le15", "N", 5, 2, false}));
    const QJsonArray students = rowsOf(package("001B1_01A.dbf"));
    ASSERT_EQ(students.size(), 3); // the withdrawn student stays out
    EXPECT_EQ(students[0].toObject()["apellid"], "ANDRADE");
    EXPECT_EQ(students[0].toObject()["nota11"], "6.0");
    EXPECT_EQ(students[0].toObject()["d112"], "C");
    EXPECT_EQ(students[0].toObject()["ta1"], "0.0");
    EXPECT_EQ(students[2].toObject()["apellid"], "DÍAZ");
    EXPECT_EQ(students[2].toObject()["nota11"], "0.0"); // she has no record of the subject
    for (const QString& table : {"g_prof_tmp.dbf", "g_exten.dbf", "001B1_01A.dbf", "001B1_02A.dbf"})
        EXPECT_TRUE(pgdbfReads(package(table))) << table.toStdString();

    const MemoryFile sender = MemoryFile::load(package("g_memo.mem"));
    EXPECT_EQ(sender.names(), (QStringList{"em_falt", "em_secr", "em_prof", "em_mail", "em_pass"}));
    EXPECT_EQ(sender.find("em_falt")->as<bool>(), false);
    EXPECT_EQ(sender.find("em_prof")->as<QString>(), "rosa@escuela.example");
    EXPECT_EQ(sender.find("em_mail")->as<QString>(), "secretaria@correo.example");
    const MemoryFile settingsCopy = MemoryFile::load(package("g_instit.mem"));
    EXPECT_EQ(settingsCopy.find("it_e_puer")->as<QString>().trimmed(), "");
    EXPECT_FALSE(settingsCopy.find(Settings::sealedPasswordName));

    teacherFills(package("001B1_01A.dbf"), QJsonObject{{"2026-0001", QJsonObject{{"nota11", "8.75"},
                                                                                 {"nota111", "9"},
                                                                                 {"nota112", "10.05"},
                                                                                 {"nota113", "0"},
                                                                                 {"disc11", "A"},
                                                                                 {"d111", "A"},
                                                                                 {"d112", ""},
                                                                                 {"d113", "B"},
                                                                                 {"f11ju", "2"},
                                                                                 {"f11in", "1"},
                                                                                 {"ta1", "9.5"}}},
                                                       {"2026-0002", QJsonObject{{"nota11", "0"},
                                                                                 {"nota114", "11"},
                                                                                 {"disc11", ""},
                                                                                 {"d111", "A"},
                                                                                 {"f11ju", "0"}}}});

    receiveFromDrive([&](Screen& screen) {
        EXPECT_EQ(screen.cells("cod_mat"), (QStringList{"B1 01", "B1 02"}));
        const Printed proof = expectPrint(user, "d_nota11");
        screen.click("Imprimir");
        EXPECT_TRUE(proof.shows({"B1 01 LENGUA", "ANDRADE ANA", "9.00", "10.05", "8.75", "A A B", "2 1"}));

        user.expectMessage("hay un error en Materia: B1 01 LENGUA\nEstudiante: 2026-0003 DÍAZ");
        user.expectMessage("Descargada toda la informacion de\nLIC. ROSA MODELO\n desde: ");
        screen.click("Descargar");
        EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nFilas omitidas: 1"));
    });

    using namespace mates;
    const Period first{Quimestre::First, 1};
    EXPECT_EQ(
        held(anaLanguage,
             {partial(first), component(first, 1), component(first, 2), component(first, 3), behaviour(first),
              criterion(first, 1), criterion(first, 2), criterion(first, 3), justified(first),
              unjustified(first), justified(Quimestre::First), unjustified(Quimestre::First), suple_n}),
        "8.75 9 10.05 7 A A _ B 2 1 99 0 -"); // the quimestre's totals are the absence entry's
    EXPECT_EQ(held(luisLanguage, {partial(first), component(first, 4), behaviour(first), criterion(first, 1),
                                  justified(first), justified(Quimestre::First), suple_n}),
              "7.5 0 C C 4 4 -");

    const View history = run.select(tables::history(first), estno::num_mat == "2026-0001");
    ASSERT_EQ(history.size(), 2); // a row of each subject
    EXPECT_EQ(history.at(0)[historial::singleMark(1, 1)], 9.5_grade);
    EXPECT_EQ(history.at(0)[historial::fecha], run.now());
    EXPECT_EQ(history.at(0)[historial::inicial], "ADM");
    EXPECT_EQ(run.open(tables::history(first)).recordCount(), 6);
}

// The teacher's side of a mailed package: he unpacks the zip, fills a class file and packs the folder
// again under the same name.
QString teacherAnswers(const QString& received, const QString& classFile, const QJsonObject& rows,
                       const QString& folder)
{
    const QString unpacked = folder + "/G_datos";
    python("import zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])", {received, unpacked});
    teacherFills(unpacked + '/' + classFile, rows);
    const QString zip = folder + "/G_datos.zip";
    python(R"(
import os, zipfile
with zipfile.ZipFile(sys.argv[2], 'w') as archive:
    for name in sorted(os.listdir(sys.argv[1])):
        archive.write(os.path.join(sys.argv[1], name), name)
)",
           {unpacked, zip});
    return zip;
}

TEST_F(GradePackage, AnExamTravelsByMailAndItsMarksAndRecommendationsComeBackInTheReply)
{
    const MailServer server;
    server.serve(run.configuration);
    run.account.passw = MailServer::password;
    anaLanguage.set(mates::recome1, "Repasar la lectura");
    user.expectForm("nota_carga", [&](Screen& screen) {
        screen.click("Buscar Docente").type("LIC").click("Exámen");
        user.expectQuestion("Seguro de enviar Base de Notas por eMail?", Answer::Yes);
        user.expectMessage("El mensaje se envió con éxito");
        screen.click(" Enviar Notas eMail");
    });
    choose("ACADEMICO", gradesMenu, "Cargar Archivos USB / Email");

    // The user's own account went to the teacher's program, and nothing of it stays behind.
    EXPECT_FALSE(files::exists(run.scratchFolder + "/G_datos"));
    EXPECT_FALSE(files::exists(run.scratchFolder + "/G_datos.zip"));
    const std::vector<ReceivedMail> mails = server.received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].recipients, QStringList{"rosa@escuela.example"});
    EXPECT_EQ(mails[0].subject, "TAVORIN Datos 09/12/2026 10:30:00");
    EXPECT_THAT(
        mails[0].body.toStdString(),
        testing::HasSubstr("Enviado por: Marta Secretaria <br />Docente: LIC. ROSA MODELO <br /> <br />"
                           "TAVORIN G_Notas: <b>1er. Quimestre; Examen</b>"));
    const QString zip = mails[0].attachments.value("G_datos.zip");
    ASSERT_FALSE(zip.isEmpty());

    const TemporaryFolder teacher;
    python("import zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
           {zip, teacher.path("seen")});
    const MemoryFile sender = MemoryFile::load(teacher.path("seen/g_memo.mem"));
    EXPECT_EQ(sender.find("em_pass")->as<QString>(), MailServer::password);
    EXPECT_EQ(columnNames(columnsOf(teacher.path("seen/001B1_01A.dbf"))),
              (QStringList{"num_mat", "cod_mat", "nom_mat", "apellid", "nombres", "curso",   "espec",
                           "paral",   "matri",   "n_parc",  "n_subp",  "n_subp2", "nota1ex", "nota11",
                           "nota12",  "nota13",  "nota1",   "cod_ext", "cuan",    "recome",  "plande"}));

    const QString reply =
        teacherAnswers(zip, "001B1_01A.dbf",
                       QJsonObject{{"2026-0001", QJsonObject{{"nota1ex", "9.5"},
                                                             {"nota1", "10.05"},
                                                             {"recome", ""},
                                                             {"plande", "Lecturas semanales"}}},
                                   {"2026-0002", QJsonObject{{"nota1ex", "0"}}}},
                       teacher.path());
    user.expectForm("nota_descarga_email", [&](Screen& screen) {
        user.expectForm("nota_descargar", [&](Screen& merge) {
            EXPECT_EQ(merge.text("Codigo:"), "0000000002");
            user.expectMessage("hay un error en Materia: B1 01");
            user.expectMessage("Descargada toda la informacion de");
            merge.click("Descargar");
        });
        screen.fill("Archivo ZIP :", reply).click("Ver Información");
    });
    choose("ACADEMICO", gradesMenu, "Recibir Archivos desde Email");

    EXPECT_EQ(held(anaLanguage, {mates::nota1ex, mates::nota1, mates::recome1, mates::plande1}),
              "9.5 10.05 _ Lecturas semanales");
    EXPECT_EQ(run.open(tables::history(Period::exam(Quimestre::First))).recordCount(), 6);
    EXPECT_TRUE(QDir{run.scratchFolder}.entryList({"paquete-*"}, QDir::Dirs).isEmpty());
}

constexpr Period firstPartial{Quimestre::First, 1};

TEST_F(GradePackage, ABadReturnIsRefusedWithItsMessageAndChangesNoTable)
{
    sendToDrive();
    const QString settingsCopy = package("g_instit.mem");
    const auto withSettings = [&](const std::function<void(MemoryFile&)>& change) {
        return [&, change] {
            MemoryFile copy = MemoryFile::load(settingsCopy);
            change(copy);
            copy.save(settingsCopy);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
        QStringList extra;
        QString message;
    };
    const std::vector<Case> cases{
        {"an entry that climbs out of its folder", [] {}, {"../fuera.txt"}, "No se puede leer "},
        {"another section",
         withSettings([](MemoryFile& copy) { copy.set("it_seccion", "VESPERTINA"); }),
         {},
         "Ojo chequear Sección o Año Lectivo !!!\nVESPERTINA\n2026-2027"},
        {"another section that would start a line of its own",
         withSettings([](MemoryFile& copy) { copy.set("it_seccion", "VESPERTINA\r\nDescargada"); }),
         {},
         "Ojo chequear Sección o Año Lectivo !!!\nVESPERTINA  Descargada\n2026-2027"},
        {"another year",
         withSettings([](MemoryFile& copy) { copy.set("it_anolec", "2025-2026"); }),
         {},
         "Ojo chequear Sección o Año Lectivo !!!\n"},
        {"neither",
         withSettings([](MemoryFile& copy) {
             copy.remove("it_seccion");
             copy.remove("it_anolec");
         }),
         {},
         "Ojo chequear Sección o Año Lectivo !!!\n\n"},
        {"no settings copy", [&] { files::remove(settingsCopy); }, {}, "No se puede leer el archivo "},
    };
    const QByteArray grades = files::read(path("G_MATES.dbf"));
    const QByteArray settings = files::read(path("G_INSTIT.mem"));
    const QByteArray history = files::read(path("notas1q1p.dbf"));
    const QByteArray original = files::read(settingsCopy);
    const TemporaryFolder mail;
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        files::write(settingsCopy, original);
        bad.spoil();
        const QString zip =
            zipped(package(), mail.path(QString{"respuesta%1.zip"}.arg(&bad - cases.data())), bad.extra);
        user.expectForm("nota_descarga_email", [&](Screen& screen) {
            user.expectMessage(bad.message);
            screen.fill("Archivo ZIP :", zip).click("Ver Información");
            EXPECT_TRUE(screen.isOpen());
        });
        choose("ACADEMICO", gradesMenu, "Recibir Archivos desde Email");
        EXPECT_EQ(files::read(path("G_MATES.dbf")), grades);
        EXPECT_EQ(files::read(path("G_INSTIT.mem")), settings);
        EXPECT_EQ(run.settings[it::seccion], "MATUTINA");
        EXPECT_EQ(files::read(path("notas1q1p.dbf")), history);
    }
    EXPECT_FALSE(files::exists(files::resolve(mail.path(), "../fuera.txt")));
    EXPECT_TRUE(QDir{run.scratchFolder}.entryList({"paquete-*"}, QDir::Dirs).isEmpty());
}

// The package as a writer of the format would zip it, with one more entry of `zeros` megabytes of
// zeros that claims to be `declared` bytes: deflated, each megabyte takes about a kilobyte.
QString zippedWithZeros(const QString& folder, const QString& zip, int zeros, qint64 declared)
{
    python(R"(
import os, struct, zlib
folder, target, zeros, declared = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
entries = []
for name in sorted(os.listdir(folder)):
    data = open(os.path.join(folder, name), 'rb').read()
    entries.append((name, 0, data, len(data), zlib.crc32(data)))
megabyte = bytes(1 << 20)
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
first = packer.compress(megabyte) + packer.flush(zlib.Z_FULL_FLUSH)
again = packer.compress(megabyte) + packer.flush(zlib.Z_FULL_FLUSH)
crc = 0
for _ in range(zeros):
    crc = zlib.crc32(megabyte, crc)
entries.append(('relleno.bin', 8, first + again * (zeros - 1) + packer.flush(), declared, crc))
local, central = b'', b''
for name, method, data, size, crc in entries:
    name = name.encode()
    central += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 20, 20, 0, method, 0, 0x21, crc, len(data),
                           size, len(name), 0, 0, 0, 0, 0, len(local)) + name
    local += struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0, method, 0, 0x21, crc, len(data), size,
                         len(name), 0) + name + data
end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, len(entries), len(entries), len(central), len(local), 0)
open(target, 'wb').write(local + central + end)
)",
           {folder, zip, QString::number(zeros), QString::number(declared)});
    return zip;
}

// A zip whose first local header tells another size than its central entry.
QString withALyingLocalHeader(const QString& zip)
{
    QByteArray bytes = files::read(zip);
    bytes[22] = static_cast<char>(bytes[22] + 1);
    files::write(zip, bytes);
    return zip;
}

// A returned zip unpacks only within what a package can hold, an encrypted one not at all, and one that
// names a file twice or whose headers disagree not at all: each is refused in Spanish before anything
// is written, and leaves every table and folder as it was.
TEST_F(GradePackage, AZipBombOrAnEncryptedReturnIsRefusedBeforeAnythingIsWritten)
{
    sendToDrive();
    const TemporaryFolder mail;
    const qint64 gigabyte = qint64{1} << 30;
    struct Case {
        const char* what;
        QString zip;
        QString message;
    };
    const std::vector<Case> cases{
        {"a gigabyte of zeros", zippedWithZeros(package(), mail.path("bomba.zip"), 1024, gigabyte),
         "descomprimido ocuparía más de los 256 MB admitidos"},
        {"an entry that gives more than it declares",
         zippedWithZeros(package(), mail.path("engano.zip"), 8, 1000), "relleno.bin está dañado"},
        {"an encrypted entry", mail.path("cifrado.zip"), "001B1_01A.dbf está cifrado y falta la contraseña"},
        {"a class file named twice", zipped(package(), mail.path("doble.zip"), {"001b1_01a.DBF"}),
         "está dañado"},
        {"a local header that lies", withALyingLocalHeader(zipped(package(), mail.path("miente.zip"))),
         "está dañado"},
    };
    // The ordinary zip tool, with its traditional cipher.
    outputOf("zip", {"-q", "-j", "-P", "secreto", cases[2].zip, package("001B1_01A.dbf"),
                     package("g_prof_tmp.dbf"), package("g_instit.mem")});

    const FolderFiles data{path()};
    const auto listing = [&] {
        QStringList all;
        for (const QString& folder : {path(), run.scratchFolder, run.scratchRoot, mail.path(), usb.path()})
            for (QDirIterator each{folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDirIterator::Subdirectories};
                 each.hasNext();)
                all << each.next();
        all.sort();
        return all;
    };
    const QStringList before = listing();
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        user.expectForm("nota_descarga_email", [&](Screen& screen) {
            user.expectMessage("No se puede leer " + bad.zip + ": " + bad.message);
            screen.fill("Archivo ZIP :", bad.zip).click("Ver Información");
            EXPECT_TRUE(screen.isOpen());
        });
        choose("ACADEMICO", gradesMenu, "Recibir Archivos desde Email");
        for (const QString name : {"G_MATES.dbf", "notas1q1p.dbf", "G_INSTIT.mem"})
            EXPECT_EQ(files::read(path(name)), data.bytes(name)) << name.toStdString();
        EXPECT_EQ(listing(), before);
    }
}

// What another program leaves when it writes a header shorter than its fields say.
void shortenHeader(const QString& table, int bytes)
{
    QByteArray data = files::read(table);
    qToLittleEndian<quint16>(qFromLittleEndian<quint16>(data.constData() + 8) - bytes, data.data() + 8);
    files::write(table, data);
}

// The records of a table as bytes, found through the file's own header: all of them, or those numbered.
QByteArray recordBytes(const QString& table, const std::vector<int>& numbers = {})
{
    const QByteArray data = files::read(table);
    const int start = qFromLittleEndian<quint16>(data.constData() + 8);
    const int length = qFromLittleEndian<quint16>(data.constData() + 10);
    if (numbers.empty())
        return data.mid(start, qFromLittleEndian<qint32>(data.constData() + 4) * length);
    QByteArray bytes;
    for (const int number : numbers)
        bytes += data.mid(start + (number - 1) * length, length);
    return bytes;
}

// Every file under a folder, by its path there, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder)
{
    std::map<QString, QByteArray> found;
    for (QDirIterator it{folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories}; it.hasNext();) {
        const QString path = it.next();
        found[QDir{folder}.relativeFilePath(path)] = files::read(path);
    }
    return found;
}

// A class file that cannot be read leaves its class as it was, and the other classes merge.
TEST_F(GradePackage, AFileThatCannotBeReadIsSkippedAndTheOthersMerge)
{
    sendToDrive();
    const QString other = package("001B1_02A.dbf");
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    std::vector<Case> cases{
        {"cut short", [&] { files::write(other, files::read(other).left(700)); }},
        {"without the partial's average",
         [&] {
             QByteArray bytes = files::read(other);
             bytes.replace(QByteArray{"NOTA11\0", 7}, QByteArray{"NOTAXX\0", 7});
             files::write(other, bytes);
         }},
        {"whose header ends before its descriptors do", [&] { shortenHeader(other, 32); }},
        {"whose header ends a byte early", [&] { shortenHeader(other, 1); }},
        {"whose records are said to be a byte longer than their fields",
         [&] {
             QByteArray bytes = files::read(other);
             qToLittleEndian<quint16>(qFromLittleEndian<quint16>(bytes.constData() + 10) + 1,
                                      bytes.data() + 10);
             files::write(other, bytes);
         }},
    };
    // Written again by a teacher's program that types or names a column its own way.
    const std::vector<std::pair<const char*, QJsonObject>> retyped{
        {"with the partial's average as text", {{"nota11", QJsonArray{"C", 5, 0}}}},
        {"with its justified absences as text", {{"f11ju", QJsonArray{"C", 2, 0}}}},
        {"with its unjustified absences as text", {{"f11in", QJsonArray{"C", 2, 0}}}},
        {"with a parameter as a number beside the first as a letter", {{"d113", QJsonArray{"N", 1, 0}}}},
        {"naming the partial's average twice", {{"nota111", QJsonArray{"N", 5, 2, "NOTA11"}}}},
        {"naming a single mark twice, case ignored", {{"ta2", QJsonArray{"N", 5, 2, "ta1"}}}},
    };
    for (const auto& [what, columns] : retyped)
        cases.push_back({what, [&, columns] { teacherRetypes(other, columns); }});
    const QByteArray header = files::read(package("g_prof_tmp.dbf"));
    teacherFills(package("001B1_01A.dbf"), {{"2026-0002", QJsonObject{{"nota11", "9.1"}}}});
    teacherFills(other, {{"2026-0001", QJsonObject{{"nota11", "4.5"}}}});
    const QByteArray filled = files::read(other);
    std::vector<int> mathsRecords;
    for (const Record& record : run.select(tables::G_MATES, mates::cod_mat == "B1 02"))
        mathsRecords.push_back(record.number());
    const QByteArray maths = recordBytes(path("G_MATES.dbf"), mathsRecords);
    const QString history = path("notas1q1p.dbf");
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        files::write(package("g_prof_tmp.dbf"), header);
        files::write(other, filled);
        bad.spoil();
        luisLanguage.set(mates::partial(firstPartial), 7.5_grade);
        const QByteArray kept = recordBytes(history);
        receiveFromDrive([&](Screen& screen) {
            user.expectMessage("hay un error en Materia: B1 01");
            user.expectMessage("Existe error en la carpeta origen");
            user.expectMessage("Descargada toda la informacion de");
            screen.click("Descargar");
            EXPECT_THAT(user.prompts.back().text.toStdString(),
                        testing::EndsWith("Archivos omitidos: 1\nFilas omitidas: 1"));
        });
        EXPECT_EQ(luisLanguage[mates::partial(firstPartial)], 9.1_grade);
        // Not a byte of the refused class changed, and the history took the rows of the first file.
        EXPECT_EQ(recordBytes(path("G_MATES.dbf"), mathsRecords), maths);
        const QByteArray now = recordBytes(history);
        EXPECT_TRUE(now.startsWith(kept));
        EXPECT_EQ(QString::fromLatin1(now.mid(kept.size())).count("B1 01"), 3);
        EXPECT_EQ(QString::fromLatin1(now.mid(kept.size())).count("B1 02"), 0);
    }
    EXPECT_EQ(run.open(tables::history({Quimestre::First, 1})).recordCount(),
              3 * std::ssize(cases)); // three of the first file each time
}

// When every file of a package is refused, no byte of the data folder changes, nor of the package.
TEST_F(GradePackage, APackageOfRefusedFilesChangesNoByte)
{
    sendToDrive();
    const QStringList names{package("001B1_01A.dbf"), package("001B1_02A.dbf")};
    teacherFills(names[0], {{"2026-0001", QJsonObject{{"nota11", "9"}}}});
    teacherFills(names[1], {{"2026-0001", QJsonObject{{"nota11", "9"}}}});
    shortenHeader(names[0], 32);
    teacherRetypes(names[1], {{"nota111", QJsonArray{"C", 5, 0}}});
    const auto data = filesUnder(path());
    const auto sent = filesUnder(package());
    receiveFromDrive([&](Screen& screen) {
        user.expectMessage("Existe error en la carpeta origen\n" + names[0]);
        user.expectMessage("Existe error en la carpeta origen\n" + names[1]);
        user.expectMessage("Descargada toda la informacion de");
        screen.click("Descargar");
        EXPECT_THAT(user.prompts.back().text.toStdString(), testing::EndsWith("\nArchivos omitidos: 2"));
    });
    EXPECT_EQ(filesUnder(path()), data);
    EXPECT_EQ(filesUnder(package()), sent);
}

// The teacher's program of another version widens its columns. A number that a grade or a count
// cannot hold is never merged as another: nothing of its row is merged, and the row stays out of the
// history, whose columns cannot hold it either. Nothing else of the package is held back.
TEST_F(GradePackage, ANumberTooLargeForItsFieldIsNeverMergedAsAnother)
{
    sendToDrive();
    const QString language = package("001B1_01A.dbf");
    const QString maths = package("001B1_02A.dbf");
    teacherRetypes(language, {{"nota11", QJsonArray{"N", 12, 2}}, {"f11ju", QJsonArray{"N", 10, 0}}});
    teacherRetypes(maths, {{"nota112", QJsonArray{"B", 8, 0}}, {"ta1", QJsonArray{"N", 12, 2}}});
    teacherFills(language, {{"2026-0001", QJsonObject{{"nota11", "42949681.00"}, // 8.04 once wrapped
                                                      {"nota111", "9"},
                                                      {"f11ju", "4294967299"}}}, // 3 once wrapped
                            {"2026-0002", QJsonObject{{"nota11", "9.10"}}}});
    teacherFills(maths, {{"2026-0001", QJsonObject{{"nota112", "1e300"}}},
                         {"2026-0002", QJsonObject{{"nota112", "6.25"}, {"ta1", "42949673.00"}}},
                         {"2026-0003", QJsonObject{{"nota112", "8.5"}, {"ta1", "9.5"}}}});
    const auto data = filesUnder(path());
    const auto sent = filesUnder(package());
    // Dora's row of a subject she has no record of, and the three rows of numbers too large.
    EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 4"));

    using namespace mates;
    EXPECT_EQ(held(anaLanguage, {partial(firstPartial), component(firstPartial, 1), justified(firstPartial),
                                 justified(Quimestre::First)}),
              "6 0 0 99"); // not even the component that fits
    EXPECT_EQ(held(luisLanguage, {partial(firstPartial)}), "9.1");
    EXPECT_EQ(held(mathsOf("2026-0001"), {component(firstPartial, 2)}), "0");
    EXPECT_EQ(held(mathsOf("2026-0002"), {component(firstPartial, 2)}), "0"); // its single mark is too large
    EXPECT_EQ(held(mathsOf("2026-0003"), {component(firstPartial, 2)}), "8.5");

    // Each row that every history column holds is kept, as it came.
    const View history = run.select(tables::history(firstPartial), {}, {cod_mat, num_mat});
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history.at(0)[cod_mat] + ' ' + history.at(0)[num_mat], "B1 01 2026-0002");
    EXPECT_EQ(history.at(0)[partial(firstPartial)], 9.1_grade);
    EXPECT_EQ(history.at(1)[num_mat], "2026-0003");
    EXPECT_EQ(history.at(2)[cod_mat] + ' ' + history.at(2)[num_mat], "B1 02 2026-0003");
    EXPECT_EQ(history.at(2)[historial::singleMark(1, 1)], 9.5_grade);

    // Nothing but the grade records and the period's history was written.
    auto now = filesUnder(path());
    for (const QString& changed : {"G_MATES.dbf", "notas1q1p.dbf"}) {
        EXPECT_NE(now[changed], data.at(changed));
        now[changed] = data.at(changed);
    }
    EXPECT_EQ(now, data);
    EXPECT_EQ(filesUnder(package()), sent);
}

// The keys of the rows that a history holds, in its order.
QStringList historyKeys(Run& run, Period period)
{
    QStringList keys;
    for (const Record& row : View{run.open(tables::history(period))})
        keys << row[mates::cod_mat] + ' ' + row[mates::num_mat];
    return keys;
}

// A value that its column cannot hold whole, or that is no number, leaves the whole row out: none of
// its marks, letters or counts reach the record, nor the row the history, and it is counted once.
TEST_F(GradePackage, ARowWithAValueThatIsNoNumberOrNotWholeIsLeftOutWhole)
{
    sendToDrive();
    const QString language = package("001B1_01A.dbf");
    teacherRetypes(language, {{"nota112", QJsonArray{"B", 8, 0}},
                              {"nota113", QJsonArray{"N", 6, 3}},
                              {"f11ju", QJsonArray{"N", 4, 2}}});
    const QByteArray retyped = files::read(language);
    struct Case {
        const char* what;
        const char* column;
        const char* value;
    };
    const std::vector<Case> cases{
        {"asterisks where a number was too wide", "nota11", "*****"},
        {"a word", "nota114", "nueve"},
        {"not a number", "nota115", "NaN"},
        {"an infinite double", "nota112", "inf"},
        {"a double that is not a number", "nota112", "nan"},
        {"more decimals than its column", "nota113", "8.125"},
        {"a count with a fraction", "f11ju", "2.50"},
    };
    using namespace mates;
    const Fields shown{partial(firstPartial),       component(firstPartial, 1),
                       component(firstPartial, 3),  behaviour(firstPartial),
                       justified(firstPartial),     unjustified(firstPartial),
                       justified(Quimestre::First), suple_n};
    const QString ana = held(anaLanguage, shown);
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        files::write(language, retyped);
        teacherFills(
            language,
            {{"2026-0001",
              QJsonObject{{"nota111", "9"}, {"disc11", "A"}, {"f11in", "2"}, {bad.column, bad.value}}},
             {"2026-0002", QJsonObject{{"nota11", "9.1"}}}});
        luisLanguage.set(partial(firstPartial), 7.5_grade);
        const QByteArray before = recordBytes(path("G_MATES.dbf"), {anaLanguage.number()});
        const int stored = run.open(tables::history(firstPartial)).recordCount();
        // Dora's row of a subject she has no record of, and Ana's.
        EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 2"));
        EXPECT_EQ(recordBytes(path("G_MATES.dbf"), {anaLanguage.number()}), before);
        EXPECT_EQ(held(anaLanguage, shown), ana);
        EXPECT_EQ(luisLanguage[partial(firstPartial)], 9.1_grade);
        EXPECT_EQ(historyKeys(run, firstPartial).mid(stored),
                  (QStringList{"B1 01 2026-0002", "B1 01 2026-0003", "B1 02 2026-0001", "B1 02 2026-0002",
                               "B1 02 2026-0003"}));
    }
}

// What other writers put in a file and the merge always took still merges: a number of blanks, which
// is none; one with an exponent; a whole count written with decimals; a letter column whose
// parameters are numbers, which brings the letter alone; a file without the absence counts.
TEST_F(GradePackage, TheLegalFormsOfOtherWritersMergeAsBefore)
{
    sendToDrive();
    const QString language = package("001B1_01A.dbf");
    const QString maths = package("001B1_02A.dbf");
    teacherRetypes(language, {{"f11ju", QJsonArray{"N", 4, 2}}});
    teacherRetypes(
        maths, {{"d111", QJsonArray{"N", 1, 0}}, {"f11ju", QJsonValue::Null}, {"f11in", QJsonValue::Null}});
    teacherFills(language,
                 {{"2026-0001", QJsonObject{{"nota11", "9e-0"}, {"nota113", ""}, {"f11ju", "2.00"}}}});
    teacherFills(
        maths, {{"2026-0001", QJsonObject{{"nota11", "8"}, {"disc11", "B"}, {"d111", "1"}, {"d112", "A"}}}});
    EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 1"));
    using namespace mates;
    EXPECT_EQ(held(anaLanguage, {partial(firstPartial), component(firstPartial, 3), justified(firstPartial)}),
              "9 7 2");
    EXPECT_EQ(held(mathsOf("2026-0001"),
                   {partial(firstPartial), behaviour(firstPartial), criterion(firstPartial, 1),
                    criterion(firstPartial, 2), justified(firstPartial)}),
              "8 B _ _ 0");
    EXPECT_EQ(run.open(tables::history(firstPartial)).recordCount(), 6);
}

// A first-quimestre exam row with a recommendation longer than its column, a grade of three decimals
// or a control character in its plan changes nothing of its record: not its exam grade, nor its texts.
TEST_F(GradePackage, AnExamRowThatDoesNotFitWholeChangesNothingOfItsRecord)
{
    sendToDrive("Exámen");
    const QString language = package("001B1_01A.dbf");
    const QString maths = package("001B1_02A.dbf");
    teacherRetypes(language, {{"recome", QJsonArray{"C", 254, 0}}, {"nota1", QJsonArray{"N", 6, 3}}});
    teacherFills(language,
                 {{"2026-0001", QJsonObject{{"nota1ex", "9"}, {"nota1", "10.099"}, {"plande", "Leer"}}},
                  {"2026-0002", QJsonObject{{"nota1ex", "9"}, {"recome", QString(254, u'r')}}}});
    teacherFills(maths, {{"2026-0001", QJsonObject{{"nota1ex", "9"}, {"plande", "Leer\x1b"}}},
                         {"2026-0002", QJsonObject{{"nota1ex", "8.5"}, {"recome", "Bien"}}}});
    using namespace mates;
    anaLanguage.set(recome1, "Repasar");
    luisLanguage.set(plande1, "Lecturas");
    const std::vector<int> untouched{anaLanguage.number(), luisLanguage.number(),
                                     mathsOf("2026-0001").number()};
    const QByteArray before = recordBytes(path("G_MATES.dbf"), untouched);
    EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 4"));
    EXPECT_EQ(recordBytes(path("G_MATES.dbf"), untouched), before);
    EXPECT_EQ(held(mathsOf("2026-0002"), {nota1ex, recome1}), "8.5 Bien");
    // The rows that their history columns hold are stored, the plan with its control character too.
    EXPECT_EQ(historyKeys(run, Period::exam(Quimestre::First)),
              (QStringList{"B1 01 2026-0003", "B1 02 2026-0001", "B1 02 2026-0002", "B1 02 2026-0003"}));
}

// A second-quimestre exam row that does not fit whole is not merged, and its record is not classified
// anew: its grade, year mean, definitive grade and state stay as they were, while the rows that fit
// are merged and classified. A grade of three decimals is not cut to pass the limit as 10.00.
TEST_F(GradePackage, ASecondExamRowThatDoesNotFitWholeIsNotClassifiedAnew)
{
    using namespace mates;
    const Period secondExam = Period::exam(Quimestre::Second);
    anaLanguage.set(nota1, 8_grade);
    luisLanguage.set(nota1, 8_grade);
    sendToDrive("Exámen#2");
    const QString language = package("001B1_01A.dbf");
    teacherRetypes(language, {{"recome", QJsonArray{"C", 254, 0}}, {"nota2", QJsonArray{"N", 6, 3}}});
    const QByteArray retyped = files::read(language);
    struct Case {
        const char* what;
        const char* column;
        QString value;
        bool stored; // in the history, which keeps a text as it came where its column holds it
    };
    const std::vector<Case> cases{
        {"a grade of three decimals just past the limit", "nota2", "10.009", false},
        {"a recommendation longer than its column", "recome", QString(254, u'r'), false},
        {"asterisks in the exam", "nota2ex", "*****", false},
        {"an escape in the plan", "plande", "Leer\x1b", true},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        files::write(language, retyped);
        QJsonObject ana{{"nota2", "9"}, {"nota2ex", "9"}};
        ana[bad.column] = bad.value;
        teacherFills(language, {{"2026-0001", ana}, {"2026-0002", QJsonObject{{"nota2", "9"}}}});
        anaLanguage.set(nota2, 6_grade);
        anaLanguage.set(pro_not, 7_grade);
        anaLanguage.set(pro_def, 7_grade);
        anaLanguage.set(suple_n, {});
        luisLanguage.set(nota2, Grade{});
        luisLanguage.set(pro_def, Grade{});
        const QByteArray before = recordBytes(path("G_MATES.dbf"), {anaLanguage.number()});
        const int stored = run.open(tables::history(secondExam)).recordCount();
        EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 2"));
        EXPECT_EQ(recordBytes(path("G_MATES.dbf"), {anaLanguage.number()}), before);
        EXPECT_EQ(held(luisLanguage, {nota2, pro_not, suple_n, pro_def}), "9 8.5 _ 8.5");
        EXPECT_EQ(historyKeys(run, secondExam).mid(stored).contains("B1 01 2026-0001"), bad.stored);
    }
}

// The bytes of some fields of some records, found through the table's own header, a memo followed into
// the memo file beside it: as another program reads what we stored.
QStringList storedBytes(const QString& table, const QStringList& fields, const std::vector<int>& numbers)
{
    QStringList numbered;
    for (const int number : numbers)
        numbered << QString::number(number);
    QStringList bytes;
    for (const QJsonValue& cell : python(R"(
import struct
path, names, numbers = sys.argv[1], sys.argv[2].split(','), [int(n) for n in sys.argv[3].split(',')]
data = open(path, 'rb').read()
count, header, length = struct.unpack('<IHH', data[4:12])
fields, at, offset = {}, 32, 1
while data[at] != 0x0D:
    fields[data[at:at + 11].split(b'\0')[0].decode('ascii').lower()] = (offset, chr(data[at + 11]), data[at + 16])
    offset += data[at + 16]
    at += 32
result = []
for number in numbers:
    record = header + (number - 1) * length
    for name in names:
        start, kind, width = fields[name]
        cell = data[record + start:record + start + width]
        if kind == 'M':
            memos = open(path[:-4] + '.fpt', 'rb').read()
            block = (struct.unpack('<I', cell)[0] if width == 4 else int(cell.strip() or 0)) * struct.unpack('>H', memos[6:8])[0]
            size = struct.unpack('>I', memos[block + 4:block + 8])[0]
            cell = memos[block + 8:block + 8 + size] if block else b''
        result.append(cell.decode('latin-1'))
)",
                                         {table, fields.join(u','), numbered.join(u',')})
                                      .toArray())
        bytes << cell.toString();
    return bytes;
}

// The teacher writes his recommendation and plan over lines and with tabs: the first quimestre's exam
// brings them into the grade records byte for byte, and into the history. A school whose other program
// keeps these two as memos has no text columns for them: its memos stay as they were, the row's grades
// merge and the texts stay in the history. Any other control character still leaves its row out.
TEST_F(GradePackage, LineBreaksAndTabsInTheTeachersTextsMergeAsTheyCame)
{
    using namespace mates;
    const QString ana = "2026-0001";
    const QString luis = "2026-0002";
    const auto languageOf = [&](const QString& student) {
        return run.open(tables::G_MATES).first(cod_mat == "B1 01" && num_mat == student);
    };
    for (const bool memos : {false, true}) {
        SCOPED_TRACE(memos ? "memos" : "text columns");
        for (const QString& student : {ana, luis}) {
            languageOf(student).set(recome1, "Antes");
            languageOf(student).set(plande1, "Antes");
        }
        mathsOf(ana).set(recome1, "Repasar");
        if (memos) {
            teacherRetypes(path("G_MATES.dbf"),
                           {{"recome1", QJsonArray{"M", 4, 0}}, {"plande1", QJsonArray{"M", 4, 0}}});
            QDir{package()}.removeRecursively();
        }
        sendToDrive("Exámen");
        teacherFills(
            package("001B1_01A.dbf"),
            {{ana, QJsonObject{{"nota1", "9.00"}, {"recome", "linea1\r\nlinea2"}, {"plande", "uno\tdos"}}},
             {luis, QJsonObject{{"nota1", "8.00"}, {"recome", "solo\nsalto"}, {"plande", "a\r\nb\tc"}}}});
        teacherFills(package("001B1_02A.dbf"),
                     {{ana, QJsonObject{{"nota1", "9.00"}, {"recome", QString{"nu"} + QChar{0} + "lo"}}},
                      {luis, QJsonObject{{"nota1", "9.00"}, {"plande", "escape\x1b"}}}});
        const std::vector<int> maths{mathsOf(ana).number(), mathsOf(luis).number()};
        const QByteArray before = recordBytes(path("G_MATES.dbf"), maths);
        EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 3"));
        EXPECT_EQ(recordBytes(path("G_MATES.dbf"), maths), before);
        const auto cell = [&](const QString& text) { return memos ? "Antes" : text.leftJustified(150); };
        EXPECT_EQ(storedBytes(path("G_MATES.dbf"), {"nota1", "recome1", "plande1"},
                              {languageOf(ana).number(), languageOf(luis).number()}),
                  (QStringList{" 9.00", cell("linea1\r\nlinea2"), cell("uno\tdos"), " 8.00",
                               cell("solo\nsalto"), cell("a\r\nb\tc")}));
        const int stored = memos ? 6 : 0; // the rows of both files of the first pass
        EXPECT_EQ(storedBytes(path("notas1q.dbf"), {"recome", "plande"}, {stored + 1, stored + 2}),
                  (QStringList{
                      QString{"linea1\r\nlinea2"}.leftJustified(150), QString{"uno\tdos"}.leftJustified(150),
                      QString{"solo\nsalto"}.leftJustified(150), QString{"a\r\nb\tc"}.leftJustified(150)}));
    }
}

// The second quimestre's recommendation and plan, line breaks and all, no longer keep their row's
// grades out; they go only into the history, as always.
TEST_F(GradePackage, TheSecondExamMergesARowWithLineBreaksAndKeepsItsTextsInTheHistory)
{
    using namespace mates;
    anaLanguage.set(nota1, 8_grade);
    anaLanguage.set(recome1, "Antes");
    sendToDrive("Exámen#2");
    teacherFills(package("001B1_01A.dbf"), {{"2026-0001", QJsonObject{{"nota2", "9"},
                                                                      {"nota2ex", "9"},
                                                                      {"recome", "linea1\r\nlinea2"},
                                                                      {"plande", "uno\tdos"}}}});
    EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 1")); // Dora's
    EXPECT_EQ(held(anaLanguage, {nota2, pro_not, recome1, plande1}), "9 8.5 Antes _");
    EXPECT_EQ(storedBytes(path("notas2q.dbf"), {"recome", "plande"}, {1}),
              (QStringList{QString{"linea1\r\nlinea2"}.leftJustified(150),
                           QString{"uno\tdos"}.leftJustified(150)}));
}

// A row that the teacher's program marked deleted is not there: it merges nothing, asks nothing, is
// not counted and is not kept in the history, whatever it holds, and the rows beside it merge.
TEST_F(GradePackage, ARowMarkedDeletedIsNotRead)
{
    sendToDrive();
    teacherFills(package("001B1_01A.dbf"),
                 {{"2026-0001", QJsonObject{{"nota11", "8"}}},
                  {"2026-0002", QJsonObject{{"nota11", "*****"}, {"disc11", "A"}, {"_deleted", "*"}}},
                  {"2026-0003", QJsonObject{{"nota11", "9"}, {"_deleted", "*"}}}});
    teacherFills(package("001B1_02A.dbf"), {{"2026-0001", QJsonObject{{"nota11", "7"}}}});
    QString notice;
    receiveFromDrive([&](Screen& screen) {
        user.expectMessage("Descargada toda la informacion de");
        screen.click("Descargar");
        notice = user.prompts.back().text;
    });
    EXPECT_THAT(notice.toStdString(), testing::Not(testing::HasSubstr("omitid")));
    using namespace mates;
    EXPECT_EQ(held(anaLanguage, {partial(firstPartial)}), "8");
    EXPECT_EQ(held(luisLanguage, {partial(firstPartial), behaviour(firstPartial)}), "7.5 C");
    EXPECT_EQ(held(mathsOf("2026-0001"), {partial(firstPartial)}), "7");
    EXPECT_EQ(historyKeys(run, firstPartial),
              (QStringList{"B1 01 2026-0001", "B1 02 2026-0001", "B1 02 2026-0002", "B1 02 2026-0003"}));
}

// A letter outside "A" to "E" merges as the teacher typed it; one with a control character, a byte
// that the code page cannot show, or two letters in a widened column, leaves its row out of the grade
// records.
TEST_F(GradePackage, ALetterWithAControlCharacterLeavesItsRowOut)
{
    sendToDrive();
    teacherFills(package("001B1_01A.dbf"),
                 {{"2026-0001", QJsonObject{{"nota11", "8"}, {"disc11", "X"}, {"d111", "Z"}, {"d113", "x"}}},
                  {"2026-0002", QJsonObject{{"nota11", "9"}, {"disc11", "\a"}}},
                  {"2026-0003", QJsonObject{{"nota11", "9"}}}});
    teacherRetypes(package("001B1_02A.dbf"), {{"d113", QJsonArray{"C", 2, 0}}});
    teacherFills(package("001B1_02A.dbf"),
                 {{"2026-0001", QJsonObject{{"nota11", "8"}, {"d112", "\x1b"}}},
                  {"2026-0002", QJsonObject{{"nota11", "8"}, {"disc11", "\u0081"}}},
                  {"2026-0003", QJsonObject{{"nota11", "7"}, {"disc11", "B"}, {"d113", "AB"}}}});
    EXPECT_THAT(mergeFromDrive().toStdString(), testing::EndsWith("\nFilas omitidas: 5"));
    using namespace mates;
    const Fields shown{partial(firstPartial), behaviour(firstPartial), criterion(firstPartial, 1),
                       criterion(firstPartial, 3)};
    EXPECT_EQ(held(anaLanguage, shown), "8 X Z x");
    EXPECT_EQ(held(luisLanguage, shown), "7.5 C C _");
    EXPECT_EQ(held(mathsOf("2026-0001"), shown), "0 _ _ _");
    EXPECT_EQ(held(mathsOf("2026-0002"), shown), "0 _ _ _");
    EXPECT_EQ(held(mathsOf("2026-0003"), shown), "0 _ _ _");
    // The history keeps every row but the one whose two letters its column cannot hold.
    EXPECT_EQ(run.open(tables::history(firstPartial)).recordCount(), 5);
}

// A returned row changes only the class that its file was sent for: one that names another subject, or
// a student who is not now, by the students' table, of the file's campus, course and parallel, is left
// out and counted, and still kept in the history. The grade records' own copies of the campus and the
// parallel tell nothing: a campus transfer or a dealing of parallels leaves them behind.
TEST_F(GradePackage, AReturnedRowChangesOnlyTheClassItsFileWasSentFor)
{
    using namespace mates;
    addSubject("B1 03", "CIENCIAS");
    const Record anaSciences = grades(ana, "B1 03", {{partial(firstPartial), 4_grade}});
    const Record pablo = addStudent("ESPINOZA", "PABLO", "B1B");
    const Record pabloLanguage = grades(pablo, "B1 01", {{partial(firstPartial), 5_grade}});
    const Record doraLanguage = grades(dora, "B1 01", {{partial(firstPartial), 6.5_grade}});
    sendToDrive();

    // After the package left, Luis was dealt into another parallel and Dora moved to another campus;
    // Ana's record of the subject still names a parallel that she has left.
    luis.set(estno::paral, "B");
    dora.set(estno::cod_ext, "002");
    anaLanguage.set(paral, "C");
    const QString language = package("001B1_01A.dbf");
    const QJsonObject nine{{"nota11", "9"}};
    teacherFills(language,
                 {{"2026-0001", QJsonObject{{"nota11", "8.5"}}}, {"2026-0002", nine}, {"2026-0003", nine}});
    teacherAddsRows(language,
                    {QJsonObject{{"num_mat", "2026-0001"}, {"cod_mat", "B1 03"}, {"nota11", "9"}},
                     QJsonObject{{"num_mat", pablo[estno::num_mat]}, {"cod_mat", "B1 01"}, {"nota11", "9"}}});
    teacherFills(package("001B1_02A.dbf"), {{"2026-0002", nine}, {"2026-0003", nine}});
    const std::vector<int> others{anaSciences.number(),          pabloLanguage.number(),
                                  luisLanguage.number(),         doraLanguage.number(),
                                  mathsOf("2026-0002").number(), mathsOf("2026-0003").number()};
    const QByteArray kept = recordBytes(path("G_MATES.dbf"), others);

    QString notice;
    receiveFromDrive([&](Screen& screen) {
        user.expectMessage("Descargada toda la informacion de");
        screen.click("Descargar");
        notice = user.prompts.back().text;
    });
    // Of the first file Luis, Dora and the two rows of the teacher's own; of the second Luis and Dora.
    EXPECT_THAT(notice.toStdString(), testing::EndsWith("\nFilas omitidas: 6"));
    EXPECT_EQ(held(anaLanguage, {partial(firstPartial)}), "8.5");
    EXPECT_EQ(recordBytes(path("G_MATES.dbf"), others), kept);
    EXPECT_EQ(run.open(tables::history(firstPartial)).recordCount(), 5 + 3);
}

// Of each returned file, the first three rows that find no record, or name no student, ask in a box;
// every further one gets its line on the main window, and all of them are counted.
TEST_F(GradePackage, ManyUnknownRowsAskThreeTimesAndAreAllCounted)
{
    sendToDrive();
    const auto strangers = [](int count, int year, const QString& subject) {
        QJsonArray rows;
        for (int number = 1; number <= count; ++number)
            rows.append(QJsonObject{{"num_mat", QString{"%1-%2"}.arg(year).arg(number, 4, 10, QChar{'0'})},
                                    {"cod_mat", subject},
                                    {"nota11", "9"}});
        return rows;
    };
    QJsonArray language{QJsonObject{{"cod_mat", "B1 01"}, {"nota11", "9"}}}; // without a student
    for (const QJsonValue row : strangers(2000, 2027, "B1 01"))
        language.append(row);
    teacherAddsRows(package("001B1_01A.dbf"), language);
    teacherAddsRows(package("001B1_02A.dbf"), strangers(4, 2028, "B1 02"));

    QStringList boxes;
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    const Table header = DataFolder{package()}.open(prof_tmp::fileName);
    const Skipped skipped = mergeGradePackage(run, ReturnedPackage{package()}, header,
                                              [&](const QString& text, Tone) { boxes << text; });
    // Dora, who has no record of the first subject, the row without a student and the first stranger;
    // then three strangers of the second file.
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_THAT(boxes[0].toStdString(), testing::HasSubstr("\nEstudiante: 2026-0003 DÍAZ\n"));
    EXPECT_EQ(boxes[1], "error en: B1 01");
    EXPECT_THAT(boxes[2].toStdString(),
                testing::StartsWith("hay un error en Materia: B1 01 \nEstudiante: 2027-0001"));
    EXPECT_THAT(boxes[5].toStdString(),
                testing::StartsWith("hay un error en Materia: B1 02 \nEstudiante: 2028-0003"));
    const QStringList unknown = lines.filter(QRegularExpression{"^no encuentro "});
    ASSERT_EQ(unknown.size(), 1999 + 1);
    EXPECT_EQ(unknown[0], "no encuentro B1 01  2027-0002");
    EXPECT_EQ(unknown[1998], "no encuentro B1 01  2027-2000");
    EXPECT_EQ(unknown[1999], "no encuentro B1 02  2028-0004");
    EXPECT_EQ(skipped.rows, 2002 + 4);
    EXPECT_EQ(run.open(tables::history(firstPartial)).recordCount(), 3 + 2001 + 3 + 4);
}

// A surname holding a line break cannot add a line of its own to a box, nor a stranger's code one to
// the main window: each control character that the file holds shows as a blank. The history keeps the
// surname as it came.
TEST_F(GradePackage, WhatAReturnedFileSaysShowsOnOneLine)
{
    sendToDrive();
    const QString forged = "DÍAZ\r\nDescargada toda";
    teacherFills(package("001B1_01A.dbf"), {{"2026-0003", QJsonObject{{"apellid", forged}}}});
    QJsonArray strangers;
    for (const char* code : {"2027-0001", "2027-0002", "2027-0003", "2027\r\n009"})
        strangers.append(QJsonObject{{"num_mat", code}, {"cod_mat", "B1 02"}, {"nota11", "9"}});
    teacherAddsRows(package("001B1_02A.dbf"), strangers);
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    receiveFromDrive([&](Screen& screen) {
        for (int box = 0; box < 4; ++box)
            user.expectMessage("hay un error en Materia: B1 0");
        user.expectMessage("Descargada toda la informacion de");
        screen.click("Descargar");
    });
    const auto box = std::ranges::find_if(
        user.prompts, [](const auto& prompt) { return prompt.text.contains("2026-0003"); });
    ASSERT_NE(box, user.prompts.end());
    EXPECT_EQ(box->text,
              "hay un error en Materia: B1 01 LENGUA\nEstudiante: 2026-0003 DÍAZ  Descargada toda\n"
              "Es posible que deba ejecutar Academico/Genera Mater-Estud\no Anuló su Matricula!!!");
    EXPECT_EQ(lines.filter("no encuentro"), QStringList{"no encuentro B1 02  2027  009"});
    EXPECT_EQ(storedBytes(path("notas1q1p.dbf"), {"apellid"}, {3}), QStringList{forged.leftJustified(30)});
}

// A grade file brings the counts of its partial and leaves the quimestre's totals as they were; one
// without the justified count brings no count at all.
TEST_F(GradePackage, AGradeFileLeavesTheQuimestreAbsenceTotals)
{
    using namespace mates;
    sendToDrive();
    teacherFills(package("001B1_01A.dbf"), {{"2026-0002", QJsonObject{{"f11ju", "6"}, {"f11in", "2"}}}});
    const QString maths = package("001B1_02A.dbf");
    teacherRetypes(maths, {{"f11ju", QJsonValue{}}});
    teacherFills(maths, {{"2026-0001", QJsonObject{{"f11in", "3"}, {"nota11", "8"}}}});
    mergeFromDrive();
    const Fields counts{justified(firstPartial), unjustified(firstPartial), justified(Quimestre::First),
                        unjustified(Quimestre::First)};
    EXPECT_EQ(held(luisLanguage, counts), "6 2 4 0");
    EXPECT_EQ(held(anaLanguage, counts), "0 0 99 0");
    EXPECT_EQ(held(mathsOf("2026-0001"), {partial(firstPartial), unjustified(firstPartial)}), "8 0");
}

// A disk that fills up, or a share that cuts a write short, at any step of a merge leaves each grade
// record as it was or merged whole: never its marks merged and its absence totals not.
TEST_F(GradePackage, AFullDiskAtAnyStepOfAMergeTearsNoGradeRecord)
{
    sendToDrive();
    const QJsonObject filled{{"nota11", "8.4"},  {"nota111", "9"}, {"nota112", "8"}, {"nota113", "7.5"},
                             {"nota114", "8.5"}, {"nota115", "9"}, {"disc11", "A"},  {"d111", "A"},
                             {"d112", "B"},      {"d113", "A"},    {"f11ju", "2"},   {"f11in", "1"}};
    // The rows left as they went out change one field of their records, the others many: a write cut
    // in half then ends inside a record.
    teacherFills(package("001B1_01A.dbf"), {{"2026-0001", filled}, {"2026-0002", filled}});
    teacherFills(package("001B1_02A.dbf"), {{"2026-0003", filled}});
    const FolderFiles before{path()};
    const Table header = DataFolder{package()}.open(prof_tmp::fileName);
    expectNoRecordTorn(
        path("G_MATES.dbf"), [&] { before.restore(); },
        [&] { mergeGradePackage(run, ReturnedPackage{package()}, header, [](const QString&, Tone) {}); });
}

// Another desktop merges a package of the same period at the same time.
TEST_F(GradePackage, TwoDesktopsMergingTheSamePeriodLoseNoRowAndNoGrade)
{
    sendToDrive();
    teacherFills(package("001B1_01A.dbf"), {{"2026-0001", QJsonObject{{"nota11", "8.5"}}}});
    teacherFills(package("001B1_02A.dbf"), {{"2026-0002", QJsonObject{{"nota112", "6.25"}}}});
    const QString dataFolder = path();
    const QString folder = package();
    ChildProcess other{[dataFolder, folder] {
        User user;
        tavorin::Run desk{user, dataFolder};
        desk.settings.restore(desk.folder);
        desk.account.inicial = "OTRO";
        ReturnedPackage package{folder};
        for (int round = 0; round < 5; ++round) {
            const Table header = DataFolder{folder}.open(prof_tmp::fileName);
            mergeGradePackage(desk, package, header, [](const QString&, Tone) {});
        }
    }};
    for (int round = 0; round < 5; ++round) {
        const Table header = DataFolder{folder}.open(prof_tmp::fileName);
        mergeGradePackage(run, ReturnedPackage{folder}, header, [](const QString&, Tone) {});
    }
    ASSERT_TRUE(other.succeeds());
    const Table history = run.open(tables::history({Quimestre::First, 1}));
    history.refresh();
    EXPECT_EQ(history.recordCount(), 2 * 5 * 6);
    EXPECT_EQ(run.select(tables::history({Quimestre::First, 1}), historial::inicial == "OTRO").size(), 30);
    anaLanguage.reload();
    EXPECT_EQ(anaLanguage[mates::partial(firstPartial)], 8.5_grade);
    const Record luisMaths =
        run.open(tables::G_MATES).first(mates::cod_mat == "B1 02" && mates::num_mat == "2026-0002");
    EXPECT_EQ(luisMaths[mates::component({Quimestre::First, 1}, 2)], 6.25_grade);
}

// The index of the grade records was written before another desktop made one record anew and swapped
// the students of two others: each returned row still goes to its student's own record.
TEST_F(GradePackage, AMergeThroughAnOutdatedIndexWritesEachStudentsOwnRecord)
{
    using namespace mates;
    // Every row finds its record, so that none makes the merge read the whole table.
    grades(dora, "B1 01");
    grades(eva, "B1 01");
    grades(eva, "B1 02");
    sendToDrive();
    teacherFills(package("001B1_01A.dbf"), {{"2026-0001", QJsonObject{{"nota11", "8.5"}}}});
    teacherFills(package("001B1_02A.dbf"), {{"2026-0002", QJsonObject{{"nota112", "6.25"}}},
                                            {"2026-0003", QJsonObject{{"nota112", "9"}}}});
    writeIndexes(run.folder, tables::G_MATES);

    DataFolder other{path()};
    const Table theirs = other.open(tables::G_MATES);
    const Record gone = theirs.record(anaLanguage.number());
    const Record anew = theirs.append([&](const Record& record) { record.copyFrom(gone); });
    gone.markDeleted();
    const auto maths = [&](const QString& student) {
        return theirs.first(cod_mat == "B1 02" && num_mat == student);
    };
    const Record luisMaths = maths("2026-0002");
    const Record doraMaths = maths("2026-0003");
    luisMaths.set(num_mat, "2026-0003");
    doraMaths.set(num_mat, "2026-0002");

    const Table header = DataFolder{package()}.open(prof_tmp::fileName);
    EXPECT_EQ(mergeGradePackage(run, ReturnedPackage{package()}, header, [](const QString&, Tone) {}).rows,
              0);
    for (const Record& record : {anew, gone, luisMaths, doraMaths})
        record.reload();
    EXPECT_EQ(anew[partial(firstPartial)], 8.5_grade);
    EXPECT_EQ(gone[partial(firstPartial)], 6_grade);
    EXPECT_EQ(doraMaths[component(firstPartial, 2)], 6.25_grade); // Luis's now
    EXPECT_EQ(luisMaths[component(firstPartial, 2)], 9_grade);
}

// The viewers show what the teacher left, and change nothing.
TEST_F(GradePackage, TheViewersShowTheReturnedPartialAndItsSingleMarks)
{
    sendToDrive();
    teacherFills(
        package("001B1_01A.dbf"),
        {{"2026-0001", QJsonObject{{"nota11", "6.99"}, {"ta1", "9.5"}, {"ta15", "8"}, {"nota111", "6.5"}}},
         {"2026-0002", QJsonObject{{"nota11", "7"}}}});
    QByteArray maths = files::read(package("001B1_02A.dbf"));
    maths.replace(QByteArray{"TA1\0", 4},
                  QByteArray{"XA1\0", 4}); // as a program of before the single marks wrote it
    files::write(package("001B1_02A.dbf"), maths);
    const QByteArray before = files::read(package("001B1_01A.dbf"));
    receiveFromDrive([&](Screen& screen) {
        user.expectForm("nota11d", [&](Screen& viewer) {
            EXPECT_EQ(viewer.caption(), "Notas 1er. Quimestre  1er. Parcial");
            EXPECT_THAT(
                viewer.headings().join(u'|').toStdString(),
                testing::HasSubstr("Prom.|Respeto|Respons|Puntual|Com porta.|Falta Injus|Falta Just"));
            EXPECT_EQ(viewer.cell(0, "Apellidos, Nombres"), "ANDRADE, ANA");
            EXPECT_EQ(viewer.ink(0, "Prom."), QColor(255, 0, 0));
            EXPECT_NE(viewer.ink(1, "Prom."), QColor(255, 0, 0));
            EXPECT_EQ(viewer.cell(2, "Prom."), ""); // nothing entered
            user.expectForm("nota-ta", [&](Screen& marks) {
                EXPECT_EQ(marks.cell(0, "1"), "9.50");
                EXPECT_EQ(marks.cell(0, "15"), "8.00");
                EXPECT_EQ(marks.cell(0, "Tareas"), "6.50");
                EXPECT_EQ(marks.ink(0, "Tareas"), QColor(255, 0, 0));
                EXPECT_EQ(marks.cell(1, "No."), "2");
            });
            viewer.click("Tareas");
        });
        screen.clickCell(0, "cod_mat").click("Ver Notas");
        user.expectForm("nota11d", [&](Screen& viewer) {
            user.expectMessage("Versión anterior a Nov/2015 del sistema TAVORIN en Secretaría");
            viewer.click("Tareas");
            EXPECT_TRUE(viewer.isOpen());
        });
        screen.clickCell(1, "cod_mat").click("Ver Notas");
    });
    EXPECT_EQ(files::read(package("001B1_01A.dbf")), before);
}

// The viewers of each partial, and the component viewers that each opens.
TEST_F(GradePackage, EveryPartialOfTheFirstQuimestreHasItsViewersAndNoOtherPeriodHasOne)
{
    const TemporaryFolder staged;
    const Table header = DataFolder{staged.path()}.create(prof_tmp::fileName, prof_tmp::gradeFields());
    const Record row = header.append([&](const Record& line) {
        line.copyFrom(run.open(tables::G_PRO_MAT).first(pro_mat::cod_mat == "B1 01"));
    });
    // On a main window of more than 40 rows they grow, as the first partial's viewer never does.
    const auto expectSize = [](const Screen& screen, int grownGrid, bool grown) {
        SCOPED_TRACE(screen.window().objectName().toStdString());
        if (grown) {
            EXPECT_EQ(screen.gridHeight(), grownGrid);
            EXPECT_GE(screen.window().height(), 585);
        } else {
            EXPECT_LT(screen.gridHeight(), grownGrid - 100);
            EXPECT_LT(screen.window().height(), 585);
        }
    };
    for (const int largo : {40, 41}) {
        run.largo = largo;
        for (const int partial : {1, 2, 3}) {
            const Period period{Quimestre::First, partial};
            const TemporaryFolder folder;
            writeGradeClassFiles(run, header, period, Sexes::Todos, false, folder.path(),
                                 [](const QString&, Tone) {});
            const Table file = Table::parse(files::read(folder.path("001B1_01A.dbf")), "001B1_01A");
            user.expectForm(QString{"nota1%1d"}.arg(partial), [&](Screen& viewer) {
                expectSize(viewer, 530, largo > 40 && partial > 1);
                if (partial > 1)
                    EXPECT_EQ(viewer.cell(0, "Apellidos / Nombres"), "ANDRADE ANA");
                for (const auto& [button, form] :
                     {std::pair{"Tareas", "nota-ta"}, std::pair{"Act.Individuales", "nota-ai"},
                      std::pair{"Act.Grupales", "nota-ag"}, std::pair{"Lecciones", "nota-le"}}) {
                    user.expectForm(form, [&](Screen& marks) { expectSize(marks, 550, largo > 40); });
                    viewer.click(button);
                }
            });
            viewReturnedFile(run, file, row, period);
        }
    }
    // For the exam, and the second quimestre, nothing opens.
    viewReturnedFile(run, Table::inMemory(historial::classFileFields(Period::exam(Quimestre::First))), row,
                     Period::exam(Quimestre::First));

    user.expectForm("nota_descarga_imail", [&](Screen& screen) {
        user.expectMessage("NO debe contener espacios la carpeta\nque contiene el archivo ZIP");
        screen.fill("Archivo ZIP :", "/tmp/mis notas.zip").click("Ver Información");
    });
    choose("ACADEMICO", "Notas Inicial y 1º Grado", "Recibir Archivos desde Email");
}

// The folder way: a blank in the path, and a header that cannot be read, which sends the path back.
TEST_F(GradePackage, TheFolderWayRefusesABlankAndAnUnreadableHeader)
{
    sendToDrive();
    files::write(package("g_prof_tmp.dbf"), files::read(package("g_prof_tmp.dbf")).left(40));
    user.expectForm("nota_descarga", [&](Screen& screen) {
        user.expectMessage("NO debe contener espacios la carpeta\n/mis notas");
        screen.fill("carpeta", "/mis notas").click("Ver Información#2");
        user.expectMessage("Nombre de carpeta erronea\ncolocar en una carpeta mas corta y sin espacios");
        screen.fill("carpeta", files::resolve(usb.path(), "G_Notas") + '/').click("Ver Información#2");
        EXPECT_EQ(screen.text("carpeta"), "C:");
        EXPECT_TRUE(screen.isOpen());
    });
    choose("ACADEMICO", gradesMenu, "Descargar Arch. desde USB");
}

// The header comes back from the teacher's machine too, and claims only what his load holds now: a
// class that nobody assigned him, a class named a second time, a campus that leads out of the folder
// or an assignment removed since the package left is left out, counted, and neither merged nor kept
// in the history, while the package's other classes merge. Its names are copies, and the teacher's
// name shown is the school's. A header of a teacher that the school does not have, or of two, is
// refused whole. The same holds through the zip way.
TEST_F(GradePackage, TheHeaderClaimsOnlyTheTeachersOwnClasses)
{
    using namespace mates;
    addSubject("B1 03", "CIENCIAS");
    const Record anaSciences = grades(ana, "B1 03", {{partial(firstPartial), 4_grade}});
    sendToDrive();
    const QString header = package("g_prof_tmp.dbf");
    teacherFills(package("001B1_01A.dbf"), {{"2026-0001", QJsonObject{{"nota11", "8.5"}}}});
    teacherFills(package("001B1_02A.dbf"), {{"2026-0001", QJsonObject{{"nota11", "7"}}}});
    // The class file of a subject that nobody assigned him, written as his program writes one.
    const QString sciences = package("001B1_03A.dbf");
    files::copy(package("001B1_01A.dbf"), sciences);
    const QJsonObject ofSciences{{"cod_mat", "B1 03"}, {"nota11", "9"}};
    teacherFills(sciences, {{"#1", ofSciences}, {"#2", ofSciences}, {"#3", ofSciences}});
    const QJsonObject languageRow = rowsOf(header)[0].toObject();
    const auto appendRow = [&](const QJsonObject& changes) {
        QJsonObject row = languageRow;
        for (auto change = changes.begin(); change != changes.end(); ++change)
            row[change.key()] = change.value();
        teacherAddsRows(header, {row});
    };
    const Record mathsAssignment =
        run.open(tables::G_PRO_MAT)
            .first(pro_mat::cod_mat == "B1 02" && pro_mat::cod_pro == rosa[profesor::cod_pro]);
    const Record languageAssignment =
        run.open(tables::G_PRO_MAT)
            .first(pro_mat::cod_mat == "B1 01" && pro_mat::cod_pro == rosa[profesor::cod_pro]);

    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool byZip;
        QString refusal; // nothing merges; else the classes that do
        QStringList merged;
        QString line; // on the main window, of the row left out
    };
    const QStringList both{"B1 01", "B1 02"};
    const std::vector<Case> cases{
        {"a class that nobody assigned him",
         [&] {
             appendRow({{"cod_mat", "B1 03"}, {"nom_mat", "CIENCIAS"}});
         },
         false,
         {},
         both,
         "La asignatura B1 03 paralelo A no está en la carga horaria del docente"},
        {"the same by mail",
         [&] {
             appendRow({{"cod_mat", "B1 03"}});
         },
         true,
         {},
         both,
         "La asignatura B1 03 paralelo A no está en la carga horaria del docente"},
        {"a class named a second time",
         [&] { appendRow({}); },
         false,
         {},
         both,
         "La asignatura B1 01 paralelo A no está otra vez en la carga horaria del docente: 001B1_01A.dbf"},
        {"a campus that leads out of the folder",
         [&] {
             teacherFills(header, {{"#2", QJsonObject{{"cod_ext", "../"}}}});
         },
         false,
         {},
         {"B1 01"},
         "La asignatura B1 02 paralelo "},
        {"an assignment removed since the package left",
         [&] { mathsAssignment.markDeleted(); },
         false,
         {},
         {"B1 01"},
         "La asignatura B1 02 paralelo A no está en la carga horaria del docente"},
        {"another teacher's name in the header, and a course label refreshed since",
         [&] {
             teacherFills(header, {{"#1", QJsonObject{{"nom_pro", "OTRO DOCENTE"}}},
                                   {"#2", QJsonObject{{"nom_pro", "OTRO DOCENTE"}, {"curso", "B1X"}}}});
             languageAssignment.set(pro_mat::curso, "8VO");
         },
         true,
         {},
         both,
         {}},
        {"a teacher that the school does not have",
         [&] {
             teacherFills(header, {{"#1", QJsonObject{{"cod_pro", "9999999999"}}},
                                   {"#2", QJsonObject{{"cod_pro", "9999999999"}}}});
         },
         false,
         "No existe el docente con cédula 9999999999 que indica el archivo ",
         {},
         {}},
        {"a second row of another teacher",
         [&] {
             teacherFills(header, {{"#2", QJsonObject{{"cod_pro", "0000000001"}}}});
         },
         true,
         " trae asignaturas de más de un docente",
         {},
         {}},
    };
    const QByteArray sent = files::read(header);
    const TemporaryFolder mail;
    QStringList lines;
    run.printLine = [&](const QString& line) { lines << line; };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        files::write(header, sent);
        mathsAssignment.recall();
        languageAssignment.set(pro_mat::curso, "B1");
        anaLanguage.set(partial(firstPartial), 6_grade);
        mathsOf("2026-0001").set(partial(firstPartial), Grade{});
        each.spoil();
        lines.clear();
        const QByteArray sciencesRecord = recordBytes(path("G_MATES.dbf"), {anaSciences.number()});
        const QByteArray grades = files::read(path("G_MATES.dbf"));
        const QByteArray history = files::read(path("notas1q1p.dbf"));
        const int stored = run.open(tables::history(firstPartial)).recordCount();
        const QString zip = each.byZip ? zipped(package(), mail.path("respuesta.zip")) : QString{};
        user.expectForm(each.byZip ? "nota_descarga_email" : "nota_descarga", [&](Screen& screen) {
            if (!each.refusal.isEmpty()) {
                user.expectMessage(each.refusal);
            } else {
                user.expectForm("nota_descargar", [&](Screen& merge) {
                    EXPECT_EQ(merge.text("Codigo:"), rosa[profesor::cod_pro]);
                    EXPECT_EQ(merge.text("Nombre:"), "LIC. ROSA MODELO");
                    if (each.merged.contains("B1 01"))
                        user.expectMessage("hay un error en Materia: B1 01"); // Dora has no record of it
                    user.expectMessage("Descargada toda la informacion de\nLIC. ROSA MODELO\n desde: "
                                       + (each.byZip ? zip : package()) + " ");
                    merge.click("Descargar");
                });
            }
            if (each.byZip)
                screen.fill("Archivo ZIP :", zip);
            else
                screen.fill("Unidad origuen del USB", "E:");
            screen.click("Ver Información");
            EXPECT_EQ(screen.isOpen(), !each.refusal.isEmpty());
        });
        choose("ACADEMICO", gradesMenu,
               each.byZip ? "Recibir Archivos desde Email" : "Descargar Arch. desde USB");

        EXPECT_EQ(recordBytes(path("G_MATES.dbf"), {anaSciences.number()}), sciencesRecord);
        if (!each.refusal.isEmpty()) {
            EXPECT_EQ(files::read(path("G_MATES.dbf")), grades);
            EXPECT_EQ(files::read(path("notas1q1p.dbf")), history);
            continue;
        }
        const QString notice = user.prompts.back().text;
        EXPECT_EQ(notice.contains("\nArchivos omitidos: 1"), !each.line.isEmpty());
        if (!each.line.isEmpty())
            EXPECT_EQ(lines.filter(each.line).size(), 1) << lines.join(u'\n').toStdString();
        QStringList keys;
        for (const QString& subject : each.merged)
            for (const QString& student : {"2026-0001", "2026-0002", "2026-0003"})
                keys << subject + ' ' + student;
        EXPECT_EQ(historyKeys(run, firstPartial).mid(stored), keys);
        EXPECT_EQ(held(anaLanguage, {partial(firstPartial)}), "8.5");
        EXPECT_EQ(held(mathsOf("2026-0001"), {partial(firstPartial)}),
                  each.merged.contains("B1 02") ? "7" : "0");
    }
}

// A zip that holds the package inside a folder, or nothing, is told by the zip that the user chose,
// on the way back of the grades and of the absences alike.
TEST_F(GradePackage, AZipWithoutThePackageAtItsTopIsToldByItsOwnName)
{
    sendToDrive();
    const TemporaryFolder mail;
    const QString inFolder = mail.path("en_carpeta.zip");
    const QString empty = mail.path("vacio.zip");
    python(R"(
import os, zipfile
folder, inFolder, empty = sys.argv[1:]
with zipfile.ZipFile(inFolder, 'w') as archive:
    for name in sorted(os.listdir(folder)):
        archive.write(os.path.join(folder, name), 'G_Notas/' + name)
zipfile.ZipFile(empty, 'w').close()
)",
           {package(), inFolder, empty});
    struct Case {
        QString zip;
        const char* form;
        const char* menu;
        const char* bar;
        const char* box;
        const char* button;
        const char* missing;
    };
    const Case grades{inFolder,        "nota_descarga_email", gradesMenu,      "Recibir Archivos desde Email",
                      "Archivo ZIP :", "Ver Información",     "g_prof_tmp.dbf"};
    const Case absences{empty,
                        "falta_descarga_email",
                        "Ingreso de Faltas",
                        "Recibir Archivos desde eMail",
                        "Archivo ZIP origuen:",
                        "Descargar",
                        "G_memo.mem"};
    Case emptyGrades = grades;
    emptyGrades.zip = empty;
    for (const Case& each : {grades, emptyGrades, absences}) {
        SCOPED_TRACE(each.zip.toStdString() + ' ' + each.form);
        user.expectForm(each.form, [&](Screen& screen) {
            user.expectMessage("No hay ARCHIVO  ");
            screen.fill(each.box, each.zip).click(each.button);
            EXPECT_EQ(user.prompts.back().text, "No hay ARCHIVO  " + each.zip + " (" + each.missing + ")");
        });
        choose("ACADEMICO", each.menu, each.bar);
    }
}

} // namespace
} // namespace tavorin
