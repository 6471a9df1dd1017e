#pragma once

#include "core/rules/period.h"
#include "core/rules/run.h"
#include "grades/calculations/rules/calculation.h"
#include "platform/forms/batch.h"
#include "platform/forms/form.h"

namespace tavorin {

using CalculationWork = std::function<void(const Calculation&)>;

// A batch over the run's data, which Esc stops and whose reports become messages.
Batch calculationBatch(Run& run, const QString& question, CalculationWork work);

void reportNoAverage(Ui& ui, const QString& num_mat);

// What a button of a calculation screen does.
struct CalculationStep {
    QString question;
    CalculationWork work;
    QString notice;
    bool timed = false;  // the notice ends with the seconds that it took
    bool closes = false; // the screen, once it is complete
    bool stoppable = true;
    std::optional<Condition> mustBeClassified; // these grade records, or it refuses
};

// The frame that the calculation screens share.
class CalculationForm {
public:
    CalculationForm(Run& run, const QString& name, const QString& caption, FormOptions options = {});

    void calculate(const CalculationStep& step);

    void show(const QString& title, const QString& subtitle, Items lines,
              const QString& mark = "CALCULO OBLIGATORIO");

    // The course that the form works on, taken from the run's and handed back to it as the form closes.
    Context chosen;

private:
    Run& run_;
    Form form_;
};

// The course buttons from `first` to D3 over the box that takes any code. "Todos" blanks it.
Item courseChoice(QString& cu_aux, const QString& first, bool withAll = false);

Item earlierCalculations(const QStringList& names);

// The second line of a question: "1er. Quimestre  2do. Parcial ?"
QString periodQuestion(Period period);

} // namespace tavorin
