/*
 * Prints, saves as PDF and mails the report cards of one class, for two terms, the supplementary
 * exams and the final results. The boxes, the campus list and the student list share chosen_ and
 * cod_ext_au1_, and the grade records are selected by these. Filtering a class enables the print,
 * PDF and mail buttons. Each of these goes through prepare, which collects and narrows the records
 * and returns either a ready Print or nothing; the callers then print it or write it to a file.
 */
#include "documents/screens/report_cards.h"

#include "core/layouts/shipped.h"
#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/grade_records.h"
#include "core/rules/tables/staff.h"
#include "core/screens/documents.h"
#include "core/screens/mailing.h"
#include "core/screens/school_controls.h"
#include "documents/rules/report_cards.h"
#include "documents/screens/card_controls.h"
#include "documents/screens/subject_check.h"
#include "platform/base/files.h"

#include <QFileInfo>

namespace tavorin {
namespace {

// Student is the current row; Class is the chosen class, which the ticks of the list narrow
// further for the term cards.
enum class Whom { Student, Class };

// Its layout stands for all of them in how many cards go on a sheet.
constexpr CardChoice firstCard{CardGroup::FirstQuimestre};

QStringList layoutsOf(const std::vector<CardChoice>& cards)
{
    QStringList layouts;
    for (const CardChoice& card : cards)
        layouts << card.layout();
    return layouts;
}

class ReportCards {
public:
    // Runs after the members are set, so the class of the first student in the table replaces the
    // one taken from the run; without such a record the run's class stays.
    explicit ReportCards(Run& run) : run_{run} { takeClassOf(students_.table().first()); }

    void show()
    {
        // The caption is a function because listCampus changes both of its parts while the form is
        // open.
        Form form{run_.ui, "f_libreta", [this] { return captionLead_ + campusName_; }};
        form.onClose([this] { run_.context = chosen_; });
        form.show(
            Column{classChooser(),
                   Row{list_, Column{photoBox(run_, [this] { return students_[estno::num_mat]; }), stretch}},
                   Row{quimestreGroup(first_), quimestreGroup(second_),
                       yearGroup("Exámenes", supplementary_, {"Supletorio", "Remedial", "Gracia"}),
                       yearGroup("Final", final_, {"Resumen A", "Resumen B", "Resumen C"})},
                   Row{variantNotes(), stretch, cardsPerPage()}, Row{printerRow(run_, list_), stretch},
                   lastButtons()});
    }

private:
    Grid studentList()
    {
        using namespace estno;
        // The class follows the row: in a list of a whole course, moving from a student of
        // parallel A to one of B puts B in the box, and the next print takes its records from B.
        return cardStudentList(students_,
                               {column("Reti", reti), column("Ext", cod_ext), column("Num_mat", num_mat),
                                fullNameColumn("Apellidos / Nombres").width(52), column("Cur", curso),
                                column("Par", paral), column("Esp", estno::espec),
                                column("1Q", aprov1q).blankZero(), column("2Q", aprov2q).blankZero(),
                                column("Aprov.", aprov_q).blankZero(), column("Marca", marca).checkBox(1, 0)})
            .enabledIf([this] { return filtered_; })
            .onRowChange([this](const Record& student) { takeClassOf(student); });
    }

    Item classChooser()
    {
        return Row{box("Grado/ Curso:", {chosen_.cu_aux, estno::curso}),
                   box("Paralelo:", {chosen_.pa_aux, estno::paral}),
                   campusList(run_, "Exten.:", {cod_ext_au1_, estno::cod_ext})
                       .visibleRows(25)
                       .onPick([this](const ListRow& campus) { listCampus(campus.cells[1]); }),
                   cardButton(list_, "Filtrar", [this] { filter(); }).primary(),
                   stretch,
                   tutorBox(pro_guia_)};
    }

