#include "core/rules/subject_code.h"

#include "core/rules/course.h"

namespace tavorin {

QString specialtySymbol(const QString& curso, const QString& espec)
{
    return curso.leftJustified(2) + espec.leftJustified(1);
}

QString specialtyOfSymbol(const QString& simbolo)
{
    return simbolo.mid(2, 1);
}

QString courseOfSubject(const QString& cod_mat)
{
    return cod_mat.left(2);
}

QString specialtyOfSubject(const QString& cod_mat)
{
    return cod_mat.mid(2, 1).trimmed();
}

QString symbolOfSubject(const QString& cod_mat)
{
    return cod_mat.leftJustified(3, u' ', true);
}

int numberOfSubject(const QString& cod_mat)
{
    return cod_mat.mid(3, 2).toInt();
}

bool isComponentCode(const QString& cod_mat)
{
    return !cod_mat.mid(5).trimmed().isEmpty();
}

QString compositeOf(const QString& cod_mat)
{
    return cod_mat.left(5);
}

QString courseLabel(const QString& cod_mat)
{
    static const QStringList labels{"IN.1", "IN.2", "1er.", "2do.", "3er.", "4to.", "5to.", "6to.",
                                    "7mo.", "8vo.", "9no.", "10mo", "1.B.", "2.B.", "3.B."};
    const QString course = courseOfSubject(cod_mat);
    return labels.value(allCourses().indexOf(course == u"P0" ? "I2" : course), "?");
}

} // namespace tavorin
