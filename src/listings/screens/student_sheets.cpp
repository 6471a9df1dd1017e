#include "listings/screens/student_sheets.h"

#include "core/rules/institution.h"
#include "core/screens/spreadsheets.h"
#include "listings/rules/statistics.h"
#include "listings/rules/student_sheets.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"

namespace tavorin {
namespace {

struct Export {
    QString caption;
    QString label;
    StudentSheet sheet;
    QString workbook;
};

const std::vector<Export> exports{
    {"Enviar a Excel para Web Ministerio de Educación",
     "Enviar a Excel todos los estudiantes Matriculados, datos para la Página web del Ministerio de "
     "Educación",
     StudentSheet::Ministry, "ministerio"},
    {"Enviar varios datos", "Enviar a Excel datos del estudiante, Papa, Mama, Representante",
     StudentSheet::SeveralData, "varios_datos"},
    {"Enviar fec_nac, edad", "Enviar a Excel estudiante con Fecha Nacimiento y edad, mas datos de estud.",
     StudentSheet::Ages, "edades"},
    {"Enviar para Censo Estudiantil",
     "Datos de Distrito, Institución Educativa, Estudiante, Domicilio, Representante", StudentSheet::Census,
     "censo"},
    {"Email (Estudiante, Padre, Madre, Representante)",
     "Enviar a Excel datos del estudiante, Papa, Mama, Representante (email)", StudentSheet::Email,
     "correos"},
    {"Estudiante, Representante", "Enviar a Excel datos del estudiante, Representante",
     StudentSheet::Representatives, "representantes"},
    {"Enviar para Censo Estudiantil", "Registro datos Ser Bachiller", StudentSheet::SerBachiller,
     "ser_bachiller"},
    {"Solo Nómina", "Enviar a Excel datos del estudiante", StudentSheet::Roll, "nomina"},
    {"Censo 2015", "Enviar a Excel datos del estudiante para Censo 2015", StudentSheet::Census2015,
     "censo_2015"},
};

class StudentSheets {
public:
    explicit StudentSheets(Run& run) : run_{run}
    {
        request_.course = " ";
        request_.codePrefix = "    ";
        request_.census = {.cod_dis = run.settings[it::distrit],
                           .nom_dis = run.settings[it::ciudad],
                           .cod_ami = run.settings[it::codigo]};
    }

    void show()
    {
        form_.show(Column{Row{courses(), Column{choices(), names()}}, Row{census(), exportButtons()}});
    }

private:
    Item courses()
    {
        const Choice course = Choice{request_.course}.onChoose(courseBox_.focusing());
        const QStringList codes{"I1", "I2", "P1", "P2", "P3", "P4", "P5", "P6",
                                "P7", "B1", "B2", "B3", "D1", "D2", "D3"};
        const QStringList captions{"Inicial 1 (I1)", "Inicial 2 (I2)", "1er. (P1)", "2do. (P2)", "3er. (P3)",
                                   "4to. (P4)",      "5to. (P5)",      "6to. (P6)", "7mo. (P7)", "8vo. (B1)",
                                   "9no. (B2)",      "10mo. (B3)",     "1ro. (D1)", "2do. (D2)", "3ro. (D3)"};
        std::vector<Items> lines(4);
        for (int index = 0; index < codes.size(); ++index)
            lines[static_cast<std::size_t>(index % 4)].push_back(
                course.option(captions[index], codes[index]));
        lines[3].push_back(course.option("Todo el Plantel", QString{" "}));
        return Group{"Curso", Matrix{lines}, Row{courseBox_, stretch}};
    }

    Item choices()
    {
        return Group{"", box("Mayores a en Años", {request_.minimumAge, IntField{"an_aux", 2}}),
                     box("Solo con este código:", {request_.codePrefix, TextField{"num_aux", 4, "9999"}})};
    }

    Item names()
    {
        const Choice order{request_.names};
        return Group{"", Matrix{{order.option("APELLIDOS / NOMBRES", NameOrder::SurnamesAsStored),
                                 order.option("Apellidos / Nombres", NameOrder::SurnamesCapitalised)},
                                {order.option("NOMBRES / APELLIDOS", NameOrder::NamesAsStored),
                                 order.option("Nombres / Apellidos", NameOrder::NamesCapitalised)}}};
    }

    Item census()
    {
        CensusData& data = request_.census;
        const auto field = [](const char* caption, QString& value, int width) {
            return box(caption, {value, TextField{"", width}});
        };
        return Group{"Datos del distrito y la institución",
                     field("Código del Distrito", data.cod_dis, 10),
                     field("Nombre del Distrito", data.nom_dis, 20),
                     field("Código Postal", data.cod_pos, 6),
                     field("Nº Circuito", data.no_cir, 10),
                     field("Código AMIE", data.cod_ami, 10),
                     field("Tipo de Ins.", data.tip_ins, 20),
                     field("Sostenimiento", data.sosten, 20),
                     field("Modalidad", data.modali, 20),
                     field("Jornada", data.jornad, 20),
                     stretch,
                     Row{stretch, closeButton()}};
    }

    Item exportButtons()
    {
        std::vector<Items> lines;
        for (const Export& kind : exports)
            lines.push_back(
                {button(kind.caption, [this, &kind] { send(kind); }), label(kind.label).note().wrapped(36)});
        return Group{"", Matrix{lines}};
    }

    void send(const Export& kind)
    {
        std::optional<Workbook> book;
        const auto work = [&](Progress& progress) {
            progress.announce("Un momento por favor, exportando a Excel...!");
            const Table students = run_.open(tables::G_ESTNO);
            // A level that cannot be written here is still the one the rows are sorted by.
            if (sortsByLevel(kind.sheet))
                writeLevelOrders(students);
            request_.campus = run_.campus.cod_ext;
            request_.today = run_.today();
            const std::vector<Record> chosen = studentsFor(students, kind.sheet, request_);
            book = studentWorkbook(run_.settings, kind.sheet, chosen, request_, progress);
        };
        if (runBatch(run_.ui,
                     {.question = "Seguro de enviar a Excel?\nesto tomará algunos minutos", .work = work})
            == BatchEnd::Declined)
            return;
        showWorkbook(run_, *book, kind.workbook);
        form_.close();
    }

    Run& run_;
    SheetRequest request_;
    Form form_{
        run_.ui, "envia_excel", "Enviar Información a Excel", {.maximiseBox = false, .movable = false}};
    const Box courseBox_ = box("Grado/Curso :", {request_.course, TextField{"cu_aux", 2, "U9"}});
};

} // namespace

void envia_excel(Run& run)
{
    StudentSheets{run}.show();
}

} // namespace tavorin
