/*
 * Runs the screen for the graduating class: it narrows the list, lets grades and record numbers be
 * edited, calculates final grades, prints graduation records and summaries, and sends the list to
 * the roll. One Graduation object, owned by actas, holds the view and what the controls choose.
 * The helper functions build their part of the window around a reference to it, so it must live
 * until the form closes. A calculation, summary or export works on the students listed at that
 * moment. Prints go through signedBy, which adds the council's names and the date line.
 */
#include "documents/screens/graduation.h"

#include "core/rules/class_lists.h"
#include "core/rules/student.h"
#include "core/screens/documents.h"
#include "core/screens/printing.h"
#include "core/screens/school_controls.h"
#include "core/screens/spreadsheets.h"
#include "documents/rules/graduation.h"
#include "documents/rules/year_end_documents.h"
#include "documents/screens/graduates_roll.h"
#include "documents/screens/subject_check.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"

namespace tavorin {

using namespace estno;

namespace {

// "Definir Miembros": what is typed holds at once for the records printed while the screen is open.
void acta_miembros(Run& run, Council& council)
{
    council.fillFromSettings(run.settings);
    Items lines;
    // Six rows for positions 0 to 5, shown as members 1 to 6: position 0 gets the boxes "miem01"
    // and "miem01v". council.names and council.titles must have at least six places.
    for (std::size_t member = 0; member < 6; ++member)
        lines.push_back(
            Row{box("Miembro " + QString::number(member + 1), {council.names[member], TextField{"miem", 40}})
                    .named(QString{"miem0%1"}.arg(member + 1))
                    .width(40),
                box("", {council.titles[member], TextField{"miemv", 40}})
                    .named(QString{"miem0%1v"}.arg(member + 1))
                    .width(40)});
    lines.push_back(textArea("Miembros", {council.miembros, TextField{"miembros", 2000}}, 80, 5));
    lines.push_back(label("Enter al final de cada linea").note());

    Form form{run.ui, "acta_miembros", "Miembros del Consejo Ejecutivo"};
    // Answering no skips the saving but closes the form too. The boxes write straight into
    // council, so the typed names still count for this screen.
    const auto save = [&] {
        if (run.ui.ask("Seguro de guardar la información ?")) {
            council.save(run.folder.path());
            run.ui.inform("Almacenada la nueva Información", 100ms);
        }
        form.close();
    };
    lines.push_back(Row{button(" Grabar", save).primary(), stretch, closeButton()});
    form.show(Column{std::move(lines)});
}

struct Graduation {
    Run& run;
    View list;
    QString pa_aux = "A";
    QString ex_aux;
    QString no_aux;
    Council council;
    QString fec_aux;
    // Updated only by filter(), so the calculation buttons stay disabled until a filter button has
    // been pressed.
    bool calculable = false;
    bool averagesOpen = false;
    bool numbersOpen = false;
    bool selecting = false; // ends for both kinds of column when either box is cleared
    // Position of the chosen record, printed with the layout numbered one higher: 0 prints
    // "acta1", and the first copy, 3, prints "acta4".
    int act = 0;
    int summary = 1;
};

Condition ofChosenCampus(const Graduation& screen)
{
    if (screen.ex_aux.trimmed().isEmpty())
        return {};
    return cod_ext == screen.ex_aux;
}

// After the opening selection, the one place where the view's condition is set. It is joined with
// graduating() here, so no choice can list students from outside that course.
void list(Graduation& screen, const Condition& who, const Order& order)
{
    screen.list.setCondition(graduating() && who);
    screen.list.setOrder(order);
}

// Serves both filter buttons, which share pa_aux; by says whether it is matched as parallel or
// specialty. With "A" and paral it lists that parallel by name; with a blank box it lists all,
// sorted by parallel first. The search goes to the table and not the view, so the present filter
// cannot hide a match. With no match, the message is followed by the whole course, without the
// campus limit.
void filter(Graduation& screen, const TextField& by)
{
    const bool whole = screen.pa_aux.trimmed().isEmpty();
    const Condition chosen = ofChosenCampus(screen) && (whole ? Condition{} : Condition{by == screen.pa_aux});
    if (!screen.list.table().first(graduating() && chosen)) {
        screen.run.ui.stop(noSuchClass("D3", screen.pa_aux), 3s);
        list(screen, {}, byName());
    } else {
        list(screen, chosen, whole ? Order{paral, apellid, nombres} : byName());
    }
    screen.calculable = !screen.list.empty();
}

GraduationDocument signedBy(const Graduation& screen)
{
    return signedBy(screen.council, screen.fec_aux);
}

Print graduationRecord(Graduation& screen)
{
    const Record student = screen.list.current();
    return signedBy(screen)
        .print(screen.run, "acta" + QString::number(screen.act + 1), student.table(), {student})
        .messageTimeout(10s);
}

Print summaryOf(Graduation& screen)
{
    return signedBy(screen)
        .print(screen.run, screen.summary == 0 ? "acta_resum" : "acta_resum1", screen.list.table(),
               classByClass(screen.list))
        .messageTimeout(10s);
}

// Without a new roll there must be an old one, and this is tested before takeRoll, which would
// create an empty table. The old rows are replaced only once the lock is held, so a roll in use on
// another desktop stays as it is even after a yes.
void sendToRoll(Graduation& screen)
{
    Run& run = screen.run;
    const bool anew = run.ui.ask("Desea borrar nomina existente ?");
    if (!anew && !run.folder.has(tables::G_NO_GRA)) {
        run.ui.prompt({.text = "1ro. debe generar la nomina", .icon = Icon::Question});
        return;
    }
    const Record current = screen.list.current();
    std::optional<HeldRoll> roll = takeRoll(run);
    if (!roll)
        return;
    if (anew)
        roll->table.replaceWith(rollOf(screen.list));
    editRoll(run, *roll,
             {.order = {nogra::apellid},
              .n_g_es = specialtyDescription(run, current).leftJustified(50),
              .students = &screen.list});
    screen.list.goToRow(0);
}

Item listChoice(Graduation& screen)
{
    // The handlers run after this function has returned, so byClass is copied into them, while
    // screen refers to the object in actas.
    const auto byClass = Order{espec, paral, apellid, nombres};
    return Row{withCampusName(screen.run, campusList(screen.run, "Extensión:", {screen.ex_aux, cod_ext})
                                              .onPick([&screen, byClass](const ListRow& campus) {
                                                  // The cell at index 1 of the picked row takes the
                                                  // place of nom_ext, which actas puts here at the
                                                  // start; the export to the spreadsheet uses it.
                                                  screen.no_aux = campus.cells.value(1);
                                                  list(screen, ofChosenCampus(screen), byClass);
                                              })),
               box("Paralelo", {screen.pa_aux, paral}),
               button("Filtrar Paralelo", [&] { filter(screen, paral); }),
               box("Especialidad", {screen.pa_aux, espec}),
               button("Filtrar Especialidad", [&] { filter(screen, espec); }),
               button("reset", [&screen, byClass] { list(screen, {}, byClass); }),
               stretch};
}

Grid studentGrid(Graduation& screen)
{
    const auto averages = [&screen] { return screen.averagesOpen && screen.selecting; };
    const auto numbers = [&screen] { return screen.numbersOpen && screen.selecting; };
    // Makes the handler for leaving a cell. A year's grade goes to recalculateBachillerato; the
    // other averages set not_def directly from graduationGrade. While the averages box is clear it
    // does nothing, so moving through the list does not rewrite grades.
    const auto recalculate = [&screen](bool year) {
        return [&screen, year](const Record& student) {
            if (!screen.averagesOpen)
                return;
            if (year)
                recalculateBachillerato(student);
            else
                student.set(not_def, graduationGrade(student));
        };
    };
    const auto average = [&](const QString& heading, const GradeField& field, bool year = false) {
        return column(heading, field)
            .blankZero()
            .editableIf(averages)
            .tintedWhile(averages)
            .onLeave(recalculate(year));
    };
    return grid(screen.list,
                {column("Ext", cod_ext), fullNameColumn("Apellidos / Nombres"),
                 average("Prom Bas.", pro_basi), average("Basi 40%", pro_basi40),
                 average("1º curso", nota(4), true), average("2º curso", nota(5), true),
                 average("3º curso", aprov, true), average("Prom Bach.", pro_bach),
                 average("Bach 40%", pro_bach40), average("Tesis", nota6), average("Tesis 10%", not_prac10),
                 average("Ineval", pro_gra), average("Ineval 10%", not_grad10),
                 column("Nota Defin", not_def).blankZero(),
                 column("Nº acta", n_acta).editableIf(numbers).tintedWhile(numbers),
                 column("Fecha", fec_gra).editableIf(numbers).tintedWhile(numbers), column("AP", ap_re),
                 column("CEP", 4,
                        [](const Record& student) {
                            // An empty specialty becomes a space, which keeps the parallel in the
                            // fourth place: "D3", "F" and "A" give "D3FA", and without the
                            // specialty "D3 A".
                            return student[curso] + student[espec].leftJustified(1) + student[paral];
                        })})
        .compact()
        .visibleRows(12);
}

Item calculations(Graduation& screen)
{
    // Wraps a calculation in its question and its closing notice. question and work are copied,
    // since the handler outlives this call. The work gets the view, so it is given the students
    // listed and not the whole table.
    const auto step = [&screen](const QString& question, void (*work)(const View&)) {
        return [&screen, question, work] {
            if (!screen.run.ui.ask(question))
                return;
            work(screen.list);
            screen.list.goToRow(0);
            screen.run.ui.notice("Listo");
        };
    };
    const auto ready = [&screen] { return screen.calculable; };
    return Group{"Calculos",
                 Row{button("2º a 10º= 40%", step("Seguro de Calcular \nPromedio desde 2do a 10mo el 40%\n"
                                                  "Promedio de 1ro+2do+3ro el 40% ?",
                                                  calculateShares))
                         .enabledIf(ready),
                     button("Nota Definitiva", step("Seguro de Calcular \nNota Definitiva de Egresado ?",
                                                    calculateGraduationGrades))
                         .enabledIf(ready),
                     button("Aprovecham. 3º curso", [] {}).enabled(false)}};
}

Item records(Graduation& screen)
{
    const Choice act{screen.act};
    const auto print = [&screen] {
        if (!screen.list.current()[not_def].entered())
            return screen.run.ui.stop("No se puede obtener Acta de Grado de este estudiante");
        graduationRecord(screen).print();
    };
    return Group{"Acta de Grado",
                 Row{Column{act.numbered({"Acta 1", "Acta 2", "Acta 3"}, 0)},
                     Column{act.option("copia Acta 1", 3), act.option("copia Acta 2", 4),
                            act.option("copia Acta 3", 5)},
                     Column{button("Imp", print).needsRow(screen.list),
                            button("Mod", [&screen] { graduationRecord(screen).design(); })},
                     button("Definir Miembros", [&screen] { acta_miembros(screen.run, screen.council); })},
                 box("Fec_aux:", {screen.fec_aux, TextField{"fec_aux", 90}}).width(60)};
}

Item summaries(Graduation& screen)
{
    const Choice form{screen.summary};
    const auto exported = [&screen] {
        // A function of its own so that waiting ends with it: the object is destroyed when fill
        // returns, before showWorkbook starts.
        const auto fill = [&screen] {
            const Waiting waiting{screen.run.ui, "Un momento por favor, exportando a Excel...!"};
            return graduatesSummary(screen.run.settings, screen.no_aux, screen.list,
                                    screen.summary == 0 ? Summary::Long : Summary::Short);
        };
        showWorkbook(screen.run, fill(), "nomina-graduados");
    };
    return Group{"Imprimir Resumen",
                 Row{form.option("Largo", 0), form.option("Corto", 1),
                     button("Imp", [&screen] { summaryOf(screen).print(); }),
                     button("Mod", [&screen] { summaryOf(screen).design(); })},
                 button("Enviar Resumen a Excel", exported)};
}

} // namespace

GraduationDocument signedBy(const Council& council, const QString& fec_aux)
{
    return {
        .members = council.names, .titles = council.titles, .miembros = council.miembros, .fec_aux = fec_aux};
}

Print graduationSample(Run& run, const QString& layout, bool wholeCourse)
{
    const View graduates = run.select(tables::G_ESTNO, graduating(), {curso, paral, apellid, nombres});
    std::vector<Record> rows = classByClass(graduates);
    // min keeps resize from adding a blank record to an empty list: 40 rows become 1, 0 stay 0.
    if (!wholeCourse)
        rows.resize(std::min<std::size_t>(rows.size(), 1));
    return signedBy(Council::load(run.folder.path(), run.settings).first,
                    placeAndDate(run.settings, run.today()))
        .print(run, layout, graduates.table(), std::move(rows));
}

void actas(Run& run)
{
    // Copied before restoreSettings() because Council::load gets the settings as they were on
    // entry, while the date line uses run.settings as they are afterwards.
    const Settings before = run.settings;
    run.restoreSettings();
    auto [council, found] = Council::load(run.folder.path(), before);
    if (!found)
        run.ui.stop("No existe archivo de G_Miembros.dbf de acta");
    Graduation screen{.run = run,
                      .list = run.select(tables::G_ESTNO, graduating(), {curso, paral, apellid, nombres}),
                      .no_aux = run.campus.nom_ext,
                      .council = council,
                      .fec_aux = placeAndDate(run.settings, run.today())};
    const Grid students = studentGrid(screen);
    // Either box sets selecting to its own new state. With both ticked, clearing the numbers box
    // makes it false, and the averages columns close too although their box is still ticked.
    const auto tick = [&screen](bool& open) { return [&screen, &open] { screen.selecting = open; }; };
    const auto checkSubjects = [&] {
        certif_ver(run, screen.list.current());
        screen.list.refresh();
    };

    Form form{run.ui, "actas", "Actas de Grado"};
    form.show(Column{
        listChoice(screen),
        Row{checkBox("N_Acta, Fecha", screen.numbersOpen).onChange(tick(screen.numbersOpen)),
            checkBox("Editar Promedios (Básica, Bachillerato, Tesis, Ineval)", screen.averagesOpen)
                .onChange(tick(screen.averagesOpen)),
            stretch, label("A=aprobado N=falta-nota I=retirado R=reprobado").note()},
        students, Row{calculations(screen), summaries(screen), stretch}, records(screen),
        Row{button("Ver todas las notas", checkSubjects).needsRow(screen.list),
            button("Enviar a Nomina de Graduados", [&] { sendToRoll(screen); }), stretch, closeButton()}});
}

} // namespace tavorin
