/*
 * Edits the institution's settings on a form with six tabs, from its name and grading scales to
 * the names of courses and the mail account. Small helpers bind each box to run_.settings, and the
 * pages are built from them, often by looping over the tables of settings in the namespace `it`.
 * save() then writes the whole set to the run's folder and closes the form. Beside the boxes stand
 * fixed notes with the regulation's wording, which are not settings and cannot be edited.
 */
#include "settings/screens/institution.h"

#include "core/rules/course.h"
#include "core/screens/document_viewer.h"
#include "platform/forms/form.h"

#include <span>

namespace tavorin {

namespace {

constexpr int alto_p = 760;
constexpr int ancho_p = 1024;

// Quoted on two tabs, below the levels in allLevels and below the course names.
constexpr auto levelsReference = "Pag. 9 CAPÍTULO III. DE LOS NIVELES Y SUBNIVELES EDUCATIVOS";

Label note(const QString& text)
{
    return label(text).note();
}

Item notes(const QStringList& lines)
{
    return note(lines.join(u'\n'));
}

// Used both on the page of the initial scale and at the head of allLevels, so a change of wording
// shows on both tabs. Plain strings serve as headings, and notes hold the details.
Item firstLevels()
{
    return Column{"Nivel Inicial", notes({"Inicial 1 - hasta 3 años", "Inicial 2 - de 3 a 5 años"}),
                  "Nivel Educación General Básica", note("Preparatoria - 1º grado (5 años)")};
}

Item allLevels()
{
    return Group{"CAPÍTULO III.",
                 "Art. 27.- Denominación de los niveles educativos",
                 firstLevels(),
                 notes({"Básica Elemental - 2º 3º 4º grado (6 a 8 años)",
                        "Básica Media - 5º 6º 7º grado (9 a 11 años)",
                        "Básica Superior - 8º 9º 10º grado (12 a 14 años)"}),
                 "Nivel Bachillerato",
                 note("Cursos 1º 2º 3º (15 a 17 años)"),
                 note(levelsReference).wrapped(42)};
}

// Shows the ministry's wording for comparison with the scale that projectScale lets the user edit.
Item ministryProjectScale()
{
    const QStringList bands{"EX = de 9.00 a 10.00", "MB = de 8.00 a 8.99", "B = de 7.00 a 7.99",
                            "R = de 6.00 a 6.99"};
    const QStringList names{"Excelente", "Muy Buena", "Buena", "Regular"};
    std::vector<Items> lines;
    // The three lists pair by position, so projectBands needs at least four entries, from the best
    // band down: "EX" goes with "Excelente" and the description of the first entry. The
    // description is the preset one, so it stays the same when the user rewrites the setting.
    for (int i = 0; i < bands.size(); ++i)
        lines.push_back(
            {bands[i], label(names[i]).heading(), note(it::projectBands[i].description.preset).wrapped(84)});
    return Group{"ACUERDO Nro. MINEDUC-ME-2015-00055-A", Matrix{lines}};
}

// Each page is made by a const method that returns its controls, and show() puts them together.
// The callbacks hold `this`, so the object must outlive the open form.
class InstitutionForm {
public:
    explicit InstitutionForm(Run& run) : run_{run} {}

    void show()
    {
        form_.show(Column{
            Tabs{{"Datos Institución", identity()},
                 {"Inicial", initialScale()},
                 {"Básica / Bachillerato",
                  Column{Row{Column{promotionScale(), gradeScale()}, allLevels()}, behaviourScale()}},
                 {"Nombres",
                  Row{Column{numberedNames("Nombres de las Notas Parciales", it::componentNames),
                             numberedNames("Nombres de parametros en Comportamiento", it::criterionNames)},
                      courseNames()}},
                 {"Configuraciones",
                  Column{Row{switches(), Column{attendance(), screenSize()}}, mailAccount(), primaryTable()}},
                 {"Proyectos Escolares", Column{projectScale(), ministryProjectScale()}}},
            Row{button("Grabar", [this] { save(); }).primary(), closeButton(), stretch,
                button("Ver Reglamento LOEI", [this] { verReglamento(run_, 1); })}});
    }

private:
    // Binds the box to the run's settings themselves, which is why save() has no values to
    // collect. Nearly all boxes on the pages are made through this method or through cell, which
    // leaves the caption empty.
    Box entry(const QString& caption, const AnyField& setting) const
    {
        return box(caption, {run_.settings, setting});
    }

