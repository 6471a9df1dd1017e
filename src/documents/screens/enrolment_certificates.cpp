/*
 * Shows the enrolled students in one list and prints their certificates, enrolment book sheets and
 * other documents from the buttons under it. A press takes one path: a page function builds a
 * Print from the current student, the texts kept by this screen and a layout name, and the button
 * either prints it or opens its design. The list, the chosen class and longDates_ are shared by
 * the groups, so an action in one can change what another prints. Choosing a class also sets the
 * title and specialty for the certificates, and its outcome enables or disables the class buttons.
 */
#include "core/layouts/shipped.h"
#include "core/photos.h"
#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "documents/rules/certificates.h"
#include "documents/rules/year_end_documents.h"
#include "documents/screens/certificates.h"
#include "documents/screens/word_certificate.h"
#include "enrolment/screens/student_sheet.h"
#include "platform/base/dates.h"
#include "platform/forms/look.h"
#include "students/rules/age.h"

#include <QFileInfo>

namespace tavorin {
namespace {

using namespace estno;

QString fileNameOf(const QString& layout)
{
    return QFileInfo{layoutFile(layout)}.fileName();
}

class EnrolmentCertificates {
public:
    explicit EnrolmentCertificates(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "cer_mat", "Varios Certificados"};
        // The handler reads chosen_ at closing time, so run_.context gets the class and parallel
        // as last typed, even if the list was never narrowed to them.
        form.onClose([this] { run_.context = chosen_; });
        form.show(Column{Row{classChooser(), stretch, search(), stretch, campusFilter()}, orders(),
                         Row{list_, studentPanel()}, Row{bookGroup(), certificateGroup(), attendanceGroup()},
                         Row{graduationGroup(), otherGroup()}, footer()});
    }

private:
    Grid studentList()
    {
        // longDates_ is read each time this runs for a cell, not when the grid is built, so the
        // column can follow the flag.
        const auto enrolledOn = [this](const Record& student) {
            return longDates_ ? longDate(student[fec_mat]) : student[fec_mat].toString(u"dd/MM/yyyy");
        };
        const auto shade = [](const Record& student) {
            return student.isBlank(reti) ? QColor{} : colours::setApart;
        };
        return grid(students_,
                    {column("Ext", cod_ext), column("Num_mat", num_mat),
                     fullNameColumn("Apellidos / Nombres").width(36), column("Curso", curso),
                     column("Espec", estno::espec), column("Paral", paral), column("Fec_Mat", 20, enrolledOn),
                     column("folio", folio).blankZero(), column("Reti", reti)})
            .rowShade(shade)
            .visibleRows(12);
    }

    Item studentPanel()
    {
        // this-> is needed: inside its own initialiser the plain name age would mean this local
        // and not the method.
        const auto age = [this] { return this->age(); };
        return Column{photoBox(run_, [this] { return students_[num_mat]; }), readOut("edad:", age, 5),
                      stretch};
    }

    Item classChooser()
    {
        return Row{
            box("Curso:", {chosen_.cu_aux, curso}).mask("!9"),
            box("Paralelo:", {chosen_.pa_aux, paral}).mask("!"),
            listButton("→", [this] { chooseClass(); }).primary().tip("Ver solo este curso y paralelo")};
    }

    Item search()
    {
        // Relisting by surname comes first: it lifts a class limit and gives seekSurname the
        // enrolled students in surname order. What that returns replaces the text in the box.
        const auto seek = [this] {
            list(enrolled(), {apellid});
            ap_aux_ = seekSurname(students_, ap_aux_);
        };
        return Row{box("apellido:", {ap_aux_, TextField{"ap_aux", 20, "!"}}).width(14).onEnter([this] {
                       ap_aux_.clear();
                   }),
                   button("busca", seek).onEnter(seek)};
    }

    Item campusFilter()
    {
        const auto narrow = [this](const ListRow&) {
            students_.setFilter(cod_ext == cod_ext_au1_);
            list_.focus();
        };
        return Row{campusList(run_, "Filtrar Ext", {cod_ext_au1_, cod_ext}).onPick(narrow),
                   listButton("quitar", [this] { students_.setFilter({}); })};
    }

