/*
 * Holds the catalogue of the secretariat's lists and supplies their rows, headings and ages. A
 * list number leads through listKind to a layout and to the kind of records it prints. The
 * selections return views of students, and ageTable copies students into a table in memory with
 * their ages added, leaving the student records as they were.
 */
#include "listings/rules/secretariat_lists.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"

namespace tavorin {

const std::vector<ListKind>& secretariatLists()
{
    using enum ListRecords;
    // Each entry must stand at position number - 1, because listKind looks it up by position and
    // never compares `number`. The vector is static, so references to its entries stay valid. An
    // entry without a fourth value prints the class list; number 21 names `Class` only to reach
    // the flag after it.
    static const std::vector<ListKind> kinds{{1, "Alumnos Matriculados (1)", "alu_mat"},
                                             {2, "Alumnos Matriculados (2)", "alu_mat1"},
                                             {3, "para Faltas (1)", "alu_faltas1"},
                                             {4, "para Faltas (2)", "alu_faltas"},
                                             {5, "con Cedula", "s_cedula"},
                                             {6, "para Profesores", "alu_prof"},
                                             {7, "para SecretarÍa", "secretar"},
                                             {8, "para Atrasos", "alu_atraso"},
                                             {9, "con Representante", "secret_2"},
                                             {10, "para Firmas", "alu_firma"},
                                             {11, "Padrón Electoral", "padron_e"},
                                             {12, "para Conducta", "reg_conducta"},
                                             {13, "Resgistro Nota Exámen", "registro_e"},
                                             {14, "Registro Notas Parciales", "registro"},
                                             {15, "Hoja Horizontal", "hoja_H"},
                                             {16, "para Escritos de Grado", "esc_grado1"},
                                             {17, "Con Edades", "edades", Ages, true},
                                             {18, "Observaciones", "observa"},
                                             {19, "2da. parte (A)", "alu_faltas2"},
                                             {20, "Edad, mayores a:", "edades2", AgesOver, true},
                                             {21, "Nombre, Fec_nac, Ced,  ...", "fec_nac", Class, true},
                                             {22, "Listado General", {}, General, true},
                                             {23, "2da. parte (B)", "alu_faltas3"},
                                             {24, "Otro", "alu_otro"},
                                             {25, "2da. parte (C)", "alu_faltas4"}};
    return kinds;
}

const ListKind& listKind(int number)
{
    // Number 20 reads index 19, the entry with layout "edades2". The cast turns 0 into a huge
    // index, so `at` throws for it just as it does for 26.
    return secretariatLists().at(static_cast<std::size_t>(number - 1));
}

QString layoutOf(const ListKind& kind, const Settings& settings)
{
    // The comparison is exact, so "registro_e" is not affected by the setting.
    if (kind.layout == "registro" && settings.isYes(it::comp))
        return "registro1";
    return kind.layout;
}

View secretariatList(Run& run, const QString& curso, const QString& paral)
{
    return classList(run, curso, paral);
}

View ministryList(Run& run, const QString& curso, const QString& paral)
{
    return run.select(tables::G_ESTNO, enrolled() && inClass(curso, paral), classOrder(run.settings));
}

ListHeadings headingsOf(Run& run, const Record& student)
{
    // Specialties are keyed by the course followed by the specialty letter, so the letter alone
    // would not find one. When there is no match the record tests false and the fallbacks below
    // apply.
    const Record specialty =
        run.open(tables::G_ESPEC).first(espec::simbolo == student[estno::curso] + student[estno::espec]);
    return {nivel_(run.settings, student).trimmed() + " paralelo \"" + student[estno::paral] + '"',
            specialty ? specialty[espec::descrip] : student[estno::espec],
            specialty ? specialty[espec::detalle] : QString{"-"}};
}

std::optional<Decimal> ageAt(QDate birth, QDate at, Decimal daysInYear)
{
    if (!birth.isValid() || !at.isValid())
        return std::nullopt;
    // Rounding comes before the range test, so 99.9996 becomes 100.000 and gives no age, which
    // keeps the result within the three whole digits and decimals of its field. A birth after `at`
    // gives a negative age and is dropped as well.
    const Decimal age = (Decimal{birth.daysTo(at)} / daysInYear).rounded(3);
    if (age >= Decimal{100} || age < Decimal{})
        return std::nullopt;
    return age;
}

QString ageText(std::optional<Decimal> age)
{
    // The padding makes text order agree with numeric order: " 9.500" sorts before "17.999".
    return age ? age->toString(3).rightJustified(6) : QString{};
}

Table ageTable(const std::vector<Record>& students, QDate at, Decimal daysInYear, std::optional<int> minimum)
{
    using namespace estno;
    // `estno::espec` stays qualified because `espec` is also the namespace of the specialty
    // fields. The list is kept apart from `fields` since only these columns are copied from the
    // student; the two age columns are worked out here.
    const Fields copied{num_mat, apellid, nombres, curso, estno::espec, paral,
                        cedula,  sexo,    fec_nac, veces, reti,         matri};
    Fields fields = copied;
    fields.push_back(edades::anos);
    fields.push_back(edades::anis);
    const Table table = Table::inMemory(fields, "edades");
    for (const Record& student : students) {
        const std::optional<Decimal> age = ageAt(student[fec_nac], at, daysInYear);
        // With a minimum, a student without an age is left out; without one he is kept with blank
        // text. The limit is inclusive. For 6574 days, the usual length of 18 years, dividing by
        // 365.20 gives 18.001 and passes a minimum of 18, while 365.2421 gives 17.999 and does
        // not.
        if (minimum && (!age || *age < Decimal{*minimum}))
            continue;
        table.append([&](const Record& row) {
            row.copyFrom(student, copied);
            if (age)
                row.set(edades::anos, *age);
            row.set(edades::anis, ageText(age));
        });
    }
    return table;
}

View wholeSchoolList(Run& run)
{
    // Excludes just the one code, so students with another mark in `reti` remain.
    return run.select(tables::G_ESTNO, enrolled() && estno::reti != Withdrawal::Withdrawn,
                      {estno::curso, estno::paral, estno::apellid, estno::nombres});
}

} // namespace tavorin