    Box cell(const AnyField& setting) const { return entry({}, setting); }
    Box longCell(const AnyField& setting) const { return cell(setting).width(30).wide(); }

    // A description longer than one line of the page.
    TextArea paragraph(const AnyField& setting, int lines = 2) const
    {
        // The reference to the settings is kept as in entry. Callers may ask for more lines, as
        // the initial scale does with 3.
        return textArea({}, {run_.settings, setting}, 60, lines).flowing();
    }

    // With the name by which a layout reads it.
    Item named(const QString& caption, const AnyField& setting) const
    {
        const Box box = entry(caption, setting);
        // A free-text setting has no width of its own to go by, so its box gets 64. Any other
        // keeps the width that entry gave it.
        return Row{setting.width == TextSetting::freeText ? box.width(64) : box, note(setting.title())};
    }

    Item identity() const
    {
        // The second line of the name has a blank caption, which keeps its box in line with those
        // that have one.
        return Column{named("Nombre de la Institución", it::nombre),
                      captioned(" ", named({}, it::nombre1)),
                      named("Año Lectivo", it::anolec),
                      named("Rector(a)", it::rector),
                      named("inicial", it::rec1),
                      named("Secretario(a)", it::secre),
                      named("inicial", it::sec1),
                      named("Ciudad", it::ciudad),
                      named("Provincia", it::prov),
                      named("Sección", it::seccion),
                      named("Ruc", it::ruc),
                      named("Codigo AMIE", it::codigo),
                      named("Dirección", it::dir_col),
                      named("Teléfono", it::tel_col),
                      named("Coordinación", it::zona),
                      named("Distrito Educativo", it::distrit),
                      named("Régimen", it::regimen),
                      named("Email", it::email_i),
                      note("Pag. 12 CAPÍTULO III. DE LAS AUTORIDADES DE LAS INSTITUCIONES")};
    }

    // Lets the user edit the levels used for the initial courses and the first grade, with a fixed
    // legend below that explains AD, EP and IN.
    Item initialScale() const
    {
        std::vector<Items> lines;
        for (const auto& [code, name, description] : it::initialLevels) {
            lines.push_back({cell(code), cell(name).width(22)});
            // Some levels have no description. Their row ends after two cells, while the others
            // get a third with the text, so the row must already be in the list when the
            // description is looked at.
            if (description)
                lines.back().push_back(paragraph(*description, 3));
        }
        const Matrix legend{
            {"AD = ADQUIRIDA", label("ADQUIRIDA").heading(), note("Adquiere el desarrollo de destrezas")},
            {"EP = EN PROCESO", label("EN PROCESO").heading(), note("En proceso de desarrollo de destrezas")},
            {"IN = INICIADA", label("INICIADA").heading(), note("Inicia el desarrollo de destrezas")}};
        return Column{label("Nivel Inicial y 1er. Grado de Básica").title(),
                      Group{"Escala cualitativa", Matrix{lines}},
                      Row{Group{"", firstLevels()}, Group{"", legend}}};
    }

    // Gathers the limits for passing and for the supplementary exam, and the number by which the
    // final score is divided. They are plain settings here, and this form does not check them
    // against each other.
    Item promotionScale() const
    {
        return Group{
            "Escala de promoción",
            Matrix{{entry("minimo aprob.", it::min), entry("maximo", it::max), entry("puntos", it::pt)},
                   {entry("Supletorio", it::ta), entry("de", it::ta1), entry("hasta", it::ta2),
                    entry("minimo suplet.", it::su)}},
            Row{"Puntaje Final - Quimestrales", entry("dividir para", it::div), stretch,
                note("Pag. 19 Art. 56")}};
    }

