#pragma once

#include "core/rules/grade.h"
#include "platform/tables/record.h"

// The procedures that screens, batches and layouts share. NtoL is in number_words.h; those that look
// at a picture or speak to the user are in core/photos.h and core/warnings.h.
namespace tavorin {

class Settings;

// A course's name as its setting holds it, trailing blanks included. Any code but I1 to D3 gives "error ".
QString niv_(const Settings& settings, const QString& course);    // the long name
QString nivel_(const Settings& settings, const Record& student);  // that of the student's course
QString niv_c(const Settings& settings, const QString& course);   // "8vo."
QString nivel_c(const Settings& settings, const QString& course); // "8vo. Grado", "1er. Curso"

int c_val(const QString& letter); // A to E are 10 to 6, and anything else is 1
QString c_CHR(Decimal points);    // and back; anything else is " "

// The texts of the scales. What no level takes gives " ", but equi_ini gives the code back.
QString comp_(const Settings& settings, const QString& letter);   // a behaviour letter's meaning
QString compor_(const Settings& settings, const QString& letter); // and its description
QString cuali(const Settings& settings, Grade grade);             // the qualitative abbreviation
QString equivale(const Settings& settings, Grade grade);          // and its description
QString club_(const Settings& settings, Grade grade);             // the school-project letter
QString club_1(const Settings& settings, Grade grade);            // its meaning
QString club_2(const Settings& settings, Grade grade);            // and its description
QString equi_ini(const Settings& settings, const QString& code);  // an initial-level code's name

// The dates may come in either order. An empty one gives no text, and 0.
QString Diferencia_AMD(QDate a, QDate b); // "9 años, 11 meses y 26 días"
int Diferencia_Anio(QDate a, QDate b);
int Diferencia_mes(QDate a, QDate b); // beyond the whole years
int DiasDelMes(QDate date);

// Whether the tenth character is the check digit of the first nine. A sum of 0 has none.
bool cedula_si(const QString& number);
int cedulaSum(const QString& number);

bool ValidarCuentaEmail(const QString& address);

Decimal Truncar(Decimal number, int decimals);

} // namespace tavorin
