/*
 * Shows a class list on which the averages of earlier years are typed, put on ten points,
 * imported, printed and sent to a spreadsheet. f_p_an2 is the way in: it owns one EarlierAverages
 * and lends it to f_p_an3, f_p_an4 and f_p_an5, which open from its buttons. They work on the same
 * list, so a class chosen in one of them is still chosen back in the first. Tick boxes and class
 * choices change local flags that the grids read through references.
 */
#include "documents/screens/earlier_averages.h"

#include "core/rules/class_lists.h"
#include "core/rules/procedures.h"
#include "core/rules/tables/students.h"
#include "core/screens/documents.h"
#include "core/screens/printing.h"
#include "core/screens/spreadsheets.h"
#include "documents/rules/earlier_averages.h"
#include "grades/calculations/rules/graduation_scores.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"

#include <QFileInfo>

namespace tavorin {

using namespace estno;

namespace {

// The list that the four screens share, and its class.
struct EarlierAverages {
    Run& run;
    View list;
    // The same course that graduatingClass selects, though the opening list holds all its
    // parallels and not just the one below.
    QString cu_aux = "D3";
    QString pa_aux = "A";
};

// What a class choice of one of the screens found.
struct ClassChoice {
    bool found = true;
    QString title; // the course of the first student listed
};

// Narrows the shared list to the class typed in. When nobody matches, it says so and widens the
// list to all enrolled students, so callers must look at `found` before treating the list as one
// class.
ClassChoice chooseClass(EarlierAverages& screen, BlankParallel blank)
{
    const Condition chosen = earlierAveragesClass(screen.run, screen.cu_aux, screen.pa_aux, blank);
    // Looks in the whole table, since the list may still be narrowed to the class chosen before.
    const bool found = static_cast<bool>(screen.list.table().first(chosen));
    if (!found)
        screen.run.ui.prompt({.text = "No existe "});
    screen.list.setCondition(found ? chosen : enrolled());
    // Read after the condition has changed, so the title belongs to the new list.
    const Record first = screen.list.at(0);
    return {
        found,
        niv_(screen.run.settings, first[curso]).trimmed(),
    };
}

QString classTitle(const Run& run, const Record& first)
{
    return niv_(run.settings, first[curso]).trimmed() + "  Paralelo " + first[paral];
}

Item classChoice(EarlierAverages& screen, const QString& caption, Action choose)
{
    return Row{box("Curso:", {screen.cu_aux, curso}).mask("!9"),
               box("Paralelo:", {screen.pa_aux, paral}).mask("!"),
               button(caption, std::move(choose)).primary(), stretch};
}

// "Calcular nota de 20 a 10 puntos": a button for each year, which asks first.
Item conversionButtons(EarlierAverages& screen, const std::vector<std::tuple<QString, QString, int>>& years,
                       bool primary, Action back)
{
    Items buttons{label("Calcular nota de 20 a 10 puntos")};
    for (const auto& [caption, name, year] : years)
        buttons.push_back(button(caption, [&screen, name, year, primary, back] {
            // The conversion runs over the whole list and not just the current row, hence the
            // question first.
            if (!screen.run.ui.ask("Seguro de Dividir " + name + " para 2 ?"))
                return;
            // The same year number means a different year in each set of fields: 2 is the second
            // grade in pri, but the ninth year in nota.
            if (primary)
                convertToTenPoints(screen.list, pri(year), pri_1(year));
            else
                convertToTenPoints(screen.list, nota(year), nota_1(year));
            // Returns to the first row before `back` gives the focus to the list.
            screen.list.goToRow(0);
            back();
        }));
    buttons.push_back(stretch);
    return Row{std::move(buttons)};
}

GridColumn nameColumn()
{
    return column("Apellidos / Nombres", 38, [](const Record& student) { return fullName(student); });
}

// A column that its tick box opens for typing, tinted; closed, it is greyed.
GridColumn tickedColumn(const QString& heading, const AnyField& field, const bool& ticked)
{
    // Both conditions keep a reference to the caller's flag, so a tick takes effect without
    // rebuilding the grid. The flag has to live as long as the grid does; a temporary would not
    // do.
    return column(heading, field)
        .blankZero()
        .editableIf([&ticked] { return ticked; })
        .lockedWhile([&ticked] { return !ticked; })
        .tinted();
}

// "Año y Notas de 2do. a 7mo."
void f_p_an5(EarlierAverages& screen)
{
    Run& run = screen.run;
    static const QStringList grades{"2do.", "3ro.", "4to.", "5to.", "6to.", "7mo."};
    // One flag for each grade from 2 to 7, found at grade - 2: the second grade uses 0 and the
    // seventh 5.
    std::array<bool, 6> ticked{};
    GridColumns columns{nameColumn()};
    for (int grade = 2; grade <= 7; ++grade) {
        // A single box opens three columns of its grade: the average, the conduct mark and the
        // school year.
        const bool& open = ticked[grade - 2];
        columns.push_back(tickedColumn(grades[grade - 2], pri(grade), open));
        columns.push_back(tickedColumn("Disc", pri_d(grade), open).blankZero());
        columns.push_back(tickedColumn("Año Lec.", pri_a(grade), open).mask("9999-9999"));
    }
    const Grid list = grid(screen.list, columns).compact();
    Items boxes{label("Modificar Columna")};
    for (int grade = 2; grade <= 7; ++grade)
        boxes.push_back(
            checkBox(grades[grade - 2], ticked[grade - 2]).onChange([&ticked, grade, focus = list] {
                // Unticking leaves the focus where it is; only a tick moves it to the column just
                // opened.
                if (ticked[grade - 2])
                    focus.focus(pri(grade));
            }));
    boxes.push_back(stretch);
    // Built anew at each press, so it is for the student on the current row at that moment.
    const auto certificate = [&] {
        const Record student = screen.list.current();
        return Certificate::of(run, student).print(run, "cert_antes", student);
    };

    Form form{run.ui, "f_p_an5", "Promedios Anteriores", {.closeBox = false}};
    form.show(Column{label("Promedio de 2ro. 3ro. 4to. 5to. 6to. 7mo. de Básica").heading(),
                     readOut(
                         "", [&] { return classTitle(run, screen.list.at(0)); }, 40),
                     Row{std::move(boxes)}, list,
                     Row{button("Imprimir",
                                [&, back = list.focusing()] {
                                    certificate().print();
                                    back();
                                })
                             .needsRow(screen.list),
                         button("mod",
                                [&, back = list.focusing()] {
                                    certificate().design();
                                    back();
                                }),
                         stretch, closeButton()}});
}

// "Promedios de 2do. a 7mo."
void f_p_an4(EarlierAverages& screen)
{
    Run& run = screen.run;
    // Turned off when a class isn't found, which disables the grid while the list shows all
    // enrolled students.
    bool enabled = true;
    QString caption = "Promedios Anteriores";
    GridColumns columns{column("Num_mat", num_mat).width(10), nameColumn()};
    static const QStringList headings{"2do.", "3ro.", "4to.", "5to.", "6to.", "7mo."};
    for (int grade = 2; grade <= 7; ++grade) {
        // Here both the recorded average and the one on ten points can be typed, whereas f_p_an2
        // shows the second for reading only.
        columns.push_back(column(headings[grade - 2], pri(grade)).blankZero().editable());
        columns.push_back(column(QString::number(grade) + "./10", pri_1(grade)).editable());
    }
    // This column and the next hold the primary average as a number and as a rating. Leaving
    // either one runs a handler named for the other, so a change to one handler concerns the pair.
    columns.push_back(column("Prom. Prim.", pro_pri).blankZero().editable().onLeave(ratingFromNumber));
    columns.push_back(column("Certificado Primaria", pro_primar)
                          .dropDown(listOf(primaryRatings))
                          .onLeave(numberFromRating));
    const Grid list =
        grid(screen.list, columns).editableCellsOnly().compact().enabledIf([&] { return enabled; });

    std::vector<std::tuple<QString, QString, int>> years;
    // The heading serves as the button's caption, and without its full stop as the name in the
    // question: "2do." is asked about as "2do".
    for (int grade = 2; grade <= 7; ++grade)
        years.emplace_back(headings[grade - 2], headings[grade - 2].chopped(1), grade);
    const auto choose = [&, back = list.focusing()] {
        const ClassChoice choice = chooseClass(screen, BlankParallel::WholeCourse);
        enabled = choice.found;
        // Set again on failure too, so the window doesn't keep the title of the class chosen
        // before.
        caption = choice.found ? classTitle(run, screen.list.at(0)) : "Promedios Anteriores";
        if (enabled)
            back();
    };

    // The title is passed as a function, because `caption` changes with each class choice while
    // the form is open.
    Form form{run.ui, "f_p_an4", [&] { return caption; }, {.closeBox = false}};
    form.show(Column{classChoice(screen, "Continuar", choose),
                     conversionButtons(screen, years, true, list.focusing()), list,
                     Row{stretch, closeButton()}});
}

// "Participación Estudiantil"
void f_p_an3(EarlierAverages& screen)
{
    Run& run = screen.run;
    bool enabled = true;
    QString title;
    const Grid list =
        grid(screen.list,
             {column("Num_mat", num_mat).width(10), nameColumn(),
              column("Participación Estudiantil", campo_a).dropDown(listOf(participationFields)).width(60)})
            .editableCellsOnly()
            .enabledIf([&] { return enabled; });
    const auto choose = [&, back = list.focusing()] {
        // A blank parallel is handed on as NoParallel here, while the other two class choices ask
        // for WholeCourse.
        const ClassChoice choice = chooseClass(screen, BlankParallel::NoParallel);
        enabled = choice.found;
        // When no class is found the title keeps its earlier text and the grid is disabled.
        if (enabled) {
            title = classTitle(run, screen.list.at(0));
            back();
        }
    };

    Form form{run.ui, "f_p_an3", "Participación Estudiantil", {.closeBox = false}};
    form.show(Column{readOut(
                         "", [&] { return title; }, 40),
                     classChoice(screen, "Continuar", choose), list, Row{stretch, closeButton()}});
}

// Fills the list from the G_ESTNO table of another year's folder, after asking. It works on the
// list as currently filtered, so students outside the chosen class are not passed to the import.
void importAverages(EarlierAverages& screen, const QString& ano_aux)
{
    Ui& ui = screen.run.ui;
    if (!ui.prompt({.text = "Seguro de importar promedios desde:\n" + ano_aux,
                    .icon = Icon::Question,
                    .buttons = Buttons::YesNo,
                    .title = " "}))
        return;
    // Built ahead of the try block because the message in the handler shows this path.
    const QString table = files::native(ano_aux + "/G_ESTNO");
    // The running year's table is the list itself, and no earlier year.
    const bool running =
        QFileInfo{ano_aux}.canonicalFilePath() == QFileInfo{screen.run.folder.path()}.canonicalFilePath();
    try {
        // Throwing here gives the running year and a blank path the same message as an Error from
        // opening the earlier table. Canonical paths make two spellings of one folder compare
        // equal, and Qt returns an empty one for a folder that doesn't exist, which therefore
        // isn't taken for the running year.
        if (running || ano_aux.trimmed().isEmpty())
            throw Error{"No encuentro base"};
        DataFolder earlierYear{ano_aux};
        // The import puts its own questions through this callback, and a refusal goes back to it
        // as false.
        importEarlierAverages(screen.list, earlierYear.open(tables::G_ESTNO), [&](const QString& question) {
            return ui.prompt({.text = question, .icon = Icon::Question, .buttons = Buttons::YesNo});
        });
        ui.prompt({.text = "Fin de proceso"});
    } catch (const Error&) {
        // Also reached by an Error thrown halfway through the import; its own text is not shown.
        ui.stop("No encuentro base: " + table);
    }
}

void sendWorkbook(EarlierAverages& screen, Workbook (*fill)(const Settings&, const View&),
                  const QString& name)
{
    // Takes the list as it stands, so the workbook covers the class last chosen.
    showWorkbook(screen.run, fill(screen.run.settings, screen.list), name);
}

View graduatingClass(Run& run)
{
    return run.select(tables::G_ESTNO, enrolled() && curso == "D3", byCourseParallelAndSurname());
}

} // namespace

// Needs no screen: the layout is printed over the full graduating class, in the order f_p_an2
// opens with.
Print earlierAveragesSample(Run& run, const QString& layout)
{
    return Print{run, layout, graduatingClass(run)};
}

void f_p_an2(Run& run)
{
    EarlierAverages screen{.run = run, .list = graduatingClass(run)};
    // Starts as the running year's folder, which importAverages turns down, so the user has to
    // choose another one first. Cancelling the folder dialog empties it, and that is turned down
    // as well.
    QString ano_aux = run.folder.path();
    // The list is filled from the start, but the grid stays disabled until a class has been chosen
    // and found.
    bool enabled = false;
    QString courseLabel = "Tercer Curso de Bachillerato";

    struct Year {
        QString heading;
        const AnyField& field;
        // Empty for marks that have no second column on ten points; those get one column instead
        // of two.
        std::optional<AnyField> onTen;
        QString onTenHeading;
    };
    // The graduation marks stand apart from the years while they are closed.
    const QColor graduationMark{250, 224, 192};
    const std::vector<Year> years{{"8vo.", nota(1), nota_1(1), "8./10"},
                                  {"9no.", nota(2), nota_1(2), "9./10"},
                                  {"10mo.", nota(3), nota_1(3), "10./10"},
                                  {"1ro.", nota(4), nota_1(4), "1./10"},
                                  {"2do.", nota(5), nota_1(5), "2./10"},
                                  {"Tesis /10", nota6, {}, {}},
                                  {"Alfab.", nota7, {}, {}},
                                  {"Camp.", nota8, {}, {}},
                                  {"Ineval /10", pro_gra, {}, {}}};
    // Runs parallel to `years`, entry by entry, so adding a year there means enlarging this array.
    std::array<bool, 9> ticked{};
    GridColumns columns{column("Num_mat", num_mat).width(10), nameColumn()};
    for (std::size_t i = 0; i < years.size(); ++i) {
        const Year& year = years[i];
        GridColumn typed = tickedColumn(year.heading, year.field, ticked[i]);
        if (year.onTen) {
            // Copied so that the handler below holds the fields themselves and not a reference
            // into `years`.
            const AnyField recorded = year.field;
            const AnyField onTen = *year.onTen;
            // A year typed in is put on ten points at once.
            columns.push_back(typed.onLeave([recorded, onTen](const Record& student) {
                student.setValue(onTen, tenPoint(Grade{student.value(recorded).number()}));
            }));
            columns.push_back(column(year.onTenHeading, onTen).blankZero());
        } else {
            // pro_gra gets an invalid QColor, so of these four marks it is the one without the
            // graduation tint.
            columns.push_back(typed.lockedPaper(year.field.key == pro_gra.key ? QColor{} : graduationMark));
        }
    }
    const Grid list = grid(screen.list, columns).compact().enabledIf([&] { return enabled; });

    Items boxes;
    for (std::size_t i = 0; i < years.size(); ++i)
        boxes.push_back(
            checkBox(years[i].heading, ticked[i]).onChange([&ticked, i, field = years[i].field, list] {
                // Moves to the column only when it has just been opened.
                if (ticked[i])
                    list.focus(field);
            }));
    boxes.push_back(label("Permitir modificar Columna").note());
    boxes.push_back(stretch);

    const auto filter = [&] {
        const ClassChoice choice = chooseClass(screen, BlankParallel::WholeCourse);
        enabled = choice.found;
        const Record first = screen.list.at(0);
        // The parallel is added only for a class that was found; otherwise the list mixes classes
        // and the first student's parallel would say nothing about the rest.
        courseLabel = choice.found ? choice.title + " \"" + first[paral] + '"' : choice.title;
    };
    // Wraps a screen as a button's action. A refresh is asked for after f_p_an4 and f_p_an3, the
    // two that have a class choice of their own, and not after f_p_an5.
    const auto afterwards = [&](void (*open)(EarlierAverages&), bool refresh) {
        return [&screen, open, refresh] {
            open(screen);
            if (refresh)
                screen.list.refresh();
        };
    };
    // Made when the button is pressed, so it prints the list as filtered by then.
    const auto allStudents = [&] { return Print{run, "prom_antes", screen.list}; };
    const auto ofStudent = [&](const QString& layout) {
        // The certificate follows the grid's current row, whichever layout is asked for.
        const Record student = screen.list.current();
        return Certificate::of(run, student).print(run, layout, student);
    };
    const auto participation = [=] { return ofStudent("cert_participa"); };
    const auto monograph = [=] { return ofStudent("cert_monograf"); };
    const auto workbook = [&](const QString& caption, Workbook (*fill)(const Settings&, const View&),
                              const QString& name) {
        // `fill` and `name` are copied because they are parameters, gone by the time the button is
        // pressed.
        return button(caption, [&screen, fill, name] { sendWorkbook(screen, fill, name); });
    };
    // Caption, name in the question, and year number for nota: the eighth year is 1 and the first
    // year of bachillerato 4. Pressing "1er" asks "Seguro de Dividir 1er. Curso para 2 ?".
    const std::vector<std::tuple<QString, QString, int>> conversions{{"8vo", "8vo", 1},
                                                                     {"9no", "9no", 2},
                                                                     {"10mo", "10mo", 3},
                                                                     {"1er", "1er. Curso", 4},
                                                                     {"2do", "2do. Curso", 5}};

    Form form{run.ui, "f_p_an2", "Promedios Anteriores / Investigación o Práctico"};
    form.show(Column{
        classChoice(screen, "Filtrar", filter), label([&] { return courseLabel; }).heading(),
        Row{std::move(boxes)}, list, conversionButtons(screen, conversions, false, list.focusing()),
        Row{box("Año Lectivo", {ano_aux, TextField{"ano_aux", 80}}).width(40),
            button("Buscar Carpeta",
                   [&] { ano_aux = run.ui.chooseFolder("Año Lectivo", ano_aux).value_or(QString{}); }),
            button("Importar Promedios anteriores", [&] { importAverages(screen, ano_aux); }), stretch},
        Row{workbook("enviar Excel desde 2do.", averagesFromSecondGrade, "promedios-2do"),
            workbook("enviar Excel desde 8vo.", averagesFromEighthGrade, "promedios-8vo"),
            workbook("Ficha de Ingreso", entrySheet, "ficha-ingreso"),
            workbook("Campo de acción", participationSheet, "campo-accion"), stretch},
        Row{printButtons(allStudents), printButtons(participation, "Certific. Participación Estudiantil"),
            printButtons(monograph, "Certific. Monografía"), stretch},
        Row{button("Año y Notas de 2do. a 7mo.", afterwards(f_p_an5, false)),
            button("Promedios de 2do. a 7mo.", afterwards(f_p_an4, true)),
            button("Participación Estudiantil", afterwards(f_p_an3, true)), stretch, closeButton()}});
}

} // namespace tavorin