    Item orders()
    {
        // caption and order are copied into the handler because it runs long after by() has
        // returned. Each press relists with enrolled() alone, so a class chosen before no longer
        // limits the list, while classFound_, titulo_ and esp1_ stay as that choice left them.
        const auto by = [this](const char* caption, const Order& order) {
            return listButton(caption, [=, this] { list(enrolled(), order); });
        };
        return Row{"Ordenar:",
                   by("Curso", byClassAndName()),
                   by("Num_mat", {num_mat}),
                   by("Nombre", byName()),
                   by("Folio", {folio}),
                   by("Fecha", {fec_mat}),
                   stretch};
    }

    void list(const Condition& students, const Order& order)
    {
        students_.setCondition(students);
        students_.setOrder(order);
    }

    // The condition is applied first, and the list then tells whether the class exists. When it is
    // empty, the early return keeps esp1_ and titulo_ from the last class found, and classFound_ =
    // false disables the class buttons. Otherwise both texts are taken from the current student of
    // the new list.
    void chooseClass()
    {
        longDates_ = false;
        list(enrolled() && inClass(chosen_.cu_aux, chosen_.pa_aux), byName());
        classFound_ = !students_.empty();
        if (students_.empty()) {
            run_.ui.prompt({.text = "No existe curso: " + chosen_.cu_aux + " paralelo: " + chosen_.pa_aux,
                            .icon = Icon::Stop,
                            .timeout = 3500ms});
            return list({}, byName());
        }
        esp1_ = specialtyDescription(run_, students_.current());
        titulo_ = classTitle(run_.settings, students_.current());
    }

    Item bookGroup()
    {
        const Choice sheet{bookSheet_};
        // Odd numbers are without photo and those above 2 are the lower sheet: 3 gives lower
        // without photo, 4 gives lower with photo. The option numbers below must keep this
        // pattern.
        const auto kind = [this] {
            return BookSheetKind{.lower = bookSheet_ > 2, .withPhoto = bookSheet_ % 2 == 0};
        };
        // typedIn runs after bookSheetValues so that the texts of this screen replace what that
        // call set in the same fields.
        const auto page = [=, this] {
            const Record student = students_.current();
            Certificate sheet = bookSheetValues(run_, student, kind());
            typedIn(sheet);
            return sheet.print(run_, kind().layout(), student).missingAs("formato");
        };
        return Group{
            "Libro de Matrícula",
            Matrix{{sheet.option("Superior", 1), sheet.option("Sup+foto", 2).enabledIf(showsPicture())},
                   {sheet.option("Inferior", 3), sheet.option("Inf+foto", 4).enabledIf(showsPicture())}},
            Row{classButton("Imprimir", [=, this] { printAndStay(page(), kind().withPhoto); }),
                modButton(page)},
            stretch, continuousRow([] { return "lib_mat5"; })};
    }

    Item certificateGroup()
    {
        const Choice photo{withPhoto_};
        // The layout name is put together from the choices at each press: format 2 with photo
        // gives "cer_mat2f", without it "cer_mat2".
        const auto page = [this] {
            return ofStudent("cer_mat" + QString::number(format_) + (withPhoto_ ? "f" : ""));
        };
        return Group{
            "Certificado de Matrícula",
            Row{Choice{format_}.numbered({"formato 1", "formato 2", "formato 3", "formato 4"})},
            Row{photo.option("Sin foto", false), photo.option("Con foto", true).enabledIf(showsPicture()),
                classButton("Imprimir", [=, this] { printAndStay(page(), withPhoto_); }), modButton(page)},
            stretch,
            Row{Choice{continuousForm_}.numbered({"Forma 1", "Forma 2"})},
            continuousRow([this] { return continuousForm_ == 1 ? "cer_mat5" : "cer_mat5f"; })};
    }

    Item attendanceGroup()
    {
        const Choice model{attendance_};
        const auto page = [this] { return ofStudent(attendance_); };
        return Group{"Cert. Matrícula y Asistencia", layoutOption(model, "cer_mat_asi"),
                     layoutOption(model, "cer_mat_asi2"), stretch,
                     Row{classButton("Imprimir", [=, this] { printAndMoveOn(page()); }), modButton(page)}};
    }

