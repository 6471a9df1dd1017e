#pragma once

#include "core/layouts/templates.h"

// The turns of phrase that the certificates share. Each reads the student's fields from the row.
namespace tavorin::paper {

QString gendered(const QString& masculine, const QString& feminine);
QString agreeing(const QString& stem); // "matriculad" gives "matriculado" or "matriculada"

QString theStudent();           // "la estudiante **PÉREZ MORA ANA**"
QString theIdentifiedStudent(); // and the identity number, where there is one
// "**Primer Curso de Bachillerato**, especialidad **CIENCIAS**, paralelo **A**"
QString theClass(const QString& specialty = "esp.descrip");

Block formalWord(const QString& word); // alone on its line, with its letters spaced
Block weCertify();
Block closingFormula();

Text inWords(const QString& grade);

} // namespace tavorin::paper
