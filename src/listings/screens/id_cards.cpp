/*
 * Runs two screens over the student table: carne prints student cards and photo sheets, and arch_m
 * lists students with three reports. Both keep a View that the grid shows and the reports print,
 * so what the class filter, the row filter and the order buttons do to the view decides what
 * reaches the paper. The class boxes write into cu_aux_ and pa_aux_, which filterClass turns into
 * a condition and an order. In IdCards, moving through the grid also refreshes fotito_, which the
 * picture and the choice of card layout read.
 */
#include "listings/screens/id_cards.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/reference_lists.h"
#include "core/screens/documents.h"
#include "core/screens/school_controls.h"
#include "listings/rules/id_cards.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

using namespace estno;
using namespace std::chrono_literals;

// Shown while fotito_ is empty, and also the value that cards compares fotito_ with to choose a
// layout.
constexpr auto placeholder = "iconos/none.JPG";

Print designOf(Run& run, const QString& layout)
{
    return StudentDocument{.context = run.context}.print(run, layout, Table::inMemory(estno::fields()), {});
}

class IdCards {
public:
    explicit IdCards(Run& run) : run_{run}, students_{run.open(tables::G_ESTNO), {}, {num_mat}}
    {
        // Set before the first row is read, so the class boxes start with the class of an enrolled
        // student and not of whoever comes first by num_mat.
        students_.setFilter(matri == Enrolment::Enrolled);
        const Record first = students_.at(0);
        cu_aux_ = first[curso];
        pa_aux_ = first[paral];
    }

    void show()
    {
        Form form{run_.ui, "carne", "Estudiantes para imprimir carné"};
        form.show(Column{
            list_, Row{orders(), stretch, rowFilter()},
            Row{Column{Row{classFilter(
                               cu_aux_, pa_aux_, [this] { filterClass(); }, "año :", "paral :"),
                           button("Quitar filtro", [this] { unfilterClass(); }), stretch,
                           button("Buscar foto", [this] { checkEveryPhoto(); })},
                       Row{cards("Básica", "carne_b"), cards("Bachillerato", "carne_d"), photoSheet()}},
                photo()},
            Row{stretch, closeButton()}});
    }

private:
    Grid studentList()
    {
        const auto check = [this](const Record& student) { fotito_ = checkPhoto(run_.folder, student); };
        return grid(students_,
                    {column("Num_Mat", num_mat), fullNameColumn("Apellidos").width(30), column("cur", curso),
                     column("esp", espec), column("par", paral), column("Foto S/N", si_no),
                     column("Fec_Nac", fec_nac), column("Lug_nac", lug_nac), column("Reti", reti),
                     column("Ext", cod_ext), column("Matri", matri)})
            .onRowChange(check)
            .onCellChange(check)
            .visibleRows(14);
    }

    Item photo()
    {
        // A function and not a fixed path, because fotito_ changes with the row; an empty name has
        // no file to show, so placeholder stands in.
        return picture([this] { return run_.folder.path(fotito_.isEmpty() ? placeholder : fotito_); },
                       {130, 154})
            .named("foto");
    }

    Item orders()
    {
        // The new condition replaces the one from filterClass, so sorting also drops the narrowing
        // to a class.
        const auto by = [this](const char* caption, Order order) {
            return button(caption, [this, order] {
                students_.setCondition(matri == Enrolment::Enrolled);
                students_.setOrder(order);
            });
        };
        return Row{"Ordenar:", by("Cur+Par+Num", {curso, paral, num_mat}), by("Num_mat", {num_mat}),
                   by("Nombre", {apellid, nombres}), by("Cur+Par+Apellid", {curso, paral, apellid, nombres})};
    }

    Item rowFilter()
    {
        const auto filter = [this] {
            // Indexed by photoFilter_, which the choice numbers from 0, so captions and conditions
            // must keep the same order. "NO" tests for "not yes", so a blank si_no is listed there
            // too.
            const Condition filters[] = {{}, si_no == YesNoLetter::Yes, si_no != YesNoLetter::Yes};
            students_.setFilter(filters[photoFilter_]);
        };
        return Row{Choice{photoFilter_}.onChoose(filter).numbered({"Todos", "Si", "NO"}, 0)};
    }

