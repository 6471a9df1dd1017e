/*
 * Builds the controls for sex and relationship and the course check that the applicant and student
 * forms share. The sex box and its options work on the same field of the record, and choosing an
 * option puts the focus in the box.
 */
#include "students/screens/person_controls.h"

#include "core/rules/tables/students.h"

namespace tavorin {

Item sexBox(Ui& ui, const Record& person, const QString& otherwise)
{
    const auto isKnown = [person] { return person[estno::sexo] == u"F" || person[estno::sexo] == u"M"; };
    const Box letter = box("Sexo :", {person, estno::sexo}).onLeave([&ui, person, isKnown] {
        if (!isKnown() && !person.isBlank(estno::sexo))
            ui.stop("Error en Sexo: " + person[estno::sexo], 2s);
    });
    // The options read through this binding, but `otherwise` is only shown: with a blank record
    // and "F" as `otherwise`, F appears chosen while the field stays blank until the user picks.
    const Binding shown{estno::sexo, [=] { return isKnown() ? person[estno::sexo] : otherwise; },
                        [person](const Value& sex) { person.setValue(estno::sexo, sex); }};
    const Choice sex = Choice{shown}.onChoose(letter.focusing());
    return Row{letter, sex.option("F:femenino", "F"), sex.option("M:masculino", "M")};
}

bool checkCourse(Ui& ui, const QString& code, QChar lowestDigit)
{
    if (code.isEmpty())
        return true;
    // Complaint and result differ: "B8" brings the message yet returns true, "X1" brings it and
    // returns false. The length is tested before code[1] is read.
    const bool isLevel = QStringView{u"IPBD"}.contains(code.front());
    if (!isLevel || code.size() < 2 || code[1] < lowestDigit || code[1] > u'7')
        complainOfCourse(ui, code);
    return isLevel;
}

void complainOfCourse(Ui& ui, const QString& code)
{
    ui.stop("Error en curso: " + code, 2s);
}

Item inTwoLines(const Items& six)
{
    // Needs at least three items, since the split is made at a fixed place.
    return Matrix{Items(six.begin(), six.begin() + 3), Items(six.begin() + 3, six.end())};
}

Item relationOptions(const Choice& parentesco)
{
    return captioned("Parentesco", inTwoLines(parentesco.numbered(
                                       {"Padre", "Madre", "Estudiante", "Otro", "Abuelo(a)", "Hermano(a)"})));
}

} // namespace tavorin