    // The actions keep a reference to card, so pass a member of this class and not a temporary.
    Item quimestreGroup(CardChoice& card)
    {
        return Group{quimestreTitle(card), quimestreOptions(card, CardVariant::D),
                     Matrix{{printButton(" 1x1", [&] { print(card, Whom::Student); }),
                             printButton("todos", [&] { print(card, Whom::Class); }), designButton(card)},
                            {printButton("PDF", [&] { savePdf(card); }),
                             printButton("eMail", [&] { mail(card); }), resetButton(card, CardVariant::B)}}};
    }

    Item yearGroup(const QString& title, CardChoice& card, const QStringList& options)
    {
        return Group{title, Column{Choice{card.donde}.numbered(options)}, stretch,
                     Matrix{{printButton("1x1", [&] { print(card, Whom::Student); }),
                             printButton("todo", [&] { print(card, Whom::Class); })},
                            {designButton(card), resetButton(card, CardVariant::C)}}};
    }

    static Item variantNotes()
    {
        return Row{label("A : hasta 10 materias").note(), "  ", label("B : de 11 hasta 14 materias").note(),
                   "  ", label("C : más de 15 materias").note()};
    }

    Item cardsPerPage()
    {
        return Row{"Libretas por hoja", Row{Choice{perPage_}.numbered({"1", "2"})},
                   cardButton(list_, "grabar", [this] { saveCardsPerPage(); })};
    }

    Item lastButtons()
    {
        const auto checkSubjects = [this] { certif_ver(run_, students_.current()); };
        return Row{cardButton(list_, "Ver todas las notas", checkSubjects).needsRow(students_),
                   cardButton(list_, "Imprimir Reverso de Libreta", [this] { back().print(); }),
                   cardButton(list_, "mod", [this] { back().design(); }), stretch, closeButton()};
    }

    // Disabled until filter has run once. The buttons for design and reset do not have this
    // condition.
    Button printButton(const QString& caption, Action action)
    {
        return cardButton(list_, caption, std::move(action)).enabledIf([this] { return filtered_; });
    }

    // Goes round prepare, so opening a layout neither writes term summaries nor asks for ticks;
    // the specialty is left blank.
    Button designButton(const CardChoice& card)
    {
        return cardButton(list_, "mod", [&] { cardPrint(card, recordsOf(Whom::Class), {}).design(); });
    }

    // The layout names are worked out while the form is built and copied into the action, because
    // the local list ends with this call.
    Button resetButton(const CardChoice& card, CardVariant lastVariant)
    {
        const QStringList layouts = layoutsOf(cardsOf(card.group, lastVariant));
        return cardButton(list_, "reset", [this, layouts] { resetPrinter(run_, layouts); });
    }

    Condition inChosenCampus() const { return estno::cod_ext == cod_ext_au1_; }
    Condition inChosenClass() const { return inClass(chosen_.cu_aux, chosen_.pa_aux) && inChosenCampus(); }

    // A list without rows gives no student; the class in the boxes then stays as typed.
    void takeClassOf(const Record& student)
    {
        if (!student)
            return;
        chosen_.cu_aux = student[estno::curso];
        chosen_.pa_aux = student[estno::paral];
    }

    // Lists the attending students of the campus across its classes. filtered_ is left alone, so
    // print buttons enabled earlier stay enabled.
    void listCampus(const QString& name)
    {
        captionLead_ = "Libretas: ";
        campusName_ = name;
        students_.setCondition(inChosenCampus() && enrolled() && attending());
    }

    void filter()
    {
        pro_guia_ = run_.open(tables::G_PROFESOR).first(inChosenClass())[profesor::nombres];
        students_.setCondition(inChosenClass() && enrolled() && listed(run_.settings));
        if (students_.empty()) {
            run_.ui.stop(noSuchClass(chosen_.cu_aux, chosen_.pa_aux), 2s);
            students_.setCondition(estno::curso == chosen_.cu_aux && enrolled());
        } else {
            tickAll(students_);
        }
        // Comes after the list has settled, because it depends on the student who is now current.
        nivel_aux_ = nivel_(run_.settings, students_.current());
        filtered_ = true;
    }