    Item gradeScale() const
    {
        // The two empty headings stand above the abbreviation and the description, so that
        // "minimo" and "maximo" come above the limits.
        std::vector<Items> lines{{"", "", "minimo", "maximo"}};
        for (const auto& [abbreviation, description, from, to] : it::gradeLevels) {
            lines.push_back({cell(abbreviation), longCell(description), cell(from)});
            // A level may lack an upper limit. Its row then has three cells, and the column
            // "maximo" stays empty there.
            if (to)
                lines.back().push_back(cell(*to));
        }
        return Group{"Escala cualitativa", Matrix{lines},
                     note("Pag. 49 CAPÍTULO III. DE LA CALIFICACIÓN Y LA PROMOCIÓN")};
    }

    // One row for each entry of behaviourLevels, with letter, short meaning and description, so a
    // level added to that table appears here without further changes.
    Item behaviourScale() const
    {
        std::vector<Items> lines;
        for (const auto& [letter, meaning, description] : it::behaviourLevels)
            lines.push_back({cell(letter), cell(meaning).width(18), longCell(description)});
        return Group{"Evaluación del comportamiento", Matrix{lines},
                     notes({"Pag. 56 CAPÍTULO VI. DE LA EVALUACIÓN DEL COMPORTAMIENTO",
                            "Pag. 57 CAPÍTULO VI. DE LA EVALUACIÓN DEL COMPORTAMIENTO (Disciplinas)"})};
    }

    // Serves both the partial grades and the behaviour criteria, so both are captioned "Nota".
    Item numberedNames(const QString& title, std::span<const TextSetting> names) const
    {
        Items lines;
        for (const TextSetting& name : names)
            lines.push_back(entry(QString{"Nota %1 :"}.arg(lines.size() + 1), name).width(19));
        return Group{title, lines};
    }

    // Gives each course a long and a short name to edit, with its ordinal and code as the caption.
    Item courseNames() const
    {
        // Taken by position, so the ordinals must follow the order of allCourses(), and there must
        // be one for each course. They start again at "1ro." after "10mo.", which is why the
        // caption adds the code: "1ro. (P1)" and "1ro. (D1)" would otherwise look alike.
        const QStringList ordinals{"Inicial", "Inicial", "1ro.", "2do.",  "3ro.", "4to.", "5to.", "6to.",
                                   "7mo.",    "8vo.",    "9no.", "10mo.", "1ro.", "2do.", "3ro."};
        std::vector<Items> lines{
            {label("Nombres de los Grados").heading(), label("Nombres de los Cursos").heading()}};
        for (int place = 0; const QString& course : allCourses()) {
            // Dereferenced without a test, so every code from allCourses() needs an entry that
            // ofCourse can find.
            const it::CourseSettings& names = *it::ofCourse(course);
            lines.push_back({entry(ordinals[place++] + " (" + course + ')', names.longName).width(36).wide(),
                             cell(names.shortName).width(16)});
        }
        return Group{"", Matrix{lines}, note(levelsReference)};
    }

    // The yes-or-no switches on this form go through here, so they all offer the same two words.
    Item yesOrNo(const QString& caption, const YesNoSetting& setting) const
    {
        return captioned(caption, Row{Choice{{run_.settings, setting}}.literal({"SI", "NO"})});
    }

