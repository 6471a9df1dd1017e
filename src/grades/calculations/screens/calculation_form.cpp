/*
 * Runs a calculation rule from a button press and builds the frame around such buttons. A step
 * passes from the question to the classification check and then to the batch, and each refusal
 * ends it before any work starts.
 */
#include "grades/calculations/screens/calculation_form.h"

#include "core/rules/course.h"
#include "core/rules/tables/students.h"
#include "core/screens/school_controls.h"
#include "grades/calculations/rules/supplementary.h"

namespace tavorin {

Batch calculationBatch(Run& run, const QString& question, CalculationWork work)
{
    const auto calculate = [&run, work = std::move(work)](Progress& progress) {
        work({.folder = run.folder,
              .progress = progress,
              .reportBadComposite =
                  [&](const QString& cod_mat) { run.ui.inform("La materia esta erronea " + cod_mat); },
              .reportNoAverage = [&](const QString& num_mat) { reportNoAverage(run.ui, num_mat); }});
    };
    return {.question = question, .work = calculate, .stoppable = true};
}

void reportNoAverage(Ui& ui, const QString& num_mat)
{
    ui.warn("Error en: " + num_mat, 2s);
}

CalculationForm::CalculationForm(Run& run, const QString& name, const QString& caption, FormOptions options)
    : chosen{run.context}, run_{run}, form_{run.ui, name, caption, options}
{
    // Whatever a screen puts in chosen, a preset course included, becomes the run's context on
    // closing. The handler keeps this, so the object must stay where it was built.
    form_.onClose([this] { run_.context = chosen; });
}

void CalculationForm::calculate(const CalculationStep& step)
{
    if (!run_.ui.ask(step.question))
        return;
    // No condition skips this check, while an empty Condition applies it without narrowing the
    // records.
    if (step.mustBeClassified && awaitsClassification(run_.folder, *step.mustBeClassified))
        return run_.ui.stop("Aun no se a ejecutado proceso de calculo al Supletorio!!!");

    // The question goes in blank because it has already been asked above.
    Batch batch = calculationBatch(run_, {}, step.work);
    batch.stoppable = step.stoppable;
    batch.noticeTimeout = 15s;
    batch.notice = [&](Decimal seconds) -> QString {
        return "Ok!  " + step.notice + (step.timed ? " en segundos=" + seconds.toString(3) : QString{});
    };
    if (runBatch(run_.ui, batch) == BatchEnd::Done && step.closes)
        form_.close();
}

void CalculationForm::show(const QString& title, const QString& subtitle, Items lines, const QString& mark)
{
    if (!subtitle.isEmpty())
        lines.insert(lines.begin(), label(subtitle).heading());
    // Inserted after the subtitle so that it lands above it: {line} becomes {subtitle, line}, then
    // {title, subtitle, line}.
    lines.insert(lines.begin(), label(title).title());
    lines.push_back(Row{label(mark).alert(), stretch, closeButton()});
    form_.show(Column{lines});
}

Item courseChoice(QString& cu_aux, const QString& first, bool withAll)
{
    const Box course = box("Grado/Curso :", {cu_aux, estno::curso}).mask("!9");
    const Choice choice = Choice{cu_aux}.onChoose(course.focusing());
    const Item courses = coursePicker(choice, coursesBetween(first, "D3"));
    // Only here can a button choose a blank code, which the caller must take as every course.
    if (withAll)
        return Column{courses, Row{choice.option("Todos", QString{}), course, stretch}};
    choice.startsBlank();
    return Column{courses, course};
}

Item earlierCalculations(const QStringList& names)
{
    return Group{"Calculos Anteriores que deben estar efectuados", Items(names.begin(), names.end())};
}

QString periodQuestion(Period period)
{
    return quimestreCaption(period.quimestre) + "  " + periodCaption(period) + " ?";
}

} // namespace tavorin
