/*
 * Finds the enrolled students of a class and their photo files, and lays out the sheet of data for
 * their ID cards. Photos are looked up by student code in the data folder's "fotos", and a code is
 * used in a path only after isSafePathPart accepts it. Students without a photo stay in the sheet.
 */
#include "maintenance/rules/photo_copy.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"

#include <QRegularExpression>

namespace tavorin {

// Blanks, dots and slashes are refused, and so is an empty text, because at least one character is
// needed.
bool isSafePathPart(const QString& text)
{
    static const QRegularExpression safe{R"(\A[\p{L}\p{N}-]+\z)"};
    return safe.match(text).hasMatch();
}

QString classFolderName(const QString& course, const QString& parallel)
{
    return course.trimmed() + parallel.trimmed();
}

View photoClass(Run& run, const QString& course, const QString& parallel)
{
    return run.select(tables::G_ESTNO,
                      estno::matri == Enrolment::Enrolled && inCourseOrClass(course, parallel),
                      {estno::num_mat});
}

std::optional<QString> photoFile(const Run& run, const QString& num_mat)
{
    const QString relative = "fotos/" + num_mat + ".jpg";
    if (!isSafePathPart(num_mat) || !run.folder.has(relative))
        return std::nullopt;
    return run.folder.path(relative);
}

// Rows 1 and 2 hold the title and the headings. Unlike photoClass, a blank parallel does not widen
// the choice to the whole course.
Workbook idCardSheet(Run& run, const QString& course, const QString& parallel)
{
    Workbook book;
    book.at("A1:F1").merged().set("Datos para CARNETIZACION").centred().bold().font("Arial").size(12);
    book.at("1:2").height(15);
    book.at("A2")
        .across({"NUMERO", "NOMBRES COMPLETOS DEL ESTUDIANTES", "INSTITUCION EDUCATIVA", "NOMBRE DISTRITO",
                 "Nivel de Educación", "FOTOGRAFIA"})
        .bold();
    for (const auto& [column, width] :
         {std::pair{"A", 8}, {"B", 40}, {"C", 45}, {"D", 40}, {"E", 40}, {"F", 15}})
        book.at(QString{column} + ':' + column).width(width);

    const QString institution = run.settings[it::nombre].trimmed();
    const QString district = run.settings[it::distrit].trimmed();
    int row = 3;
    for (const Record student :
         run.select(tables::G_ESTNO,
                    estno::matri == Enrolment::Enrolled && estno::curso == course && estno::paral == parallel,
                    {estno::num_mat})) {
        const QString code = student[estno::num_mat];
        // Fills columns A to E. The running number is the row less 2, so the first student, in row
        // 3, gets 1.
        book.at(row, 1).across({row - 2, student[estno::apellid] + u' ' + student[estno::nombres],
                                institution, district, nivel_(run.settings, student).trimmed()});
        // The code goes in column G, beyond the headed columns, because F is kept for the picture.
        book.at(row, 7).set(code);
        if (const auto photo = photoFile(run, code)) {
            book.at(row, 6).picture(*photo, code);
            // Only rows with a picture are made taller.
            book.at(QString::number(row) + ':' + QString::number(row)).height(80);
        }
        ++row;
    }
    return book;
}

} // namespace tavorin