    Item graduationGroup()
    {
        // Makes the three cells for one document: print, design and the layout's file name. The
        // lambdas keep only the pointer to the layout name, which holds as long as line is called
        // with string literals.
        const auto line = [this](const char* caption, const char* layout) {
            const auto page = [=, this] { return ofStudent(layout); };
            return Items{classButton(caption, [=, this] { printAndMoveOn(page()); }), modButton(page),
                         label(fileNameOf(layout)).note()};
        };
        Items request = line("Solicitud Examen", "sol_exa");
        request.push_back(classButton("Apto Escritos de Grado", [this] { cer_mat1(); }));
        return Group{"Exámenes y grado", Matrix{request, line("Titulo en tramite", "tit_tra")}};
    }

    Item otherGroup()
    {
        const Choice model{other_};
        const auto page = [this] { return ofStudent(other_).missingAs("archivo"); };
        // "otro1" forces long dates and "otro4" short ones; the other two take the flag as an
        // earlier print left it. A successful print sets it back to short, a failed one leaves it
        // for the next try.
        const auto print = [=, this] {
            if (other_ == u"otro1" || other_ == u"otro4")
                longDates_ = other_ == u"otro1";
            if (page().longDates(longDates_).print())
                longDates_ = false;
        };
        return Group{"Otros Certificados",
                     Row{layoutOption(model, "otro1"), layoutOption(model, "otro2"),
                         layoutOption(model, "otro3"), model.option("Censo Estudiantil", "otro4")},
                     Row{listButton("Imprimir", print).needsRow(students_), modButton(page), stretch,
                         label("des_aux= especialidad").note(), label("anis= años (edad)").note()}};
    }

    Item footer()
    {
        return Row{"Impresora Predeterminada", readOut("", printerName(run_), 30).named("impresora"), stretch,
                   button("Word", [this] { openWordCertificate(run_, students_.current()); })
                       .needsRow(students_)
                       .tip("Certificado de matrícula y asistencia en el procesador de textos"),
                   closeButton()};
    }

    // The certificate that a student may sit the written exams of graduation, with its signatory.
    void cer_mat1()
    {
        longDates_ = true;
        QString layout = "apt_gra";
        const auto page = [&] { return ofStudent(layout).longDates(); };
        Form form{
            run_.ui, "cer_mat1", "Libro/Certificado de Matricula / Solicitud de Examen", {.closeBox = false}};
        const auto print = [&] {
            if (page().print())
                form.close();
        };
        form.show(
            Column{box("Titulo:", {unos_, TextField{"unos", 10}}),
                   box("Persona:", {doss_, TextField{"doss", 60}}).width(50),
                   box("Cargo:", {tres_, TextField{"tres", 100}}).width(50),
                   captioned("Formato:", Row{Choice{layout}.literal({"apt_gra", "apt_gra2", "apt_gra3"})}),
                   Row{button("Imprimir", print).primary(), button("mod", [&] { page().design(); }), stretch,
                       closeButton()}});
        // Reached once the form has closed, by printing or by the close button, so either way the
        // list goes on to the next student.
        moveOn();
    }

    Item continuousRow(const std::function<QString()>& layout)
    {
        const auto pages = [=, this] {
            return ofList(layout(), students_.records()).next(cant_aux_, students_.current());
        };
        // After a print the list moves on by one less than the count asked for: from row 0 with 20
        // it goes to row 19. The max keeps a count of 0 from moving it back a row.
        const auto print = [=, this] {
            if (printAndStay(pages()))
                students_.goToRow(students_.currentRow() + std::max(cant_aux_ - 1, 0));
        };
        // An empty optional is not equal to true, so continuous printing waits for a class that
        // was found. The class buttons test != false instead, which an empty optional passes: they
        // work before any choice and stop only after a failed one.
        return Row{listButton("Continuo", print).needsRow(students_).enabledIf([this] {
                       return classFound_ == true;
                   }),
                   box("siguientes", {cant_aux_, IntField{"cant_aux", 4}}), modButton(pages)};
    }

    Button listButton(const QString& caption, const Action& action)
    {
        return button(caption, list_.focusingAfter(action));
    }

    Button classButton(const QString& caption, const Action& action)
    {
        return listButton(caption, action).needsRow(students_).enabledIf([this] {
            return classFound_ != false;
        });
    }

