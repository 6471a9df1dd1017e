/*
 * Shows two forms that print lists of one class: the secretariat's lists, chosen by number, and
 * the ministry's list of the enrolled. In the first, the number picks a ListKind, whose records
 * decide how the students are prepared and whose layout is used unless another is passed in.
 * Printing and designing share one report builder, so that both see the same headings and
 * variables. The students are queried anew at each press, with the class then in the boxes.
 */
#include "listings/screens/class_lists.h"

#include "core/rules/class_lists.h"
#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/rules/tables/subjects.h"
#include "core/screens/documents.h"
#include "core/screens/school_controls.h"
#include "listings/rules/headings.h"
#include "listings/rules/secretariat_lists.h"
#include "listings/screens/student_lists.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

class SecretariatLists {
public:
    // Opens on the class that sorts first in the student table, and counts ages up to today until
    // another date is entered.
    explicit SecretariatLists(Run& run) : run_{run}
    {
        const Record first =
            View{run.open(tables::G_ESTNO), {}, {estno::curso, estno::paral, estno::apellid, estno::nombres}}
                .current();
        cu_aux_ = first[estno::curso];
        pa_aux_ = first[estno::paral];
        fec_cal_ = run.today();
    }

    void show()
    {
        Form form{run_.ui, "listados", "Listados: " + run_.campus.nom_ext};
        const Box course = box("Grado / Curso", {cu_aux_, estno::curso}).mask("!9").named("cu_aux");
        const Box parallel = box("Paralelo", {pa_aux_, estno::paral}).mask("!").named("pa_aux");
        const Choice picked = Choice{cu_aux_}.startsBlank().onChoose(course.focusing());
        // "I2" is added by hand since it lies outside the range from "P1" to "D3".
        form.show(Column{label("Para estos listados tomar en cuenta la marca de retirados").alert(),
                         coursePicker(picked, coursesBetween("P1", "D3") << "I2",
                                      {{"P1", "1ro. (P1)"}, {"I2", "Inicial (I2)"}}),
                         Row{course, parallel, stretch},
                         Row{kinds(), Column{ageBoxes(), headings(), stretch}}, buttons()});
    }

private:
    Item kinds()
    {
        QStringList captions;
        for (const ListKind& kind : secretariatLists())
            captions << kind.caption;
        // The handler reads date_ and age_ when an option is chosen, so it reaches the boxes that
        // ageBoxes has put there by then. The flag is set before the focus moves because a box is
        // shown only while its flag is true. Nothing here clears the flags, so a box once shown
        // stays for as long as the form does.
        const Choice choice = Choice{kind_}.onChoose([this] {
            if (kind_ == 17)
                dateShown_ = true, date_.focus();
            if (kind_ == 20)
                ageShown_ = true, age_.focus();
        });
        const Items options = choice.numbered(captions);
        // The left column takes the first 13 options and the right one the remainder, so
        // secretariatLists must have at least 13 kinds.
        Items first{options.begin(), options.begin() + 13};
        Items second{options.begin() + 13, options.end()};
        return Group{"", Row{Column{first}, Column{second}}};
    }

    Item ageBoxes()
    {
        date_ = box("Fecha:", {fec_cal_, DateField{"fec_cal"}}).mask("99/99/9999").shownIf([this] {
            return dateShown_;
        });
        age_ = box("Edad:", {edad_aux_, IntField{"edad_aux", 2}}).mask("99").shownIf([this] {
            return ageShown_;
        });
        return Column{Row{withCalendar(run_, date_), stretch}, Row{age_, checkBox("todos", todos_), stretch}};
    }

    Item headings()
    {
        // Entering the box looks up the tutor of the class chosen at that moment and overwrites
        // what was there.
        const Box tutor = box("Profesor Guia:", {pro_guia_, TextField{"pro_guia", 25}}).onEnter([this] {
            pro_guia_ = tutorOf(run_, cu_aux_, pa_aux_);
        });
        return Group{"Variables", Column{Row{tutor, label("pro_guia").note()},
                                         Row{box("Asignatura:", {asignatura_, TextField{"asignatura", 25}}),
                                             label("asignatura").note()},
                                         Row{box("Profesor:", {profesor_, TextField{"profesor", 25}}),
                                             label("profesor").note()}}};
    }

    Item buttons()
    {
        // "mod" can be pressed only by an account with the gen flag, while the print and the
        // export are open to whoever has the form.
        return Row{button("Imprimir", [this] { print(); }).primary(),
                   button("mod", [this] { design(); }).enabled(run_.account.gen),
                   button("enviar datos a Excel", [this] { listados_excel(run_, cu_aux_, pa_aux_); }),
                   stretch, closeButton()};
    }

    const ListKind& kind() const { return listKind(kind_); }

