#pragma once

#include "core/rules/run.h"

// The lists of a class that the secretariat prints, and the ministry's list of the enrolled.
namespace tavorin {

// What a kind of list prints: the class list, or the age table made from it.
enum class ListRecords { Class, Ages, AgesOver, General };

struct ListKind {
    int number;
    QString caption;
    QString layout; // none for the general list, which has a screen of its own
    ListRecords records = ListRecords::Class;
    bool shortDates = false;
};

// The 25 kinds of "Para Secretaria", in the order of its options.
const std::vector<ListKind>& secretariatLists();
const ListKind& listKind(int number);

// The register of partial grades has its behaviour criteria when it_comp says so.
QString layoutOf(const ListKind& kind, const Settings& settings);

// Enrolled in the class at the run's campus, the withdrawn only when it_reti is 1; in class order.
View secretariatList(Run& run, const QString& curso, const QString& paral);

// The ministry's list takes the class of every campus, the withdrawn included.
View ministryList(Run& run, const QString& curso, const QString& paral);

// What the lists print over their rows, from the class's first student.
struct ListHeadings {
    QString nivel_aux; // "Octavo Grado ... paralelo "A""
    QString esp_aux;   // the specialty's description, or its letter
    QString esp_aux2;  // its detail, or "-"
};

ListHeadings headingsOf(Run& run, const Record& student);
inline constexpr auto wholeSchool = "Todo el Plantel";

// The fields of the age table, beside the student's own.
namespace edades {
inline constexpr DecimalField anos{"anos", 6, 3};
inline constexpr TextField anis{"anis", 6};
} // namespace edades

// Two divisors on purpose: the class's age table counts the year as 365.2421 days, the list of those
// over an age as 365.20, so that a birthday falls on the same side of it.
inline constexpr Decimal tropicalYear = Decimal::fromUnits(3'652'421, 4);
inline constexpr Decimal listYear = Decimal::fromUnits(36'520, 2);

// The age in years at that date, to three decimals. None without a birth date, or of 100 or more.
std::optional<Decimal> ageAt(QDate birth, QDate at, Decimal daysInYear);
QString ageText(std::optional<Decimal> age); // "17.999", right-aligned in six; blank without one

// The students with their ages, in the order given; `minimum` keeps those whose age reaches it.
Table ageTable(const std::vector<Record>& students, QDate at, Decimal daysInYear,
               std::optional<int> minimum = std::nullopt);

// Every enrolled student of every campus not withdrawn for good, by class and name.
View wholeSchoolList(Run& run);

} // namespace tavorin
