/*
 * Makes up teachers, students and their parents from fixed lists of names and throws of the dice.
 * Each person passes through person(), whose running count goes into his identity number, phone
 * and address for mail, so these do not repeat among people made by one SamplePeople. A student is
 * described together with his family: surnames, home and representative are drawn so that they
 * agree with each other and with the rows added to the parents' table.
 */
#include "app/sample/sample_people.h"

#include "core/rules/tables/parents.h"
#include "core/rules/tables/staff.h"
#include "platform/tables/table.h"

namespace tavorin {
namespace {

QStringList listOf(const QString& texts)
{
    // Nothing is trimmed, so the lists must have no spaces around their commas.
    return texts.split(u',');
}

const QStringList surnames = listOf(
    "ABAD,AGUIRRE,ÁLVAREZ,ANDRADE,ARMIJOS,ÁVILA,BENÍTEZ,BRAVO,BURNEO,CABRERA,CALDERÓN,CAÑAR,CÁRDENAS,CARRIÓN,"
    "CASTILLO,CEDEÑO,CHÁVEZ,CÓRDOVA,CUEVA,DE LA "
    "TORRE,DÍAZ,ENCALADA,ESPINOZA,FERNÁNDEZ,GARCÍA,GONZÁLEZ,GUAMÁN,"
    "HERRERA,IÑIGUEZ,JARAMILLO,JIMÉNEZ,LEÓN,LÓPEZ,LUDEÑA,MACAS,MALDONADO,MEDINA,MONTAÑO,MORA,MUÑOZ,NARVÁEZ,"
    "ÑACATO,OCHOA,ORDÓÑEZ,PALACIOS,PEÑA,PÉREZ,QUEZADA,QUISHPE,RAMÓN,RÍOS,RODRÍGUEZ,SÁNCHEZ,SAMANIEGO,TAPIA,"
    "TORRES,VALDIVIESO,VÁSQUEZ,VILLAVICENCIO,YAGUANA,ZAMBRANO,ZÚÑIGA");
const QStringList womensNames = listOf(
    "ALEJANDRA,ANA,ANAHÍ,BELÉN,CAMILA,CAROLINA,DANIELA,DOMÉNICA,ELENA,EMILIA,ESTEFANÍA,FERNANDA,GABRIELA,"
    "GÉNESIS,INÉS,ISABEL,LUCÍA,MARÍA,MÓNICA,NOEMÍ,PAULA,ROCÍO,SALOMÉ,SOFÍA,VALENTINA,VERÓNICA,XIMENA");
const QStringList mensNames = listOf(
    "ADRIÁN,ALEJANDRO,ANDRÉS,ÁNGEL,BENJAMÍN,CARLOS,CÉSAR,DANIEL,DAVID,DIEGO,EMILIO,FABIÁN,FRANCISCO,ISAÍAS,"
    "IVÁN,JOAQUÍN,JOSÉ,JUAN,LUIS,MARTÍN,MATEO,MATÍAS,NICOLÁS,PABLO,RAÚL,SEBASTIÁN,TOMÁS");
const QStringList streets =
    listOf("LOS ALISOS,LOS ARUPOS,LAS BUGANVILLAS,LOS CAPULÍES,LOS CEIBOS,LOS FAIQUES,"
           "LOS GUAYACANES,LOS MOLLES,LAS ORQUÍDEAS,LOS ROMERILLOS");
const QStringList professions =
    listOf("AGRICULTURA,COMERCIO,CONTABILIDAD,DOCENCIA,ENFERMERÍA,INGENIERÍA,MECÁNICA,TRANSPORTE");
const QStringList schooling =
    listOf("EDUCACIÓN BÁSICA,BACHILLERATO,SUPERIOR (3ER. NIVEL),POSTGRADO (4TO. NIVEL)");
// The repeats are weights: oneOf picks the first group four times in seven.
const QStringList ethnicGroups = listOf("MESTIZA,MESTIZA,MESTIZA,MESTIZA,INDÍGENA,AFROECUATORIANA,MONTUBIA");

constexpr auto town = "LOJA";
constexpr auto nationality = "ECUATORIANA";

// Digits at even positions, counted from 0, are doubled, and the two digits of a product are added
// together. For 990000001 the sum is 9 + 9 + 2 = 20, so the check digit is 0.
QString withCheckDigit(const QString& nineDigits)
{
    int total = 0;
    for (int i = 0; i < 9; ++i) {
        const int weighted = nineDigits[i].digitValue() * (2 - i % 2);
        total += weighted / 10 + weighted % 10;
    }
    // The outer remainder turns a 10 into 0 when the sum is a multiple of ten.
    return nineDigits + QString::number((10 - total % 10) % 10);
}

} // namespace

// The fields of a student's record that describe one parent, so that describeParent serves for
// both father and mother. They are filled by position: two of the same type that change places
// still compile, but send the data to the wrong field.
struct SamplePeople::ParentFields {
    TextField name, cedula, nationality, profession, phone, schooling, email;
    IntField documentKind, civilState;
};

// Takes the surnames as given and throws only for the names, so that the caller can make families.
SamplePeople::Person SamplePeople::person(bool female, const QString& firstSurname,
                                          const QString& secondSurname)
{
    const QStringList& names = female ? womensNames : mensNames;
    const QString first = dice_.oneOf(names);
    QString second = first;
    // Throws again until the two names differ, which needs at least two different names in the
    // list.
    while (second == first)
        second = dice_.oneOf(names);
    // Seven digits, so that with the 99 in front there are the nine that withCheckDigit reads. The
    // first person gets 0000001, hence the number 9900000010 and the phone 0900000001.
    const QString number = QString::number(++count_).rightJustified(7, u'0');
    return {firstSurname + u' ' + secondSurname, first + u' ' + second, withCheckDigit("99" + number),
            "090" + number, "persona" + QString::number(count_) + "@correo.example"};
}

SamplePeople::Person SamplePeople::adult(bool female)
{
    // Thrown in a statement of its own because the order in which arguments are evaluated is not
    // fixed, and the surnames would depend on the compiler.
    const QString first = dice_.oneOf(surnames);
    return person(female, first, dice_.oneOf(surnames));
}

// The campus, and the class of a tutor, are left to the caller. Births fall within 9,000 days,
// some 24 years, from the start of 1968.
void SamplePeople::describeTeacher(const Record& teacher)
{
    const Person he = adult(dice_.chance(60));
    teacher.set(profesor::cod_pro, he.cedula);
    teacher.set(profesor::nombres, he.surnames + u' ' + he.names);
    teacher.set(profesor::titulo, dice_.chance(75) ? "Lic." : "Mgs.");
    teacher.set(profesor::cargo, "DOCENTE");
    teacher.set(profesor::celular, he.phone);
    teacher.set(profesor::email, he.email);
    teacher.set(profesor::direcc, dice_.oneOf(streets));
    teacher.set(profesor::fec_nac, QDate{1968, 1, 1}.addDays(dice_.between(0, 9000)));
    teacher.set(profesor::fec_ing, QDate{dice_.between(2015, 2026), 9, 1});
    for (const TextField& place : {profesor::provincia, profesor::ciudad, profesor::canton})
        teacher.set(place, town);
}

void SamplePeople::describeHome(const Record& student)
{
    using namespace estno;
    for (const TextField& place : {lug_nac, provinc, ciudad, canton, dir_pro})
        student.set(place, town);
    student.set(parroquia, "EL VALLE");
    student.set(direcc1, dice_.oneOf(streets));
    student.set(dir_num, QString::number(dice_.between(100, 999)));
    student.set(direcc2, dice_.oneOf(streets));
    student.set(telefo1, "070000" + QString::number(dice_.between(100, 999)));
    // Must be set before the parents and the representative are described, as both depend on it.
    student.set(vivecon, dice_.chance(75) ? 1 : 2);
    student.set(sus2, 1);
}

// Adds the parent to the parents' table and writes the same data into the student's record.
void SamplePeople::describeParent(const Record& student, const ParentFields& fields, const Person& parent,
                                  const Table& parents)
{
    parents.append([&](const Record& listed) {
        // Each text is drawn once and written to both records, so that they cannot disagree.
        const auto set = [&](const TextField& ofStudent, const TextField& ofParent, const QString& text) {
            student.set(ofStudent, text);
            listed.set(ofParent, text);
        };
        set(fields.name, personas::apellidos, parent.surnames + u' ' + parent.names);
        set(fields.cedula, personas::cedula, parent.cedula);
        set(fields.nationality, personas::naciona, nationality);
        set(fields.profession, personas::profesion, dice_.oneOf(professions));
        set(fields.phone, personas::telefono, parent.phone);
        set(fields.schooling, personas::nivel_e, dice_.oneOf(schooling));
        set(fields.email, personas::email, parent.email);
    });
    student.set(fields.documentKind, 1);
    student.set(fields.civilState, student[estno::vivecon] == 1 ? 6 : 3);
}

void SamplePeople::describeStudent(const Record& student, int birthYear, const Table& parents)
{
    using namespace estno;
    // The father's first surname, then the mother's. The child bears both, and each parent gets a
    // second one of his own, which may happen to be the same.
    const std::array family{dice_.oneOf(surnames), dice_.oneOf(surnames)};
    const bool female = dice_.chance(50);
    const Person child = person(female, family[0], family[1]);
    student.set(apellid, child.surnames);
    student.set(nombres, child.names);
    student.set(sexo, female ? "F" : "M");
    student.set(ced_est, 1);
    student.set(cedula, child.cedula);
    student.set(ema_e, child.email);
    // At most 364 days are added, so the birthday stays within birthYear, leap year or not.
    student.set(fec_nac, QDate{birthYear, 1, 1}.addDays(dice_.between(0, 364)));
    student.set(naciona, nationality);
    student.set(etnia, dice_.oneOf(ethnicGroups));
    student.set(capacidad, dice_.chance(2) ? "Visual" : "No");
    describeHome(student);

    const Person father = person(false, family[0], dice_.oneOf(surnames));
    const Person mother = person(true, family[1], dice_.oneOf(surnames));
    describeParent(student, {n_padre, ced_pad, nac_pad, pro_pad, telefo_p, nivel_p, ema_p, ced_p, estado_p},
                   father, parents);
    describeParent(student, {n_madre, ced_mad, nac_mad, pro_mad, telefo_m, nivel_m, ema_m, ced_m, estado_m},
                   mother, parents);

    // The second throw is made only when vivecon is 1, so the father represents about 30 % of the
    // students (40 % of 75 %) and the mother the others.
    const bool byFather = student[vivecon] == 1 && dice_.chance(40);
    const Person& representative = byFather ? father : mother;
    student.set(parentesco, byFather ? 1 : 2);
    student.set(represe, representative.surnames + u' ' + representative.names);
    student.set(ced_r, 1);
    student.set(ced_repre, representative.cedula);
    student.set(tel_rep, representative.phone);
    student.set(email, representative.email);
}

} // namespace tavorin
