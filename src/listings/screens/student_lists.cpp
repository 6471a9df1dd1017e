#include "listings/screens/student_lists.h"

#include "core/rules/class_lists.h"
#include "core/rules/tables/students.h"
#include "listings/rules/student_lists.h"
#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/services/xls_writer.h"

#include <QDir>

namespace tavorin {
namespace {

using namespace std::chrono_literals;

class ChosenFields {
public:
    ChosenFields(Run& run, const QString& cu_aux, const QString& pa_aux)
        : run_{run}, cu_aux_{cu_aux}, pa_aux_{pa_aux}
    {
        ticked_[0] = ticked_[1] = ticked_[2] = true;
    }

    void show()
    {
        Items boxes;
        for (std::size_t index = 0; index < choosableFields().size(); ++index) {
            const CheckBox tick = checkBox(choosableFields()[index].first, {ticked_[index]});
            boxes.push_back(index == 0 ? tick.enabled(false) : tick);
        }
        std::vector<Items> lines(11);
        for (std::size_t index = 0; index < boxes.size(); ++index)
            lines[index % 11].push_back(boxes[index]);
        form_.show(Column{label("Enviar Nomina de Alumnos a EXCEL").title(),
                          Row{Choice{wholeSchool_}.numbered({"Curso Seleccionado", "Todos los Alumnos"}, 0)},
                          Group{"", Matrix{lines}},
                          Row{button("Campos Seleccionados", [this] { write(false); }),
                              button("Todos los Campos", [this] { write(true); }), stretch, closeButton()}});
    }

private:
    void write(bool everyField)
    {
        const Table students = run_.open(tables::G_ESTNO);
        const QString name = wholeSchool_ ? QString{"nomina"} : cu_aux_ + pa_aux_;
        const std::vector<Record> rows =
            listedStudents(students, run_.settings, wholeSchool_ ? QString{} : cu_aux_, pa_aux_, everyField);
        if (rows.empty())
            return run_.ui.stop(noSuchClass(cu_aux_, pa_aux_));

        Fields fields;
        if (everyField) {
            fields = everyListedField(students);
        } else {
            for (std::size_t index = 0; index < ticked_.size(); ++index)
                if (index == 0 || ticked_[index])
                    fields.push_back(choosableFields()[index].second);
        }
        QStringList headings;
        for (const AnyField& field : fields)
            headings << field.title();

        const QString path = files::native(run_.scratchFolder + "/" + name);
        run_.printLine(path);
        files::makeFolder(run_.scratchFolder);
        writeXls(run_.scratchFolder + "/" + name + ".xls", headings, rowsOf(rows, fields));
        run_.ui.prompt({.text = QString{everyField ? "Ok!  Copiado a: " : "Ok!  Copiado a:"} + "\n" + path,
                        .icon = Icon::Warning,
                        .title = "Ardemo V."});
        form_.close();
    }

    Run& run_;
    QString cu_aux_;
    QString pa_aux_;
    std::array<bool, 22> ticked_{};
    int wholeSchool_ = 0;
    Form form_{run_.ui, "listados_excel", "Enviar Datos a Excel", {.closeBox = false}};
};

} // namespace

void listados_excel(Run& run, const QString& cu_aux, const QString& pa_aux)
{
    ChosenFields{run, cu_aux, pa_aux}.show();
}

void listados_gen(Run& run, const std::function<Print(const QString& layout)>& report)
{
    int personal = 0;
    const auto layout = [&personal] { return personal ? QString{"lista_gen2"} : QString{"lista_gen1"}; };
    const QStringList legend{"1. NUM_MAT (codigo)",
                             "2. APELLID (apellidos)",
                             "3. NOMBRES (nombres)",
                             "4. SEXO (sexo)",
                             "5. CURSO (curso: B1,B2,B3,D1,D2,D3)",
                             "6. PARAL (paralelo)",
                             "7. ESPEC (especialidad inicial)",
                             "8. MATRI (matriculado: S,X,N)",
                             "9. VECES (veces de matricula)",
                             "10. FOLIO (folio)",
                             "11. DIRECC1 (dirección)",
                             "12. TELEFO1 (teléfono casa)",
                             "13. TELEFO2 (teléfono trabajo)",
                             "14. TELEFO3 (teléfono celular)",
                             "15. REPRESE (representante)",
                             "16. DIRECC2 (dirección representante)",
                             "17. N_PADRE (padre)",
                             "18. N_MADRE (madre)",
                             "19. FEC_NAC (fecha nacimiento)",
                             "20. LUG_NAC (lugar nacimiento)",
                             "21. PROVINC (provincia)",
                             "22. CIUDAD (ciudad)",
                             "23. FEC_MAT (fecha de matricula)",
                             "25. VIVECON (vive con ?)"};
    std::vector<Items> lines(12);
    for (qsizetype index = 0; index < legend.size(); ++index)
        lines[static_cast<std::size_t>(index % 12)].push_back(label(legend[index]).note());
    Form form{run.ui, "listados_gen", "Listado General", {.closeBox = false}};
    form.show(Column{Row{Row{Choice{personal}.numbered({"Todo el curso", "Personal"}, 0)}, stretch,
                         label("lista_gen1.FRX").heading()},
                     Group{"Campos", Matrix{lines}},
                     Row{button("Imprimir", [&] { report(layout()).print(); }),
                         button("mod", [&] { report(layout()).design(); }).enabled(run.account.gen), stretch,
                         closeButton()}});
}

void l_represe(Run& run)
{
    representatives::Key key = representatives::Key::Representative;
    bool withoutDuplicates = false;
    const auto layout = [&key] { return "l_represe" + QString::number(static_cast<int>(key)); };
    const auto report = [&] {
        const Table list = representatives::listOf(run.open(tables::G_ESTNO), key, withoutDuplicates);
        return Print{run, layout(), View{list, {}, {representatives::fieldOf(key)}}}.messageTimeout(8s);
    };
    const Choice keys{key};
    Form form{run.ui, "l_represe", "Nomina Total de Representantes"};
    form.show(
        Column{Row{keys.option("Representantes", representatives::Key::Representative),
                   keys.option("Papa", representatives::Key::Father),
                   keys.option("Mama", representatives::Key::Mother)},
               checkBox("Eliminar Duplicados", {withoutDuplicates}),
               Row{button("Imprimir", [&] { report().print(); }),
                   button("mod",
                          [&] {
                              Print{run, layout(), Table::inMemory(representatives::fields()), {}}.design();
                          }),
                   stretch, closeButton()}});
}

} // namespace tavorin