    void print()
    {
        View students = secretariatList(run_, cu_aux_, pa_aux_);
        if (students.empty())
            return run_.ui.stop(noSuchClass(cu_aux_, pa_aux_));
        // Taken from the first student of the list, which is why the empty class has to be turned
        // away first.
        const ListHeadings headings = headingsOf(run_, students.current());
        run_.restoreSettings();
        // The general list leaves the choice of layout to listados_gen, which gets a function that
        // builds the report for the layout it names. That function holds headings and students by
        // reference, so it must not be kept after this call.
        if (kind().records == ListRecords::General)
            return listados_gen(run_,
                                [&](const QString& layout) { return report(headings, students, layout); });
        report(headings, students).print();
    }

    void design()
    {
        // A general list has no single layout to open here, since its layout is named from
        // outside.
        if (kind().records == ListRecords::General)
            return;
        View students = secretariatList(run_, cu_aux_, pa_aux_);
        // Unlike the print, the designer also opens for a class without students, with blank
        // headings.
        report(students.empty() ? ListHeadings{} : headingsOf(run_, students.current()), students).design();
    }

    // Headings come by value because the list over an age may replace the level. An empty layout
    // means the one that belongs to the chosen kind.
    Print report(ListHeadings headings, const View& students, QString layout = {})
    {
        if (layout.isEmpty())
            layout = layoutOf(kind(), run_.settings);
        ClassList list{.context = {cu_aux_, pa_aux_},
                       .nivel_aux = headings.nivel_aux,
                       .esp_aux = headings.esp_aux,
                       .esp_aux2 = headings.esp_aux2,
                       .pro_guia = pro_guia_,
                       .asignatura = asignatura_,
                       .profesor = profesor_,
                       .fec_cal = fec_cal_,
                       .edad_aux = edad_aux_};
        // Applied in each branch below, so that date style and message time do not depend on how
        // the records were made.
        const auto finished = [&](Print print) {
            return print.longDates(!kind().shortDates).messageTimeout(10s);
        };
        switch (kind().records) {
        case ListRecords::Ages: {
            // Takes the whole class, with ages at fec_cal_ reckoned by tropicalYear; the list over
            // an age uses listYear, so the two may differ for a student close to his birthday.
            const Table ages = ageTable(students.records(), fec_cal_, tropicalYear);
            return finished(list.print(run_, layout, ages, View{ages}.records()));
        }
        case ListRecords::AgesOver: {
            if (todos_)
                list.nivel_aux = wholeSchool;
            const Table ages = ageTable(todos_ ? wholeSchoolList(run_).records() : students.records(),
                                        fec_cal_, listYear, edad_aux_);
            return finished(list.print(run_, layout, ages, View{ages}.records()));
        }
        default: return finished(list.print(run_, layout, students));
        }
    }

    Run& run_;
    QString cu_aux_;
    QString pa_aux_;
    QString pro_guia_ = noHeading;
    QString asignatura_ = noHeading;
    QString profesor_ = noHeading;
    QDate fec_cal_;
    int edad_aux_ = 16;
    // Matters to the list over an age alone; the other kinds keep to the class.
    bool todos_ = false;
    // Holds the number of the chosen option, which listKind turns into the kind.
    int kind_ = 1;
    bool dateShown_ = false;
    bool ageShown_ = false;
    // These two boxes give the members a value from the start; ageBoxes replaces them with the
    // masked ones that appear on the form.
    Box date_ = box("", {fec_cal_, DateField{"fec_cal"}});
    Box age_ = box("", {edad_aux_, IntField{"edad_aux", 2}});
};

} // namespace

void listados(Run& run)
{
    SecretariatLists{run}.show();
}

void lis_mat(Run& run)
{
    QString cu_aux = "B1";
    QString pa_aux = "A";
    // Runs the query again at each call, so "Imprimir" and "mod" both follow the class in the
    // boxes. The boxes and the lambdas refer to the two locals above, which must outlive the form.
    const auto report = [&] {
        const View students = ministryList(run, cu_aux, pa_aux);
        // A specialty's symbol is the course followed by the student's espec: course "B1" with
        // espec "X" would look for "B1X". The first student speaks for the class, and an empty
        // list skips the lookup.
        const Record specialty =
            students.empty() ? Record{}
                             : run.open(tables::G_ESPEC)
                                   .first(espec::simbolo == students[estno::curso] + students[estno::espec]);
        // Without a specialty the description is two blanks.
        return ClassList{.context = {cu_aux, pa_aux},
                         .des_aux = specialty ? specialty[espec::descrip] : QString{"  "},
                         .pro_guia = noHeading}
            .print(run, "lis_mat", students)
            .messageTimeout(8s);
    };
    const auto print = [&] {
        // Only the print turns an empty class away; "mod" opens the layout without students too.
        if (ministryList(run, cu_aux, pa_aux).empty())
            return run.ui.stop(noSuchClass(cu_aux, pa_aux));
        run.restoreSettings();
        report().print();
    };
    Form form{run.ui, "lis_mat", "Lista de Matriculados"};
    form.show(Column{Row{box("Grado/Curso:", {cu_aux, estno::curso}).mask("!9").named("cu_aux"),
                         box("Paralelo:", {pa_aux, estno::paral}).mask("!").named("pa_aux"), stretch},
                     Row{button("Imprimir", print).primary(), button("mod", [&] { report().design(); }),
                         stretch, closeButton()}});
}

} // namespace tavorin
