/*
 * Offers three documents for the initial levels and the first grade: a final report, a yearly
 * record and a certificate. The final report is built from grade records, while the other two run
 * over the student rows of the list. InitialClass supplies the chosen class, the list and the
 * common document fields, and gives the class back to the run as the form closes.
 */
#include "core/rules/class_lists.h"
#include "core/rules/tables/grade_records.h"
#include "documents/rules/certificates.h"
#include "documents/screens/card_controls.h"
#include "documents/screens/certificates.h"
#include "documents/screens/initial_class.h"

namespace tavorin {
namespace {

class InitialCertificates {
public:
    explicit InitialCertificates(Run& run) : run_{run} {}

    void show()
    {
        Form form{run_.ui, "cert_ini", "Informe de Educación Inicial"};
        form.onClose([this] { class_.handBack(); });
        form.show(Column{class_.controls(list_), Row{documents(), steps()},
                         Row{printerRow(run_, list_), stretch, closeButton()}});
    }

private:
    Grid studentList()
    {
        // A student whose reti is filled in is shown in red; the others get a default QColor,
        // which is invalid in Qt and names no colour.
        const auto ink = [](const Record& student) {
            return student.isBlank(estno::reti) ? QColor{} : QColor{Qt::red};
        };
        return grid(students_, InitialClass::columns("Grado")).rowColour(ink).visibleRows(12);
    }

    Item documents()
    {
        const auto group = [this](const char* title, const Action& print, const Action& design,
                                  const QStringList& reset) {
            // The action copies reset, since the parameter is a reference that is gone by the time
            // the button is pressed.
            return Group{title,
                         Row{cardButton(list_, " Imprimir", print), cardButton(list_, "mod", design),
                             cardButton(list_, "set print", [=, this] { resetPrinter(run_, reset); })}};
        };
        // Shared by the first two groups, so a reset in either one covers both layouts; the
        // certificate resets its own.
        const QStringList reports{"cert_ini1", "cert_ini2"};
        return Column{group(
                          "Informe Cualitativo Final (Inicial 2/ 1er. Grado)", [this] { printFinalReport(); },
                          [this] { finalReport(class_.records(inFinalReport())).design(); }, reports),
                      group(
                          "Registro Anual de Rendimiento Inicial 1", [this] { yearlyRecord().print(); },
                          [this] { yearlyRecord().design(); }, reports),
                      group(
                          "Certificado de Educación Inicial", [this] { certificate().print(); },
                          [this] { certificate().design(); }, {"cert_ini3"})};
    }

    static Item steps()
    {
        return Group{"Proceso a realizar para Promociones",
                     "1. Calcular Notas en: ",
                     label("ACADEMICO / NOTAS INICIAL / NOTAS PARCIAL").note(),
                     label("Seleccionar paralelo: INFORME FINAL").note(),
                     "2. Calcular Promedio",
                     stretch};
    }

    void printFinalReport() const
    {
        if (const std::vector<Record> records = class_.records(inFinalReport()); records.empty())
            class_.sayThatItHasNoRecords();
        else
            finalReport(records).print();
    }

    // Takes the level name from the first record, which relies on the records being of one class.
    // An empty list, which mod can pass, gives an empty course instead of reading the front of an
    // empty vector.
    Print finalReport(const std::vector<Record>& records) const
    {
        StudentDocument document = class_.document();
        document.curso_aux = initialLevelName(records.empty() ? QString{} : records.front()[inicial::curso]);
        // The records cover the class; this condition brings the report down to the student who is
        // current when the Print is built.
        return document.print(run_, "cert_ini1", run_.open(tables::G_INICIAL), records)
            .where(listed(run_.settings) && inicial::num_mat == students_[estno::num_mat]);
    }

    Print yearlyRecord() const { return ofList("cert_ini2").where(attending()); }
    // Starts at the current row and takes one, so it gives the certificate of the chosen student,
    // unlike the yearly record, which runs over the attending students of the list.
    Print certificate() const { return ofList("cert_ini3").next(1, students_.current()); }

    Print ofList(const QString& layout) const
    {
        return class_.print(layout, students_.table(), students_.records());
    }

    Run& run_;
    InitialClass class_{run_};
    View& students_ = class_.students();
    Grid list_ = studentList();
};

} // namespace

void cert_ini(Run& run)
{
    InitialCertificates{run}.show();
}

} // namespace tavorin
