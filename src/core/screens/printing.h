#pragma once

#include "core/rules/run.h"
#include "platform/forms/layout.h"
#include "platform/reports/report.h"

#include <chrono>

namespace tavorin {

// A layout of the `imp` folder and what feeds it. One function of a screen can serve all its buttons:
//
//     Print{run, "alumnos", students}.with("pro_guia", tutor).print();
//
// Besides the rows' fields a layout always has the settings, the shared procedures, `fechita`, the
// campus (`nom_ext_aux`, ...), `nom_secre`, `ini_aux` and its own path `refo`. Passwords read as blank.
class Print {
public:
    Print(Run& run, const QString& layout, const View& rows);
    Print(Run& run, const QString& layout, const Record& row); // which must be a record
    Print(Run& run, const QString& layout, const Table& table, std::vector<Record> rows);

    Print& with(const QString& name, const Value& value); // may hide a value of the run

    // A related record, read as `alias.field`: blank where there is none.
    Print& related(const QString& alias, const Table& table, std::function<Record(const Record& row)> find);
    Print& related(const QString& alias, const Table& table, const Record& forEveryRow);
    Print& related(const QString& alias, const Table& table, const AnyField& sameField);
    Print& withStudent();   // `est`: the student of the row's `num_mat`
    Print& withSpecialty(); // `esp`: the specialty of the row's `curso` and `espec`

    Print& where(const Condition& condition);
    Print& next(int count, const Record& first); // that row and those after it

    Print& longDates(bool yes = true); // also where the layout does not ask for them

    Print& messageTimeout(std::chrono::seconds timeout); // of the missing-layout message; 8 unless given
    Print& missingAs(const QString& noun);               // what that message calls it; "archivo" unless given
    Print& missingHint(const QString& hint); // its last line; "Comunicar a Ardemo Velquinta" unless given

    // Each is false when it had to tell the user that the layout is missing or faulty, or that the
    // printer or the file failed. Cancelling the printer prompt is no failure.
    bool layoutExists() const;
    bool print() const;   // the preview, then the printer prompt
    bool preview() const; // prints only if the user asks for it there
    bool toPdf(const QString& path) const;

    void design() const; // the "mod" button; a missing layout starts empty

    const ReportData& data() const { return data_; }

private:
    Layout load() const;
    bool show(bool promptAlways) const;
    bool produce(const std::function<void(const Document&)>& deliver) const;

    Run& run_;
    QString layout_;
    ReportData data_;
    std::chrono::seconds timeout_{8};
    QString noun_ = "archivo";
    QString hint_ = "Comunicar a Ardemo Velquinta";
    bool longDates_ = false;
};

// The "Imprimir" and "mod" buttons, so that "mod" opens the layout that "Imprimir" prints. Where
// "Imprimir" only previews, the user prints from the preview.
Item printButtons(std::function<Print()> report, const QString& caption = "Imprimir");
Item previewButtons(std::function<Print()> report);

QString printerName(const Run& run); // of the run's printer, for a screen to show
void choosePrinter(Run& run);        // for the rest of the run

// The "reset" button: asks, lets the user choose the run's printer, and clears the one saved with
// each of these layouts.
void resetPrinter(Run& run, const QStringList& layouts);

// Whether each student's card starts a page: the setting of the layout's first group on `num_mat`.
// True when the layout is missing, false when it has no such group. Missing layouts are passed over.
bool cardsStartNewPage(const Run& run, const QString& layout);
void setCardsStartNewPage(Run& run, const QStringList& layouts, bool newPage);

void reportPreviewer(Run& run);
Print previewerSheet(Run& run); // the previewer's own page, which names the run's printer

} // namespace tavorin
