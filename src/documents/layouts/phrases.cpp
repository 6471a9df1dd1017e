/*
 * Holds the wording shared by certificates and records, as template text whose expressions adapt
 * it to the student.
 */
#include "documents/layouts/phrases.h"

namespace tavorin::paper {

QString gendered(const QString& masculine, const QString& feminine)
{
    // The feminine fills %1, so the arguments are swapped here. Any value but 'F', even an empty
    // one, gives the masculine. Neither form may contain an apostrophe, which would end the quoted
    // text.
    return QString{"{iif(sexo = 'F', '%1', '%2')}"}.arg(feminine, masculine);
}

QString agreeing(const QString& stem)
{
    return stem + gendered("o", "a");
}

QString theStudent()
{
    return gendered("el", "la") + " estudiante **{apellid} {nombres}**";
}

QString theIdentifiedStudent()
{
    return theStudent() + "{iif(empty(cedula), '', ', con documento de identidad n.º ' + cedula + ',')}";
}

QString theClass(const QString& specialty)
{
    return QString{"**{niv_()}**{iif(empty(espec) or empty(%1), '', ', especialidad ')}"
                   "**{iif(empty(espec), '', %1)}**, paralelo **{paral}**"}
        .arg(specialty);
}

Block formalWord(const QString& word)
{
    // Spaces the letters out: "SI" becomes "S I". Splitting on nothing also yields an empty piece
    // at each end, which SkipEmptyParts drops.
    return {space(2), Text{word.split(QString{}, Qt::SkipEmptyParts).join(u' ')}.bold().centered(), space(6)};
}

Block weCertify()
{
    return {
        paragraph(
            "El Rectorado y la Secretaría de **{it_nombre}{iif(empty(it_nombre1), '', ' ' + it_nombre1)}**, "
            "a petición de la parte interesada y a la vista de los archivos de la institución,"),
        formalWord("CERTIFICAN")};
}

Block closingFormula()
{
    return paragraph("Es cuanto podemos certificar en honor a la verdad. La parte interesada puede hacer de "
                     "este documento el uso que estime conveniente.");
}

Text inWords(const QString& grade)
{
    return Text{"{upper(NtoL(" + grade + "))}"}.scaled(0.85);
}

} // namespace tavorin::paper