    Button modButton(const std::function<Print()>& page)
    {
        return listButton("mod", [page] { page().design(); });
    }

    static Option layoutOption(const Choice& choice, const QString& layout)
    {
        return choice.option(fileNameOf(layout), layout);
    }

    // The placeholder counts too: only printing insists on the student's own photo.
    Predicate showsPicture() const
    {
        return [this] { return run_.folder.has(foto_(run_.folder, students_[num_mat])); };
    }

    QString age() const { return ageInYears(students_[fec_nac], run_.today(), 365.2_dec); }

    // What the user typed for every certificate.
    void typedIn(Certificate& certificate) const
    {
        certificate.titulo = titulo_;
        certificate.esp1 = esp1_;
        certificate.unos = unos_;
        certificate.doss = doss_;
        certificate.tres = tres_;
    }

    // Over what the student's record gives.
    Certificate certificate(const Record& student) const
    {
        // typedIn comes last, so the texts of this screen win over the record's. The age is worked
        // out with the same 365.2 as in age(), which keeps the printed age equal to the one on the
        // panel.
        Certificate certificate = Certificate::of(run_, student);
        certificate.anis = ageInYears(student[fec_nac], run_.today(), 365.2_dec);
        typedIn(certificate);
        return certificate;
    }

    // The continuous prints go down the list from the current student.
    Print ofList(const QString& layout, std::vector<Record> rows) const
    {
        return certificate(students_.current())
            .print(run_, layout, students_.table(), std::move(rows))
            .missingAs("formato");
    }

    Print ofStudent(const QString& layout) const
    {
        const Record student = students_.current();
        return certificate(student).print(run_, layout, student).missingAs("formato");
    }

    // Shared by printAndStay and printAndMoveOn. The flag goes up before the checks, so it stays
    // up when the layout or a needed photo is missing, and the caller decides whether to lower it.
    // False means that a check stopped the print or that print() itself returned false.
    bool printWithLongDates(Print print, bool needsPhoto = false)
    {
        longDates_ = true;
        if (!print.layoutExists())
            return false;
        if (needsPhoto && !hasPhoto(run_.folder, students_[num_mat])) {
            run_.ui.stop("No existe fotografía\n" + students_[apellid], 8s);
            return false;
        }
        return print.longDates().print();
    }

    bool printAndStay(const Print& print, bool needsPhoto = false)
    {
        // Lowers the flag only after success. printAndMoveOn leaves it up, and "otro2" and "otro3"
        // may then find it so.
        const bool printed = printWithLongDates(print, needsPhoto);
        longDates_ = !printed;
        return printed;
    }

    // So that the same button prints a class, one student after another.
    void printAndMoveOn(const Print& print)
    {
        if (printWithLongDates(print))
            moveOn();
    }

    void moveOn() { students_.goToRow(students_.currentRow() + 1); }

    Run& run_;
    // Members are built in the order of declaration: list_ calls studentList(), which reads
    // students_, and chosen_ reads its current record. So students_ must stay ahead of both.
    View students_ = run_.select(tables::G_ESTNO, enrolled(), byClassAndName());
    Grid list_ = studentList();
    // Starts on the first student's class; handed back as the screen closes, for the next entries.
    Context chosen_{students_[curso], students_[paral], run_.context.doc_aux};
    QString ap_aux_;
    QString cod_ext_au1_ = run_.open(tables::G_EXTEN).first()[cod_ext];
    std::optional<bool> classFound_; // by the last class choice, once there has been one
    QString titulo_;
    QString esp1_;
    bool longDates_ = false; // some prints leave them in force, for the list and for "otro2" and "otro3"

    int bookSheet_ = 1;
    int format_ = 1;
    bool withPhoto_ = false;
    int continuousForm_ = 1;
    int cant_aux_ = 1000;
    QString attendance_ = "cer_mat_asi";
    QString other_ = "otro1";

    // Texts for the signatory, edited only in cer_mat1 but put into the other certificates too by
    // typedIn; they last until the screen closes.
    QString unos_ = "xxxxx";
    QString doss_ = run_.settings[it::rector];
    QString tres_ = "RECTOR DEL " + run_.settings[it::nombre];
};

} // namespace

void cer_mat(Run& run)
{
    EnrolmentCertificates{run}.show();
}

} // namespace tavorin
