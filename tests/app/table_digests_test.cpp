#include "core/rules/generation.h"
#include "core/rules/indexes.h"
#include "maintenance/rules/rebuild.h"
#include "platform/base/files.h"
#include "support/school.h"

#include <QCryptographicHash>
#include <QDir>

namespace tavorin {
namespace {

// Of each table and index file, by its name: the start of the SHA-256 of its bytes.
using Digests = std::map<QString, QString>;

// A table's header holds the day of its last change, which is taken out first.
Digests digestsOf(const School& school)
{
    Digests digests;
    const QStringList names =
        QDir{school.path()}.entryList({"*.dbf", "*.DBF", "*.idx", "*.fpt"}, QDir::Files);
    for (const QString& name : names) {
        QByteArray bytes = files::read(school.path(name));
        if (name.endsWith(".dbf", Qt::CaseInsensitive) && bytes.size() >= 4)
            bytes.replace(1, 3, QByteArray(3, '\0'));
        digests[name.toLower()] =
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
    }
    return digests;
}

// `known` takes the digests of the files that a step changed.
void expectDigests(const School& school, Digests& known, const Digests& changed)
{
    for (const auto& [name, digest] : changed)
        known[name] = digest;
    const Digests digests = digestsOf(school);
    std::string listed;
    for (const auto& [name, digest] : digests)
        listed += "{\"" + name.toStdString() + "\", \"" + digest.toStdString() + "\"},\n";
    EXPECT_EQ(digests, known) << listed;
}

// A year's worth of changes for the generation: a fifth of the students leave (their composite
// subjects, which hold no marks, lose their records), a seventh change class, and the initial-level
// records are to be made anew.
void changeTheYear(School& school)
{
    const Table students = school.run.open(tables::G_ESTNO);
    WriteBatch batch{students};
    for (int number = 1; number <= students.recordCount(); ++number) {
        const Record student = students.record(number);
        if (number % 5 == 0)
            student.set(estno::matri, Enrolment::HeldBack);
        else if (number % 7 == 0)
            student.set(estno::paral, "Q");
    }
    batch.commit();
    const Table initial = school.run.open(tables::G_INICIAL);
    const Exclusive alone{initial};
    initial.zap();
}

// For the rebuild: some records of every table marked deleted, a field that another program added to
// the students, and a field that a new version adds to the grade records.
void prepareTheRebuild(School& school)
{
    for (const Schema& schema : {tables::G_ESTNO, tables::G_MATES, tables::G_MATER, tables::G_INICIAL,
                                 tables::G_PADRES, tables::G_PRO_MAT}) {
        const Table table = school.run.open(schema);
        WriteBatch batch{table};
        for (int number = 3; number <= table.recordCount(); number += 11)
            table.record(number).markDeleted();
        batch.commit();
    }
    {
        const Table students = school.run.open(tables::G_ESTNO);
        const Exclusive alone{students};
        students.restructure({TextField{"cuota_x", 8}});
    }
    Fields shipped = mates::fields();
    shipped.push_back(TextField{"nuevo", 4});
    files::remove(school.path("reconstruye/g_mates.dbf"));
    school.run.folder.create("reconstruye/g_mates.dbf", shipped);
}

const Digests madeSample{
    {"g_admin.dbf", "2295658690cac279"},     {"g_atraso.dbf", "318018e5a27c2363"},
    {"g_dobe.dbf", "c88fa3d8649ca15f"},      {"g_espec.dbf", "1ed0d067ed136109"},
    {"g_espec.idx", "0f2cea9c1f0d307f"},     {"g_estno.dbf", "c7a009efbc932fbb"},
    {"g_estno.idx", "f7162a61021b1bfd"},     {"g_estno1.idx", "604610f42269a683"},
    {"g_estno2.idx", "c3f95eaf24c555e1"},    {"g_etnia.dbf", "4493836625729b98"},
    {"g_exten.dbf", "63edc98dc0e99d3f"},     {"g_faltas.dbf", "d2a0819ab3ca2328"},
    {"g_inicial.dbf", "9e7a952951573de7"},   {"g_inicial.idx", "be9772c69135e3ab"},
    {"g_inscrip.dbf", "67db29bddaa41eb2"},   {"g_inscrip.idx", "5423794cc71514ef"},
    {"g_inscrip1.idx", "1c044d0a6438a124"},  {"g_mate1.idx", "7248b26656db8a20"},
    {"g_mater.dbf", "ac4c5d0cf96ee77e"},     {"g_mater.idx", "2fb8a768147f1828"},
    {"g_mates.dbf", "021afd3e5b0f26a2"},     {"g_mates.idx", "5b50a98112cbaff5"},
    {"g_padres.dbf", "bc10921607135f25"},    {"g_pro_mat.dbf", "c5673d184bafe224"},
    {"g_pro_mat.idx", "c244d5d68ec6d672"},   {"g_profe.idx", "a64aad7e61a56af8"},
    {"g_profesor.dbf", "0f6aa054695dafec"},  {"g_profesor.idx", "b17bff9fc52ac1cd"},
    {"g_provincia.dbf", "59f00dd468c3b924"}, {"g_secre.dbf", "f371b1f5769d288d"},
    {"g_secre1.dbf", "f2495e60ee0bd3e4"},    {"notas1q.dbf", "6c47fa1cc46e698c"},
    {"notas1q1p.dbf", "41253951ae8ce257"},   {"notas1q2p.dbf", "56f1ce6c87ea75bc"},
    {"notas1q3p.dbf", "e844bdb11061745c"},   {"notas2q.dbf", "548e6827da981be9"},
    {"notas2q1p.dbf", "3f421fae500ae0fa"},   {"notas2q2p.dbf", "256a26d9acab3072"},
    {"notas2q3p.dbf", "7a4f62cd71eabc5e"},
};
const Digests generated{
    {"g_estno.dbf", "489ab0094219d991"},   {"g_inicial.dbf", "46120334b15ca442"},
    {"g_inicial.idx", "4b36bddf48a15588"}, {"g_mate1.idx", "136353207dfd30fd"},
    {"g_mates.dbf", "6dfd7eec77627b1a"},   {"g_mates.idx", "75a2db57c85ac63f"},
};
const Digests rebuilt{
    {"g_espec.dbf", "fc2063895cde8d60"},   {"g_espec.idx", "d6808373ada22aea"},
    {"g_estno.dbf", "8a115a14ace3d732"},   {"g_estno.idx", "dfb36ef7e7a53186"},
    {"g_estno1.idx", "60d4ee32118fac65"},  {"g_estno2.idx", "d4d637417d5ac3d9"},
    {"g_inicial.dbf", "3813dddbedae93fd"}, {"g_inicial.idx", "5760255e22b8859f"},
    {"g_mate1.idx", "d0e02e61ba605510"},   {"g_mater.dbf", "165121131dc58473"},
    {"g_mater.idx", "17f14b86ee6696b0"},   {"g_mates.dbf", "efc36cdb8937f9bc"},
    {"g_mates.idx", "ea8d553046040592"},   {"g_padres.dbf", "6f7b3e52007ef91a"},
    {"g_pro_mat.dbf", "3ebb5e37fb48b9ef"}, {"g_pro_mat.idx", "e0861f8abd0eb2fa"},
};

// The expected digests were taken by running these very steps with the program as it stood at commit
// 1ab36a2, before the generation, the rebuild and the sample school were made to stream their tables:
// the test failed with empty expectations and listed what it found, and each step keeps the files
// whose digests it changed. What those steps write must not change by a byte.
TEST(TableDigests, TheSampleTheGenerationAndTheRebuildWriteTheirTablesAsBefore)
{
    School school{{.students = 120, .graded = true}};
    // The password's hash has a salt of its own in every folder.
    for (const Record account : school.run.folder.select(tables::G_SECRE))
        account.set(secre::clave_hash, "FIXED");
    writeMissingIndexes(school.run.folder);
    Digests known;
    expectDigests(school, known, madeSample);

    changeTheYear(school);
    Progress progress;
    generateGradeRecords(school.run.folder, progress);
    expectDigests(school, known, generated);

    prepareTheRebuild(school);
    for (const TableRebuild& table : rebuiltTables())
        rebuildTable(school.run.folder, table);
    addMissingListTables(school.run.folder);
    expectDigests(school, known, rebuilt);
}

} // namespace
} // namespace tavorin
