/*
 * Shows the student's sheet, either for plain editing or to confirm an enrolment, and prepares his
 * page of the enrolment book. One class serves both uses: `enrolling_` decides whether the print
 * button works, whether leaving asks first and whether the enrolment date is filled in and
 * cleared. Confirming runs in a fixed order of checks, folio, preview, fees and family, and a step
 * that fails ends it there. The pages edit the record through `sheet_`, which reports what could
 * not be saved.
 */
#include "enrolment/screens/student_sheet.h"

#include "core/photos.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/documents.h"
#include "enrolment/rules/new_students.h"
#include "enrolment/rules/placement.h"
#include "enrolment/rules/student_sheet.h"
#include "enrolment/screens/sheet_pages.h"
#include "students/rules/family.h"

namespace tavorin {
namespace {

using namespace estno;

// A specialty that the table does not know is shown by its bare letter.
QString specialtyText(Run& run, const Record& student)
{
    const Record specialty = specialtyOf(run.open(tables::G_ESPEC), student);
    return specialty ? specialty[tavorin::espec::descrip] : student[estno::espec];
}

class StudentSheet {
public:
    StudentSheet(Run& run, const Record& student, FolioChoice chosen, bool enrolling)
        : run_{run}, student_{student}, folio_{chosen}, enrolling_{enrolling}
    {}

    // Whether the enrolment was confirmed.
    bool show()
    {
        // Only a blank date is filled in, so one already stored survives. leave() clears it again
        // for a student who did not get enrolled.
        if (enrolling_ && student_.isBlank(fec_mat))
            student_.set(fec_mat, run_.today());
        // The form's own escape and close box are switched off, so that Escape and "Salir" both go
        // through leave() and neither can skip its question or the clearing of the date.
        form_.onKey(Qt::Key_Escape, [this] { leave(); });
        form_.show(Column{
            head(),
            Tabs{{"Datos del Estudiante", personalPage(run_, sheet_, livesWith_)},
                 {"Padres y Representante",
                  Column{parentsGroups(run_, sheet_), Row{representativeGroup(run_, sheet_), printBlock()}}}},
            Row{label("Para que la matricula quede confirmada, debe imprimir el documento")
                    .alert()
                    .shown(enrolling_),
                stretch, button("Salir", [this] { leave(); })}});
        return confirmed_;
    }

private:
    Item head()
    {
        const auto shown = [this](const QString& caption, const AnyField& field) {
            return box(caption, {student_, field}).readOnly();
        };
        // A function rather than a value, because the birth date can be edited on the page below.
        // Specialty and photo path are worked out once, when the head is built.
        const auto anis1 = [this] { return Diferencia_AMD(student_[fec_nac], run_.today()); };
        const QString esp1 = enrolling_ ? specialtyText(run_, student_) : "";
        const QString photo = run_.folder.path(foto_(run_.folder, student_[num_mat]));
        return Row{Column{Row{shown("Num_mat:", num_mat), shown("Apellidos:", apellid).wide(),
                              shown("Nombres:", nombres).wide()},
                          Row{box("FOLIO:", {folio_.fol_aux, folio}).readOnly(), shown("sexo:", sexo),
                              shown("curso:", curso), shown("paral:", paral), shown("espec:", estno::espec),
                              readOut("", esp1, 16).wide().named("esp1"), readOut("edad:", anis1, 28)}},
                   picture(photo, {54, 64}).named("foto")};
    }

    Item printBlock()
    {
        // Both choices write into `kind_`, which the buttons read when pressed, so the last choice
        // made is the one tested, previewed or designed.
        const Choice lower{kind_.lower};
        const Choice photo{kind_.withPhoto};
        const auto reset = [this] { resetPrinter(run_, {"lib_mat1", "lib_mat2", "lib_mat3", "lib_mat4"}); };
        return Group{"Impresión",
                     Matrix{{lower.option("Parte Superior", false), lower.option("Parte Inferior", true)},
                            {photo.option("Sin Foto", false), photo.option("Con Foto", true)}},
                     Row{button("Matricular Imprimir", [this] { confirm(); }).primary().enabled(enrolling_),
                         readOut(
                             "", [this] { return printerName(run_); }, 16)
                             .wide()
                             .named("impresora")},
                     Row{button("Seleccionar Impresora Predeterminada", [this] { choosePrinter(run_); }),
                         button("set print", reset),
                         button("mod", [this] { bookSheet(run_, student_, kind_).design(); })}};
    }

