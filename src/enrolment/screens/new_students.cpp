/*
 * Creates student records in three ways: typed in by hand, taken over from an applicant, or copied
 * from the student table of a primary school. The last two first let the user pick a row from a
 * list, then open a form on the result. Storing goes through one helper that turns an error into a
 * message and closes the form. Each way reports through nm_aux, which holds the code of the stored
 * student afterwards and is emptied when a store fails.
 */
#include "enrolment/screens/new_students.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/applicants.h"
#include "core/screens/school_controls.h"
#include "enrolment/rules/new_students.h"
#include "enrolment/screens/enrolment_controls.h"
#include "platform/services/drives.h"

#include <QFileInfo>
#include <QImageReader>

namespace tavorin {
namespace {

using namespace estno;

// Splits the code for display around its separator: 2010-0001 gives 2010 and 0001, and the dash at
// index 4 is drawn between the two boxes.
Item codeOnShow(const QString& caption, const QString& code)
{
    return Row{readOut(caption, code.left(4), 4).named("num_1"), "-",
               readOut("", code.mid(5), 4).named("num_2")};
}

// Here only the width of a photo is looked at.
Item photoAndName(Run& run, const QString& file)
{
    constexpr QSize size{130, 154};
    QImageReader photo{run.folder.path(file)};
    // Goes by the content of the file, so an image saved under the wrong extension can still be
    // measured.
    photo.setDecideFormatFromContent(true);
    // A missing or unreadable file has an invalid size, whose width is -1, so it gets the
    // placeholder just like a photo of another width.
    const QString shown = photo.size().width() == size.width() ? file : "iconos/none.JPG";
    // The name shown is that of the expected file, even while the placeholder stands in for it.
    return Column{picture(run.folder.path(shown), size).named("foto"),
                  readOut("", QFileInfo{file}.fileName(), 15).named("num")};
}

// Filled by designated initialisers, which must follow the order of these fields; a list that
// needs no shade leaves that one out.
struct PickList {
    QString name;
    QString caption;
    GridColumns columns;
    RecordColour shade;
    QString searchCaption;
    QString pickCaption;
};

// No record when the user leaves without picking one.
Record pickFrom(Ui& ui, View& rows, const PickList& design)
{
    Record picked;
    QString ap_aux;
    Form form{ui, design.name, design.caption, {.closeBox = false}};
    // Shared by the button and by activating a row; the record is taken before the form closes.
    const auto pick = [&] {
        picked = rows.current();
        form.close();
    };
    const Grid list =
        grid(rows, design.columns).rowShade(design.shade).onActivate([&](const Record&) { pick(); });
    const SearchButton search{design.searchCaption, [&] { rows.setOrder(byName()); }};
    form.show(Column{surnameSearch("Apellido", ap_aux, list, {search}), list,
                     Row{stretch, button(design.pickCaption, pick).needsRow(list).primary(), closeButton()}});
    return picked;
}

// The other table may hold a value that ours cannot.
Record readableDraft(Run& run, const Record& source)
{
    try {
        return draftOfPrimaryStudent(run, source);
    } catch (const Error& error) {
        run.ui.stop(source.table().path() + u'\n' + error.message());
        // An empty record tells f_alu_pri not to open the next form.
        return {};
    }
}

// A store that fails stores nothing: the user hears why, the form closes, and the enrolment screen
// opens with no code, since the one that it showed last would lead him to enrol that student again.
std::optional<Record> storeOrLeave(Ui& ui, QString& nm_aux, Form& form, const std::function<Record()>& store)
{
    // The callers have three results to tell apart: no value means that the store threw and the
    // form is closed, an empty record means that it was refused and the form stays open, and any
    // other record is the stored student.
    try {
        return store();
    } catch (const Error& error) {
        ui.stop("No se pudo grabar el estudiante\n" + error.message());
    }
    nm_aux.clear();
    form.close();
    return std::nullopt;
}

void f_alu_pri1(Run& run, QString& nm_aux, const Record& draft)
{
    // Set before anything is stored, so leaving without saving brings the enrolment screen up on
    // the old code.
    nm_aux = draft[num_mat];
    Form form{run.ui, "f_alu_pri1", "Alumno Nuevo", {.closeBox = false}};
    const auto store = [&](PrimaryCode code, const QString& refusal) {
        const std::optional<Record> student =
            storeOrLeave(run.ui, nm_aux, form, [&] { return addPrimaryStudent(run, draft, code); });
        // The helper has already told the user, emptied the code and closed the form.
        if (!student)
            return;
        // A refusal keeps the form open, so the user can still try the other button.
        if (!*student)
            return run.ui.stop(refusal);
        nm_aux = (*student)[num_mat];
        form.close();
    };
    // The reason for refusing the old code is worded here, while nm_aux still holds that code:
    // either there is none, or it is in use.
    const QString taken = nm_aux.isEmpty() ? "No tiene Código Antiguo" : "Ya existe el código: " + nm_aux;

    // The boxes write into the draft that both buttons store. The new code is worked out once for
    // display; the code that counts is read from the stored record.
    form.show(Column{
        codeOnShow("Código Nuevo", nextStudentCode(run)), box("Código Antiguo", {draft, num_mat}).readOnly(),
        box("Apellidos", {draft, apellid}), box("Nombres", {draft, nombres}), box("Sexo", {draft, sexo}),
        box("Curso", {draft, curso}).readOnly(),
        Row{stretch, button("Grabar Código Nuevo", [&] { store(PrimaryCode::New, noCodesLeft); }).primary(),
            button("Conservar Código Antiguo", [&] { store(PrimaryCode::Kept, taken); }),
            closeButton("NO grabar y Salir")}});
}

} // namespace

void f_alu_nuev(Run& run, QString& nm_aux, const Record& applicant)
{
    // Leaving without saving returns to the last student, not to the code that was on screen
    // before.
    nm_aux = lastStudentCode(run.open(tables::G_ESTNO), run.settings.firstYear());
    const QString code = nextStudentCode(run);
    // Names the photo file: by the applicant's number if there is an applicant, otherwise by the
    // code about to be given.
    const QString num = applicant ? QString::number(applicant[inscrip::num_ins]) : code;
    NewStudent newcomer{applicant[apellid], applicant[nombres],
                        !applicant || applicant[sexo] == u"M" ? "M" : "F", applicant};
    Form form{run.ui, "f_alu_nuev", "Alumno Nuevo", {.closeBox = false}};

    const auto store = [&] {
        const std::optional<Record> stored =
            storeOrLeave(run.ui, nm_aux, form, [&] { return addNewStudent(run, newcomer); });
        if (!stored)
            return;
        const Record& student = *stored;
        // No error occurred but there was no code to give, so the form stays open with what was
        // typed.
        if (!student)
            return run.ui.stop(noCodesLeft);
        // Comes before the photo is handed over, since the warning names the file by the new code.
        nm_aux = student[num_mat];
        // The student is already stored by now, so a photo that cannot be handed over leads to a
        // warning and not to a failure.
        if (applicant && !handOverPhoto(run.folder, applicant, student))
            run.ui.warn("Ya existe " + photoFile(nm_aux) + "\nLa foto de la inscripción queda en "
                        + photoFile(num));
        form.close();
    };
    const Choice sex{{newcomer.sexo, sexo}};
    const Group data{"", Row{codeOnShow("Num_mat", code), label("Código automático").note()},
                     box("Apellidos", {newcomer.apellid, apellid}),
                     box("Nombres", {newcomer.nombres, nombres}),
                     captioned("Sexo", Row{sex.option("Masculino", "M"), sex.option("Femenino", "F")})};
    form.show(Column{Row{data, photoAndName(run, photoFile(num))},
                     Row{stretch, button("Grabar y Salir", store).primary(), closeButton()}});
}

void f_alu_ins(Run& run, QString& nm_aux)
{
    View applicants = run.select(tables::G_INSCRIP, {}, {inscrip::num_ins});
    const Record applicant =
        pickFrom(run.ui, applicants,
                 {.name = "f_alu_ins",
                  .caption = "Inscripciones",
                  .columns = {column("Num_Ins", inscrip::num_ins), column("Apellidos", apellid),
                              column("Nombres", nombres), column(curso), column(paral), column(sexo),
                              column(fec_nac), column("Matri", matri)},
                  .shade = greyUnlessEnrolled,
                  .searchCaption = "→",
                  .pickCaption = "Matricular Alumno"});
    // Leaving the list without a pick changes nothing, and the enrolment screen opens again on the
    // same code.
    if (applicant)
        f_alu_nuev(run, nm_aux, applicant);
}

std::optional<View> openPrimarySchool(Run& run)
{
    const QString typed = run.settings[it::pri].trimmed();
    // The path is resolved for opening only; the messages show it as it was typed in the settings.
    const QFileInfo file{pathOnDrive(typed, run.folder.path(), run.configuration.drives)};
    // Also refuses a path that leads to a folder.
    if (!file.isFile()) {
        run.ui.stop("No existe archivo\n" + typed, 4s);
        return std::nullopt;
    }
    try {
        // The table is opened through its own folder: for D:/pri/alu.dbf the folder is D:/pri and
        // the name alu.dbf.
        const Table table = DataFolder{file.path()}.open(file.fileName());
        // These two fields are the test for a table of students; a table that lacks either is
        // refused.
        if (table.has(num_mat) && table.has(curso))
            return View{table, {}, byName()};
        run.ui.stop("No es una base de estudiantes\n" + typed);
    } catch (const Error& error) {
        run.ui.stop(error.message());
    }
    // Reached after a refusal and after an error alike, once the user has been told.
    return std::nullopt;
}

void f_alu_pri(Run& run, QString& nm_aux, View& primary)
{
    const Record picked = pickFrom(run.ui, primary,
                                   {.name = "f_alu_pri",
                                    .caption = "Ingresar estudiantes de otra base",
                                    .columns = {column("Num_mat", num_mat), column("Apellidos", apellid),
                                                column("Nombres", nombres), column("Grado", curso)},
                                    .searchCaption = "buscar",
                                    .pickCaption = "Seleccionar Alumno"});
    // The draft is empty when nothing was picked or the row could not be read; either way no form
    // opens and nm_aux stays as it was.
    if (const Record draft = picked ? readableDraft(run, picked) : Record{})
        f_alu_pri1(run, nm_aux, draft);
}

} // namespace tavorin
