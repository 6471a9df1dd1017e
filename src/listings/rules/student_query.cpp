#include "listings/rules/student_query.h"

#include "core/rules/codes.h"
#include "core/rules/tables/students.h"

namespace tavorin {

using namespace estno;

QString enrolmentText(const Record& student)
{
    return student[matri] == u"S" ? "SI Matriculado" : "NO Matriculado";
}

QString withdrawalText(const Record& student)
{
    static const std::map<QString, QString> texts{{"S", "Retirado"},
                                                  {"C", "Retiro Carpeta"},
                                                  {"P", "Retiro Carpeta con Pase"},
                                                  {"M", "Retirado a Matutina"},
                                                  {"V", "Retirado a Vespertina"},
                                                  {"N", "Retirado a Nocturna"}};
    const auto text = texts.find(student[reti]);
    return text == texts.end() ? QString{} : text->second;
}

QString resultText(const Record& student)
{
    const Code<Result> result = student[ap_re];
    if (result == Result::Approved)
        return "APROBADO";
    if (result == Result::Failed)
        return "REPROBADO";
    if (result == Result::Withdrawn)
        return "RETIRADO";
    return student[matri] == u"S" ? "MATRICULADO" : "NO MATRICULADO";
}

} // namespace tavorin