    // Tested before the folio is taken, so that a refusal uses none up.
    bool readyToPrint()
    {
        // What the record lacks would reach the book and, from there, the parents whom other
        // students share.
        if (const std::optional<SheetRecord::Refusal> refusal = sheet_.refusal()) {
            run_.ui.stop(QString{"No se pudieron grabar en %1 los datos del estudiante: %2.\n"
                                 "Vuelva a escribirlos; mientras tanto la matrícula no se confirma."}
                             .arg(refusal->table, refusal->reason));
            return false;
        }
        // The options run from 1 to 4, so 0 means that none was chosen. The focus goes to the
        // group to be filled in.
        if (student_[vivecon] == 0) {
            run_.ui.stop("Vive Con ?", 1500ms);
            livesWith_.focus();
            return false;
        }
        // A missing photo stops only the layouts that print one; the user can still go on with
        // "Sin Foto".
        if (kind_.withPhoto && !run_.folder.has(photoFile(student_[num_mat]))) {
            run_.ui.stop("No existe fotografía\n" + student_[apellid], 8s);
            return false;
        }
        // Looks for the layout of the half and photo chosen at this moment, so that a missing one
        // is noticed while no folio has been taken.
        return bookSheet(run_, student_, kind_).layoutExists();
    }

    void confirm()
    {
        if (!readyToPrint())
            return;

        // A layout that turns out faulty leaves the sheet open with its folio already taken.
        folioTaken_ = folioTaken_ || assignFolio(run_, student_, folio_);
        if (!folioTaken_)
            return run_.ui.stop(folioTooHigh);
        // The head shows `folio_`, so it is brought into line with the folio that the record now
        // holds.
        folio_.fol_aux = student_[folio];
        if (!bookSheet(run_, student_, kind_).preview())
            return;

        // Reached only after a successful preview, so a failed one stores neither fees nor family
        // and leaves the enrolment unconfirmed.
        storeFees(run_, student_);
        storeFamily(run_.open(tables::G_PADRES), student_);
        confirmed_ = true;
        form_.close();
    }

    // Answering no keeps the sheet open. Otherwise the date goes blank unless the student is
    // already enrolled, whether show() filled it in or the user typed it. Plain editing asks
    // nothing and keeps the date.
    void leave()
    {
        if (enrolling_ && !run_.ui.ask("Desea abandonar matricula ?"))
            return;
        form_.close();
        if (enrolling_ && student_[matri] != Enrolment::Enrolled)
            student_.set(fec_mat, {});
    }

    Run& run_;
    Record student_;
    FolioChoice folio_;
    bool enrolling_;
    BookSheetKind kind_;
    // Stays true after a failed preview, so that pressing the button again skips assignFolio() and
    // goes on with the same folio instead of taking another.
    bool folioTaken_ = false;
    bool confirmed_ = false;

    // Tells the user of a refusal when it happens; readyToPrint() asks for it again, so that it
    // also holds up the confirmation. The sheet must be declared after `student_`, on which it is
    // built, and before `livesWith_`, which is built on it.
    SheetRecord sheet_{student_, [this](const SheetRecord::Refusal& refusal) {
                           run_.ui.stop(
                               QString{"No se pueden guardar los cambios en %1: %2.\n"
                                       "Cada dato que no se pueda guardar volverá a mostrar lo guardado."}
                                   .arg(refusal.table, refusal.reason));
                       }};
    LivesWith livesWith_{sheet_};
    Form form_{
        run_.ui, "f_am_cr2", "Matrículas " + run_.settings[it::anolec], {.escape = false, .closeBox = false}};
};

} // namespace

// The reload comes first because the folio handed to the sheet is read from the record. The answer
// of show() is dropped, as nothing can be confirmed while the print button is disabled.
void f_am_cr2(Run& run, const Record& student)
{
    student.reload();
    StudentSheet{run, student, {student[folio]}, false}.show();
}

bool confirmEnrolment(Run& run, const Record& student, FolioChoice chosen)
{
    return StudentSheet{run, student, chosen, true}.show();
}

// The lower half adds 2 and the photo adds 1: upper half with photo gives 1 + 0 + 1, "lib_mat2",
// and lower half with photo gives 1 + 2 + 1, "lib_mat4".
QString BookSheetKind::layout() const
{
    return "lib_mat" + QString::number(1 + (lower ? 2 : 0) + (withPhoto ? 1 : 0));
}

// Starts from the general certificate values and adds those of the book. `p_s_i` and `donde` turn
// the kind into numbers: a lower half without photo gives 2 and 1.
Certificate bookSheetValues(Run& run, const Record& student, BookSheetKind kind)
{
    Certificate sheet = Certificate::of(run, student);
    sheet.esp1 = specialtyText(run, student);
    sheet.anis = ageInYears(student[fec_nac], run.today());
    sheet.anis1 = Diferencia_AMD(student[fec_nac], run.today());
    sheet.nom_ext_au1 = sheet.nom_ext_aux;
    sheet.p_s_i = kind.lower ? 2 : 1;
    sheet.donde = kind.withPhoto ? 2 : 1;
    return sheet;
}

Print bookSheet(Run& run, const Record& student, BookSheetKind kind)
{
    return bookSheetValues(run, student, kind).print(run, kind.layout(), student);
}

} // namespace tavorin