    void filterClass()
    {
        classChosen_ = true;
        // A blank paral means the whole course: with "B1" and " " the parallels of B1 are listed
        // one after another, because paral leads the order; with "B1" and "A" one class is left
        // and names alone sort it.
        const bool whole = pa_aux_.trimmed().isEmpty();
        students_.setCondition(
            matri == Enrolment::Enrolled
            && (whole ? Condition{curso == cu_aux_} : curso == cu_aux_ && paral == pa_aux_));
        students_.setOrder(whole ? Order{paral, apellid, nombres} : Order{apellid, nombres});
        if (!students_.empty())
            return;
        run_.ui.prompt({.text = noSuchClass(cu_aux_, pa_aux_), .icon = Icon::Stop, .title = "Ardemo V."});
        students_.setFilter({});
    }

    void unfilterClass()
    {
        classChosen_ = false;
        students_.setCondition({});
        students_.setOrder({num_mat});
    }

    // Every student of the order, enrolled or not, and the list from its first row again.
    void checkEveryPhoto()
    {
        students_.setFilter({});
        for (const Record student : students_)
            fotito_ = checkPhoto(run_.folder, student);
        students_.goToRow(0);
    }

    // The design follows the photo of the row last entered, and prints the next students from the current
    // one.
    Item cards(const QString& group, const QString& layout)
    {
        // Evaluated at the press of the button: "carne_b" is printed with a photo and "carne_b1"
        // without one, so a new group needs both layouts.
        const auto withPhoto = [this] { return fotito_ != placeholder; };
        const auto print = [=, this] {
            StudentDocument{.context = run_.context}
                .print(run_, withPhoto() ? layout : layout + "1", students_)
                .next(can_aux_, students_.current())
                .print();
        };
        // Both card groups bind their count box to the same can_aux_, so a count typed in one also
        // holds for the other.
        return Group{group,
                     Row{button("Carné", print).needsRow(students_).named("Carné " + group),
                         box("", {can_aux_, IntField{"can_aux", 3}}).named("can_aux " + group)},
                     Row{button("mod con foto", [=, this] { designOf(run_, layout).design(); }),
                         button("mod sin foto", [=, this] { designOf(run_, layout + "1").design(); })}};
    }

    Item photoSheet()
    {
        const auto print = [this] {
            // Taken before the loop, because goToRow(0) moves the current row after the first
            // pass.
            const Record first = students_.current();
            // With cant_aux_ at 3 and the cursor on the tenth student, the first preview starts
            // there and the other two at the first row of the view. A count of zero previews
            // nothing.
            for (int run = 0; run < cant_aux_; ++run) {
                const Record start = run == 0 ? first : students_.at(0);
                StudentDocument{.context = run_.context}
                    .print(run_, "foto", students_)
                    .next(next_aux_, start)
                    .preview();
                students_.goToRow(0);
            }
        };
        return Group{"Fotos",
                     Row{button("Foto Carné", print).enabledIf([this] { return classChosen_; }),
                         button("mod", [this] { designOf(run_, "foto").design(); })},
                     Row{box("Cantidad", {cant_aux_, IntField{"cant_aux", 2}}),
                         box("Cantidad fotos", {next_aux_, IntField{"next_aux", 2}})}};
    }

    Run& run_;
    View students_;
    QString cu_aux_;
    QString pa_aux_;
    QString fotito_;
    int photoFilter_ = 0;
    int can_aux_ = 1;
    int next_aux_ = 1;
    int cant_aux_ = 1;
    bool classChosen_ = false;
    // Has to stay below students_: members are initialised in order of declaration, and
    // studentList hands that view to the grid before the constructor body runs.
    const Grid list_ = studentList();
};

// Browses what master::copyOf builds from the student table and the disability cards. campus_ is
// set from the first row, from a row whose Ext column is entered and from the campus list; the
// reports pass it on as cod_ext_au1.
class MasterFile {
public:
    explicit MasterFile(Run& run)
        : run_{run}, rows_{master::copyOf(run.open(tables::G_ESTNO), master::disabilityCards(run.folder)),
                           {},
                           {num_mat}}
    {
        const Record first = rows_.at(0);
        cu_aux_ = first[curso];
        pa_aux_ = first[paral];
        campus_ = first[cod_ext];
    }

