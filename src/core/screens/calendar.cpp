/*
 * Lets the user pick a date from a month grid drawn as 42 buttons. Each picker makes a form, lays
 * a Calendar over it, adds its own keys and reads the taken day once the form has closed. Moves by
 * key or button go through goTo, which changes the one current date; captions, enabled days and
 * heading are worked out from that date, so the buttons are not rebuilt when the month changes.
 */
#include "core/screens/calendar.h"

#include "core/rules/run.h"

namespace tavorin {

namespace {

// Five rows are too few: when a month of 31 days begins on a Saturday, its last day is at place 6
// + 30 = 36, in the sixth row.
constexpr int weeks = 6;

// Six weeks from the Sunday on or before the first of the month, with the keys that both pickers share.
class Calendar {
public:
    // The lambdas given to the form and the buttons hold `this`, so the object must stay where it
    // was built for as long as the form can call them.
    Calendar(Form& form, QDate start, QDate today) : form_{form}, date_{start}, today_{today}
    {
        for (int place = 0; place < weeks * 7; ++place) {
            // Days of the neighbouring months show their number but cannot be taken.
            days_.push_back(
                button([this, place] { return QString::number(dayAt(place).day()).rightJustified(2); },
                       [this, place] { take(dayAt(place)); })
                    .enabledIf([this, place] { return dayAt(place).month() == date_.month(); }));
        }
        for (const auto& [key, days] :
             {std::pair{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -7}, {Qt::Key_Down, 7}})
            form.onKey(key, [this, days] { goTo(date_.addDays(days)); });
        form.onKey(Qt::Key_Home, months(12));
        form.onKey(Qt::Key_End, months(-12));
        form.onKey(Qt::Key_Insert, toToday());
        form.onKey(Qt::Key_Delete, toToday());
        // Comes last because goTo indexes the buttons made above; the date is already set, and
        // this call gives its day the focus.
        goTo(start);
    }

    QDate date() const { return date_; }
    QDate taken() const { return taken_; }
    QString monthName() const { return QLocale{QLocale::Spanish}.monthName(date_.month()).toUpper(); }

    Action months(int step)
    {
        // When the target month is shorter, addMonths stops at its last day: 31 January goes to 28
        // or 29 February, and a step back then gives that same day in January.
        return [this, step] { goTo(date_.addMonths(step)); };
    }
    Action toToday()
    {
        return [this] { goTo(today_); };
    }

    Item page() const
    {
        Items columns;
        for (int weekday = 0; const char* name : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"}) {
            Items column{Row{stretch, label(name).heading(), stretch}};
            // The buttons are stored week by week but laid out by weekday, so the third Tuesday
            // cell is 2 * 7 + 2 = 16.
            for (int week = 0; week < weeks; ++week)
                column.push_back(days_[week * 7 + weekday]);
            columns.push_back(Column{column});
            ++weekday;
        }
        return Row{stretch, Row{columns}, stretch};
    }

private:
    QDate dayAt(int place) const
    {
        const QDate first{date_.year(), date_.month(), 1};
        // Qt counts Monday as 1 and Sunday as 7, and the remainder turns Sunday into 0. If the
        // first is a Wednesday, place 0 lies three days before it and place 3 is the first itself.
        return first.addDays(place - first.dayOfWeek() % 7);
    }

    void goTo(QDate date)
    {
        // The date must change before the focus does, since dayAt counts from the month of
        // `date_`.
        date_ = date;
        days_[dayAt(0).daysTo(date)].focus();
    }

    void take(QDate day)
    {
        taken_ = day;
        form_.close();
    }

    Form& form_;
    QDate date_;
    QDate today_;
    // Stays null until a day is taken, which is how leaving with Esc comes out as the empty date.
    QDate taken_;
    std::vector<Button> days_;
};

} // namespace

QDate frmdate(Run& run, QDate start)
{
    Form form{run.ui, "frmdate", "", {.closeBox = false, .frameless = true}};
    Calendar calendar{form, start.isValid() ? start : run.today(), run.today()};
    form.onKey(Qt::Key_PageUp, calendar.months(1));
    form.onKey(Qt::Key_Plus, calendar.months(1));
    form.onKey(Qt::Key_PageDown, calendar.months(-1));
    form.onKey(Qt::Key_Minus, calendar.months(-1));
    form.onKey(Qt::Key_H, calendar.toToday());

    const auto heading = [&] { return calendar.monthName() + calendar.date().toString(u"  d,  yyyy"); };
    const auto step = [](const char* caption, Action action, const char* key) {
        return Column{button(caption, std::move(action)).skipped(), Row{stretch, label(key).note(), stretch}};
    };
    form.show(Group{"", Row{stretch, label(heading).title(), stretch}, calendar.page(),
                    Row{step("Año-", calendar.months(-12), "Fin"), step("Mes-", calendar.months(-1), "Pg.Ab"),
                        step("Hoy", calendar.toToday(), ""), step("+Mes", calendar.months(1), "Pg.Ar"),
                        step("+Año", calendar.months(12), "Inicio")},
                    Row{stretch, label("ESC=abandona   Click=en día, toma fecha").note(), stretch}});
    return calendar.taken();
}

QDate fGetdate(Run& run, const QString& title)
{
    Form form{run.ui, "fGetdate", title};
    Calendar calendar{form, run.today(), run.today()};
    form.onKey(Qt::Key_PageDown, calendar.months(1));
    form.onKey(Qt::Key_PageUp, calendar.months(-1));

    const auto heading = [&] { return calendar.monthName() + calendar.date().toString(u" yyyy"); };
    form.show(Column{Row{stretch, label(heading).title(), stretch}, calendar.page(),
                     Row{stretch, button("+M", calendar.months(1)), button("M-", calendar.months(-1)),
                         button("+Y", calendar.months(12)), button("Y-", calendar.months(-12)),
                         button("Today", calendar.toToday()), stretch}});
    return calendar.taken();
}

Value dateInForm(QDate date, const QString& form, QStringView textFormat)
{
    // "C" is looked for first, so it wins where a form holds both letters. For "S", 5 March 2024
    // becomes "20240305".
    const bool asText = form.contains(u'C', Qt::CaseInsensitive);
    if (!asText && !form.contains(u'S', Qt::CaseInsensitive))
        return date;
    return date.isValid() ? date.toString(asText ? textFormat : u"yyyyMMdd") : " ";
}

Item withCalendar(Run& run, const Box& dateBox)
{
    const auto pick = [&run, date = dateBox.binding()] {
        // Whether the box can take a date is asked after the picker has closed, and a date picked
        // for an unavailable box is dropped.
        if (const QDate picked = frmdate(run, date.get().date()); picked.isValid() && date.available())
            date.set(picked);
    };
    const auto pickAndReturn = [pick, dateBox] {
        pick();
        dateBox.focus();
    };
    return Row{dateBox.onKey(Qt::Key_F4, pick),
               button("…", pickAndReturn).named("calendario").tip("Calendario (F4)").skipped()};
}

} // namespace tavorin