    // A layout that starts a new page for each card gives 1; otherwise two cards share a sheet.
    int savedPerPage(const CardChoice& card) const { return cardsStartNewPage(run_, card.layout()) ? 1 : 2; }

    void saveCardsPerPage()
    {
        // Saves the choice for the layouts of all the groups together, not for one card: 1 turns
        // the new page on, 2 turns it off.
        if (run_.ui.ask(QString{perPage_ == 1 ? "1 Libreta" : "2 Libretas"} + " por página\nGrabar ?"))
            setCardsStartNewPage(run_, layoutsOf(allCards(CardVariant::C)), perPage_ == 1);
    }

    // As it is now: another desktop may have calculated its averages or changed its address.
    Record currentStudent() const
    {
        const Record student = students_.current();
        if (student)
            student.reload();
        return student;
    }

    // Both cases stay within the chosen class and campus; the student number only narrows them.
    std::vector<Record> recordsOf(Whom whom) const
    {
        const Condition ofStudent = mates::num_mat == students_[estno::num_mat];
        return cardRecords(grades_, whom == Whom::Class ? inChosenClass() : ofStudent && inChosenClass());
    }

    // The cards per sheet come from the saved layout setting and not from perPage_, so choosing 2
    // without pressing grabar leaves the print at the saved number.
    StudentDocument document(const CardChoice& card, const QString& esp_aux) const
    {
        return {.context = {chosen_.cu_aux, chosen_.pa_aux, {}},
                .num_mat_aux = students_[estno::num_mat],
                .pro_guia = pro_guia_,
                .nivel_aux = nivel_aux_,
                .esp_aux = esp_aux,
                .cod_ext_au1 = cod_ext_au1_,
                .nom_ext_aux = campusName_,
                .donde = card.donde,
                .por_hoja = savedPerPage(card)};
    }

    Print cardPrint(const CardChoice& card, std::vector<Record> records, const QString& esp_aux) const
    {
        return document(card, esp_aux).print(run_, card.layout(), grades_, std::move(records));
    }

    // Runs over the rows of the student list instead of grade records; firstCard is there because
    // document needs a card for its layout fields.
    Print back() const { return document(firstCard, {}).print(run_, cardBackLayout, students_); }

    // Nothing, after saying why, when there is no card to print.
    std::optional<Print> prepare(const CardChoice& card, Whom whom) const
    {
        std::vector<Record> records = recordsOf(whom);
        if (records.empty()) {
            run_.ui.stop(noSuchClass(chosen_.cu_aux, chosen_.pa_aux));
            return std::nullopt;
        }
        // Must come before the narrowing below, so that the summary is written from the full
        // selection and not just from the ticked students.
        if (card.isSummary())
            writeQuimestreSummary(grades_, records, card.quimestre());

        // Copied now because keepForPrinting may remove this record from the vector.
        const Record firstSelected = records.front();
        const bool byTicks = whom == Whom::Class && card.isOfQuimestre();
        const Condition ticked = byTicks ? ofTickedStudent(students_.table()) : Condition{};
        if (!keepForPrinting(run_.ui, records, listed(run_.settings) && ticked))
            return std::nullopt;

        // The specialty of a term card comes from the first record that is really printed; that of
        // a yearly card comes from the first one selected, even if it was dropped. The copy also
        // stays readable once records has been moved into the Print.
        const Record first = card.isOfQuimestre() ? records.front() : firstSelected;
        // For the ticked cards of the first term, a blank specialty code is left unnamed and not
        // looked up.
        const bool unnamed = byTicks && card.quimestre() == Quimestre::First && first.isBlank(mates::espec);
        return cardPrint(card, std::move(records),
                         unnamed ? QString{} : specialtyOfCard(run_.open(tables::G_ESPEC), first));
    }

    // Adds the three averages of the current student and asks whether to go on if nothing is
    // entered. That one student stands for the class too, and is reloaded first so that averages
    // calculated elsewhere count.
    bool confirmAverages(Whom whom) const
    {
        const Record student = currentStudent();
        return (student[estno::aprov1q] + student[estno::aprov2q] + student[estno::aprov_q]).entered()
               || run_.ui.ask(QString{"Aun no ha calculado promedios continuar ?\n"}
                              + (whom == Whom::Class ? "\n" : "") + "ACADÉMICO\nCALCULO APROBADOS");
    }