    void show()
    {
        Form form{run_.ui, "arch_m", "Estudiantes"};
        const auto locked = [this] {
            return run_.settings.isYes(it::bloqueo) && !run_.account.isAdministrator();
        };
        form.show(
            Column{list_, orders(),
                   Row{classFilter(
                           cu_aux_, pa_aux_, [this] { filterClass(); }, "año :", "paral :"),
                       stretch, campusFilter()},
                   Row{prints("Datos", "arch_m1"), prints("Notas", "arch_m2"),
                       prints("Aprob/Rep", "arch_m3", [=] { return !locked(); }), stretch, closeButton()}});
    }

private:
    Grid masterList()
    {
        return grid(rows_,
                    {column("Ext", cod_ext).onEnter([this](const Record& row) { campus_ = row[cod_ext]; }),
                     column("Num_Mat", num_mat), fullNameColumn("Apellidos - Nombres").width(30),
                     column("curso", curso), column("espec", espec), column("paral", paral),
                     column("sexo", sexo), column("veces", veces), column("folio", folio).blankZero(),
                     column("fec_mat", fec_mat), column("", master::apr_rep), column("Carné", n_carne),
                     column("Capacidad", capacidad)})
            .visibleRows(16);
    }

    Item orders()
    {
        // Unlike in IdCards, sorting leaves the class condition in place; "Quitar filtro" alone
        // passes dropsClass and clears it first.
        const auto by = [this](const char* caption, Order order, bool dropsClass = false) {
            return button(caption, [this, order, dropsClass] {
                if (dropsClass)
                    rows_.setCondition({});
                rows_.setOrder(order);
            });
        };
        return Row{"Ordenar:",
                   by("Ext+Curso+Paral", {cod_ext, curso, paral, apellid, nombres}),
                   by("Num_mat", {num_mat}),
                   by("Nombre", {apellid, nombres}),
                   by("Folio", {folio}),
                   by("Fecha", {fec_mat}),
                   by("Curso+Ape", {curso, apellid, nombres}),
                   by("Quitar filtro", {num_mat}, true),
                   stretch};
    }

    void filterClass()
    {
        const bool whole = pa_aux_.trimmed().isEmpty();
        rows_.setCondition(whole ? Condition{curso == cu_aux_} : curso == cu_aux_ && paral == pa_aux_);
        rows_.setOrder({apellid, nombres});
        if (!rows_.empty())
            return;
        run_.ui.prompt({.text = noSuchClass(cu_aux_, pa_aux_), .icon = Icon::Stop, .title = "Ardemo V."});
        rows_.setFilter({});
    }

    Item campusFilter()
    {
        // campusList writes the picked code into campus_ and narrow reads it from there, which is
        // why the row argument goes unused.
        const auto narrow = [this](const ListRow&) { rows_.setFilter(cod_ext == campus_); };
        return Row{
            campusList(run_, "Filtrar Ext", {campus_, extensiones::cod_ext}).visibleRows(30).onPick(narrow),
            button("quitar", [this] { rows_.setFilter({}); })};
    }

    Item prints(
        const QString& caption, const QString& layout, Predicate enabled = [] { return true; })
    {
        // Built at the press, so it takes rows_ and campus_ as they stand then; layout is copied
        // because the caller's string may be gone.
        const auto report = [=, this] {
            return StudentDocument{.context = run_.context, .cod_ext_au1 = campus_}.print(run_, layout,
                                                                                          rows_);
        };
        return Row{button(caption, list_.focusingAfter([=] { report().print(); })).enabledIf(enabled),
                   button("mod", [=] { report().design(); }).named("mod " + caption)};
    }

    Run& run_;
    View rows_;
    QString cu_aux_;
    QString pa_aux_;
    QString campus_;
    const Grid list_ = masterList();
};

} // namespace

void carne(Run& run)
{
    // The handlers hold this, so the object must live as long as the form; the temporary lasts
    // until show has returned.
    IdCards{run}.show();
}

void arch_m(Run& run)
{
    MasterFile{run}.show();
}

} // namespace tavorin
