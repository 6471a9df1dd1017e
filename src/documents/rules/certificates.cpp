/*
 * Helps certificates with wording and searching: it composes the class title, moves a list to a
 * matching surname, and selects and names initial-level records.
 */
#include "documents/rules/certificates.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"

namespace tavorin {

QString classTitle(const Settings& settings, const Record& student)
{
    return nivel_(settings, student).trimmed() + "  Paralelo " + student[estno::paral];
}

QString seekSurname(View& list, const QString& text)
{
    const QString surname = text.trimmed();
    if (surname.size() < 2 || list.seekPrefix(surname))
        return text;
    // An unmatched "PEREZ" goes on from "PER"; the shorter text replaces the typed one only when
    // the list then stands on a record.
    const QString beginning = seekLongestBeginning(list, surname.chopped(2));
    return list.current() ? beginning : text;
}

Condition inFinalReport()
{
    return inicial::subg != SubjectGroup::Composite && inicial::promocion != YesNoWord::No;
}

QString initialLevelName(const QString& course)
{
    if (course == u"I1")
        return "SUBNIVEL INICIAL 1";
    return course == u"I2" || course == u"P0" ? "SUBNIVEL INICIAL 2" : "PRIMERO DE BASICA";
}

} // namespace tavorin