    void print(const CardChoice& card, Whom whom) const
    {
        // The final cards alone need the averages, so the question is not asked for the terms or
        // the supplementary exams.
        if (card.group == CardGroup::Final && !confirmAverages(whom))
            return;
        if (const auto cards = prepare(card, whom))
            cards->print();
    }

    // Returns true only if the file was written. It always covers the current student alone,
    // whichever group the card is from.
    bool writePdf(const CardChoice& card) const
    {
        const auto prepared = prepare(card, Whom::Student);
        if (!prepared || !prepared->layoutExists())
            return false;
        const QString num_mat = students_[estno::num_mat];
        // The number becomes part of a file path, so a value that would not do as a plain name,
        // for example one with a slash, has to stop here before a folder is made.
        if (!files::isPlainName(num_mat)) {
            run_.ui.stop("El código del estudiante no sirve como nombre de archivo: " + num_mat);
            return false;
        }
        const QString path = run_.folder.path(cardPdfFile(num_mat));
        // The folder has to exist before toPdf writes into it.
        files::makeFolder(QFileInfo{path}.path());
        return prepared->toPdf(path);
    }

    void savePdf(const CardChoice& card) const
    {
        if (writePdf(card))
            run_.ui.prompt({.text = "Creado el archivo: " + cardPdfFile(students_[estno::num_mat])});
    }

    // Checks the cheap things first: the sender, then the address, read from a reloaded record so
    // that a recent change is used.
    void mail(const CardChoice& card) const
    {
        if (!checkSender(run_))
            return;
        const Record student = currentStudent();
        if (student[estno::email].isEmpty())
            return run_.ui.stop("dirección de email de destino no existe !!!");
        // The order matters: a refusal writes no file, and the connection is tested after the PDF
        // is made, so the file remains on disk if there is no connection.
        if (!run_.ui.ask("Seguro de enviar Libreta de Notas por eMail?") || !writePdf(card)
            || !checkConnection(run_))
            return;

        const Mail message = cardMail(run_, student, card.quimestre());
        // Reads the first attachment, so cardMail must return a message that has at least one.
        sendUserMail(run_, message, message.recipient + u'\n' + message.attachments.front() + u'\n',
                     {.text = "! Error, si su internet tiene proxi, ese el error\n\n"
                              "Ustde a cambiado nombre de cuenta o clave\nir a menú Utilitarios/Clave",
                      .icon = Icon::Stop});
    }

    Run& run_;
    Table grades_ = run_.open(tables::G_MATES);
    View students_ = run_.select(tables::G_ESTNO, inCampus(run_) && enrolled(), byName());
    // Built before the members below are initialised, so studentList may capture this in its
    // actions but must not read filtered_ or chosen_ itself.
    Grid list_ = studentList();
    bool filtered_ = false;

    QString captionLead_ = "Libretas desde 2do grado a 3ro de Bachillerato: ";
    QString campusName_ = run_.campus.nom_ext;
    QString cod_ext_au1_ = run_.campus.cod_ext;
    Context chosen_ = run_.context; // handed back as the screen closes, for the next entries
    QString pro_guia_;
    QString nivel_aux_;

    CardChoice first_{CardGroup::FirstQuimestre};
    CardChoice second_{CardGroup::SecondQuimestre};
    CardChoice supplementary_{CardGroup::Supplementary};
    CardChoice final_{CardGroup::Final};
    // Starts from the saved setting of firstCard; later changes stay here until saveCardsPerPage
    // stores them.
    int perPage_ = savedPerPage(firstCard);
};

} // namespace

void f_libreta(Run& run)
{
    // Comes before the screen is built, so that its members and first queries work with the
    // restored settings.
    run.restoreSettings();
    ReportCards{run}.show();
}

} // namespace tavorin
