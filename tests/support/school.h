#pragma once

#include "app/sample/sample_school.h"
#include "core/rules/run.h"
#include "core/rules/tables/all.h"
#include "support/printers.h"
#include "support/user.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavorin {

class MainWindow;

// Fields to set beside, or in place of, what a builder sets: {{estno::reti, "S"}, {mates::nota1, 7.5_grade}}.
using FieldValues = std::vector<std::pair<AnyField, Value>>;

void fill(const Record& record, const FieldValues& values);

// A data folder as tavorin-setup leaves it, but for its pictures and layouts, with the administrator
// "ADM" logged in at campus "001". The school year is 2026-2027, and the clock stands at 10:30 on
// Wednesday, 9 December 2026. A test may hold one or derive its fixture from it.
class School {
public:
    static constexpr auto password = "secreta";

    School();
    explicit School(const SampleSchool& sample);
    explicit School(const QString& folderToCopy);

private:
    QTemporaryDir root_; // declared first, so that it outlives the open tables

public:
    User user;
    Run run;

    // In the year folder; "../2025" is last year's.
    QString path(const QString& relative = {}) const { return run.folder.path(relative); }

    // Picks a bar from the menu of the real main window, or a pad alone, and returns when its handler
    // does. One that is missing or disabled ends the test. "Matriculas" stands for "Matriculas 2026-2027".
    void choose(const QString& pad, const QString& bar = {}, const QString& subBar = {});
    bool canChoose(const QString& pad, const QString& bar = {}, const QString& subBar = {});
    // Each bar of `wiredBars()` that is enabled, in turn, with its modeless forms closed after it;
    // `after` is told the pad, bar and sub-bar of each. Give the user `takesWhatComes`.
    void chooseEveryBar(const std::function<void(const QStringList& path)>& after);
    Screen mainWindow();

    void addArtwork();

    Record add(const Schema& table, const FieldValues& values);

    // Enrolled, with the next code from "2026-0001"; past 9,999 students, with the code that enrolment
    // would give next. The class is "B1A", or "D1AB" for specialty A, parallel B.
    Record addStudent(const QString& apellid, const QString& nombres, const QString& placement = "B1A",
                      const FieldValues& values = {});

    // With five marks a partial and 18 hours of absence. A code such as "B1 05A1" makes a component.
    Record addSubject(const QString& cod_mat, const QString& nom_mat, const FieldValues& values = {});

    // The records that the generation would make.
    Record addGrades(const Record& student, const Record& subject, const FieldValues& values = {});
    Record addInitialGrades(const Record& student, const Record& subject, const FieldValues& values = {});

    Record addTeacher(const QString& nombres, const FieldValues& values = {});
    Record assign(const Record& teacher, const Record& subject, const QString& paral = "A");

    // With general access and every course flag, and no password until setPassword gives it one.
    Record addAccount(const QString& inicial, const QString& tipo, const FieldValues& values = {});
    void logInAs(const Record& account);

    // Whether another desktop could now take every table of the folder to itself, as packing and the
    // closing do. A screen that has closed must leave them so; a failure names those still held.
    testing::AssertionResult tablesAreFree();

private:
    void takeInData();
    int nextNumber(const Schema& table) { return run.open(table).recordCount() + 1; }
    QString codeForNewStudent();

    std::shared_ptr<MainWindow> window_; // made on first use
};

// Every bar of the menu that runs a wired entry, found from the menu itself, as pad, bar and sub-bar.
std::vector<QStringList> wiredBars();

// The same for the window of a program that a test started.
void choose(MainWindow& window, const QString& pad, const QString& bar = {}, const QString& subBar = {});

} // namespace tavorin
