/*
 * Turns the student table into two kinds of list. For the first, listedStudents picks and sorts
 * the records, and rowsOf reads from each the fields it is given, which may come from
 * choosableFields or everyListedField. For the second, listOf copies the enrolled students into a
 * table in memory and marks repeated names as deleted there, so the student table itself stays as
 * it was.
 */
#include "listings/rules/student_lists.h"

#include "core/rules/institution.h"
#include "core/rules/tables/students.h"

#include <QRegularExpression>

namespace tavorin {

using namespace estno;

const std::vector<std::pair<QString, AnyField>>& choosableFields()
{
    static const std::vector<std::pair<QString, AnyField>> fields{
        {"01. Codigo (num_mat)", num_mat},
        {"02. Apelidos (apellid)", apellid},
        {"03. Nombres (nombres)", nombres},
        {"04. Curso (curso)", curso},
        {"05. Especialidad (espec)", espec},
        {"06. Paralelo (paral)", paral},
        {"07. Sexo (sexo)", sexo},
        {"08. Dirección (direcc1)", direcc1},
        {"09. Teléfono casa (telefo1)", telefo1},
        {"10. Teléfono trabajo (telefo2)", telefo2},
        {"11. Teléfono/Celular (telefo3)", telefo3},
        {"12. Representante (represe)", represe},
        {"13. Dirección (direcc2)", direcc2},
        {"14. Fecha Nacimiento (fec_na)", fec_nac},
        {"15. Lugar Nacimiento (lug_na)", lug_nac},
        {"16. Provincia (provinc)", provinc},
        {"17. Cédula (cedula)", cedula},
        {"18. Nacionalidad (naciona)", naciona},
        {"19. Plantel (plantel)", plantel},
        {"20. Fecha de Matricula", fec_mat},
        {"21. Tipo de Matricula", mat_ord},
        {"22. Parroquia", parroquia},
    };
    return fields;
}

Fields everyListedField(const Table& students)
{
    static const QStringList left{"esp", "pro_gra", "ap_re", "reti", "pro", "not_def", "veces", "matri"};
    Fields fields;
    for (const AnyField& field : students.fields()) {
        const QString name = field.title().toLower();
        // The first two tests match the start of a title, the list only a whole one: "pro" is left
        // out, while a title "provinc" stays.
        if (!name.startsWith("pri") && !name.startsWith("nota") && !left.contains(name))
            fields.push_back(field);
    }
    return fields;
}

std::vector<Record> listedStudents(const Table& students, const Settings& settings, const QString& cu_aux,
                                   const QString& pa_aux, bool withdrawnAsS)
{
    const bool withdrawnToo = settings[it::reti] == 1;
    const bool wholeSchool = cu_aux.isEmpty();
    const Condition chosen = [=](const Record& student) {
        if (student[matri] != Enrolment::Enrolled)
            return false;
        // The parallel must match exactly too, so an empty `pa_aux` finds only students whose
        // parallel is empty.
        if (!wholeSchool && (student[curso] != cu_aux || student[paral] != pa_aux))
            return false;
        if (withdrawnToo)
            return true;
        // With `withdrawnAsS` a student with another code, such as WithFolder, is still listed;
        // without it a blank `reti` is required.
        return withdrawnAsS ? student[reti] != Withdrawal::Withdrawn : student.isBlank(reti);
    };
    // In a class list course and parallel are the same for all, so only the names sort.
    const Order order = wholeSchool ? Order{curso, paral, apellid, nombres} : Order{apellid, nombres};
    return View{students, chosen, order}.records();
}

SheetRows rowsOf(const std::vector<Record>& students, const Fields& fields)
{
    SheetRows rows;
    for (const Record& student : students) {
        std::vector<Value> values;
        for (const AnyField& field : fields)
            values.push_back(student.value(field));
        rows.push_back(std::move(values));
    }
    return rows;
}

namespace representatives {

const TextField& fieldOf(Key key)
{
    return key == Key::Father ? n_padre : key == Key::Mother ? n_madre : estno::represe;
}

Fields fields()
{
    return {num_mat, apellid, nombres, estno::represe, n_padre, n_madre};
}

Table listOf(const Table& students, Key key, bool withoutDuplicates)
{
    const TextField& field = fieldOf(key);
    const Table list = Table::inMemory(fields(), "represe");
    for (const Record student : View{students, matri == Enrolment::Enrolled}) {
        list.append([&](const Record& row) {
            row.copyFrom(student);
            // Leading blanks would sort "  PEREZ" apart from "PEREZ", and the search for repeats
            // below would miss the pair.
            QString name = student[field];
            row.set(field, name.remove(QRegularExpression{"^ +"}));
        });
    }
    if (!withoutDuplicates)
        return list;
    QString last;
    // Sorting by the name puts equal ones side by side, so one comparison with the row before is
    // enough. Of three equal names the second and third go, because `last` is also set from a
    // deleted row.
    for (const Record row : View{list, {}, {field}}) {
        const QString name = row[field];
        if (name.isEmpty() || name == last)
            row.markDeleted();
        last = name;
    }
    return list;
}

} // namespace representatives
} // namespace tavorin
