/*
 * Builds the conditions and sort orders that pick students out of G_ESTNO. classList brings them
 * together: onClassList joins class, campus, enrolment and the withdrawal setting with &&, and
 * classOrder sorts the rows. Nothing is kept between calls, so each result follows from the
 * arguments and the run's settings.
 */
#include "core/rules/class_lists.h"

#include "core/rules/tables/students.h"

namespace tavorin {

Order byName()
{
    return {estno::apellid, estno::nombres};
}

Order classOrder(const Settings& settings)
{
    return settings.isYes(it::sexo) ? Order{estno::sexo, estno::apellid, estno::nombres} : byName();
}

Condition enrolled()
{
    return estno::matri == Enrolment::Enrolled;
}

Condition attending()
{
    return estno::reti == Code<Withdrawal>{};
}

Condition listed(const Settings& settings)
{
    // An empty Condition sets no limit, so onClassList can join it with && like the others.
    return settings[it::reti] == 1 ? Condition{} : attending();
}

Condition inCampus(const Run& run)
{
    return estno::cod_ext == run.campus.cod_ext;
}

Condition inClass(const QString& curso, const QString& paral)
{
    return estno::curso == curso && estno::paral == paral;
}

Condition onClassList(const Run& run, const QString& curso, const QString& paral)
{
    return inClass(curso, paral) && inCampus(run) && enrolled() && listed(run.settings);
}

View classList(Run& run, const QString& curso, const QString& paral)
{
    return run.select(tables::G_ESTNO, onClassList(run, curso, paral), classOrder(run.settings));
}

Condition inCourseOrClass(const QString& curso, const QString& paral)
{
    return paral.trimmed().isEmpty() ? estno::curso == curso : inClass(curso, paral);
}

QString seekLongestBeginning(View& list, const QString& text)
{
    // For "Morax" with a row "Mora", the first try fails, chop(1) leaves "Mora", and that is
    // returned.
    for (QString beginning = text.trimmed(); !beginning.isEmpty(); beginning.chop(1))
        if (list.seekPrefix(beginning))
            return beginning;
    return text;
}

QString noSuchClass(const QString& curso, const QString& paral)
{
    return "No existe curso / paralelo: " + curso + u' ' + paral;
}

} // namespace tavorin
