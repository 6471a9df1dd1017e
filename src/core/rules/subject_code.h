#pragma once

#include <QString>

// A subject's code is its course, its specialty letter or a blank, and two digits: "B1 05". A
// component adds a letter and a digit to the code of its composite subject: "B1 05A2".
namespace tavorin {

// The three characters with which the subjects of a course and specialty begin, blank included.
QString specialtySymbol(const QString& curso, const QString& espec);
QString specialtyOfSymbol(const QString& simbolo); // its third character as it stands, blank included

QString courseOfSubject(const QString& cod_mat);
QString specialtyOfSubject(const QString& cod_mat); // empty below bachillerato
QString symbolOfSubject(const QString& cod_mat);    // as specialtySymbol gives it
int numberOfSubject(const QString& cod_mat);

bool isComponentCode(const QString& cod_mat);
QString compositeOf(const QString& cod_mat); // any other subject's code stays as it is

// What the catalogue and the teaching assignments hold as `curso`: "IN.1", "8vo.", "1.B." or "?".
QString courseLabel(const QString& cod_mat);

} // namespace tavorin