    // Withdrawn pupils are a numbered choice and not a yes or no, since the options are to include
    // them in lists or to leave them out.
    Item switches() const
    {
        return Group{"",
                     captioned("RETIRADOS en Listado:",
                               Row{Choice{{run_.settings, it::reti}}.numbered({"Incluir", "NO Incluir"})}),
                     yesOrNo("Bloquear matrícula:", it::bloqueo),
                     yesOrNo("Ordenar x Sexo:", it::sexo),
                     yesOrNo("Chequeo de deudas anterioes:", it::matri),
                     entry("No. del ultimo pago", it::matri_n),
                     yesOrNo("Imprimir SubGrupos:", it::subg),
                     yesOrNo("Año lectivo Cerrado ?", it::cerrado),
                     yesOrNo("Parametros en Comportamiento", it::comp),
                     yesOrNo("Ingresar faltas con notas:", it::falta),
                     yesOrNo("Supletorio en Componentes:", it::sup_com)};
    }

    // The number of weeks and the percentage belong together: they are the figures for losing the
    // year through unjustified absences, so a change to one should be weighed with the other.
    Item attendance() const
    {
        return Group{"Para calculos de Faltas Injustificadas en pedida de año",
                     named("Total de Semanas de Clase", it::semana),
                     named("Porcentaje de inasistencia %", it::sem_po),
                     note("Pag. 44 CAPÍTULO VI. DE LA ASISTENCIA DE LOS ESTUDIANTES")};
    }

    Item screenSize() const
    {
        return Column{
            Group{"Resolución de Pantalla", Row{entry("Alto:", it::alto), entry("Ancho:", it::ancho)}},
            Group{"Resolución de Pantalla detectada",
                  Row{readOut("Alto:", QString::number(alto_p), 4).named("alto_p"),
                      readOut("Ancho:", QString::number(ancho_p), 4).named("ancho_p")}}};
    }

    Item mailAccount() const
    {
        // The provider's server and domain in the hints come from the configuration, so the advice
        // follows it when the provider changes. The first hint is fixed text.
        const QString& server = run_.configuration.providerServer;
        return Group{"Datos para Email:",
                     Row{Column{entry("Cuenta:", it::email), entry("Clave:", it::e_puer).password().width(20),
                                entry("Puerto:", it::e_pto).width(5), entry("smtp:", it::smtp)},
                         stretch,
                         notes({"smtp.buzon.example, puerto 25", server + ", puerto 465 o 587",
                                "Con proxy: " + server + ", puerto 465",
                                "o bien: www." + run_.configuration.providerDomain + ", puerto 465"}),
                         stretch}};
    }

    // The path can be typed or picked from a file dialog that opens in the run's folder.
    Item primaryTable() const
    {
        const Box path = entry("Archivo de Primaria: G_ESTNO.DBF", it::pri).wide();
        // Holds its own copy of the box, because it runs long after this method has returned. A
        // cancelled dialog leaves the setting untouched, and the focus goes back to the box either
        // way.
        const auto browse = [this, path] {
            if (const auto chosen =
                    run_.ui.chooseFile("Archivo de Primaria", run_.folder.path(), "Tablas (*.dbf *.DBF)"))
                run_.settings.set(it::pri, *chosen);
            path.focus();
        };
        return Row{path, button("Examinar", browse)};
    }

    Item projectScale() const
    {
        // The headings stand in the same order as the cells below: letter, meaning, lower limit,
        // upper limit, description. Reordering one means reordering the other.
        std::vector<Items> lines{{note("club_"), note("club_1"), "desde", "hasta", note("club_2")}};
        for (const auto& [letter, meaning, from, to, description] : it::projectBands)
            lines.push_back(
                {cell(letter), cell(meaning).width(18), cell(from), cell(to), paragraph(description)});
        return Group{"Proyectos Escolares desde 2015-2016", Matrix{lines}};
    }

    // Writes to the folder of the run that the form was given, which need not be that of the
    // current year. All tabs are saved together, whichever one is open.
    void save()
    {
        run_.settings.save(run_.folder);
        run_.ui.inform("Almacenada la nueva Información", 3s);
        form_.close();
    }

    // Declared before form_, which is built from run_.ui.
    Run& run_;
    Form form_{run_.ui, "f_instit", "Datos de la Institución"};
};

} // namespace

void f_instit(Run& run)
{
    InstitutionForm{run}.show();
}

} // namespace tavorin
