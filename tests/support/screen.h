#pragma once

#include "platform/base/value.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QTableView;

namespace tavorin {

// A real window, worked with real key and mouse events. A control goes by its caption or its field's
// name; "Reset#2" is the second of that name. A grid column goes by its heading or its field's name.
// Asking for what is not there, or is disabled, ends the test.
class Screen {
public:
    explicit Screen(QWidget& window);

    QWidget& window() const { return *window_; }
    bool isOpen() const { return window_ && window_->isVisible(); }
    QString caption() const { return window_->windowTitle(); }

    // Into whatever has the focus, an open list included. "\n" is Enter and "\t" is Tab.
    Screen& type(const QString& text);
    Screen& press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    Screen& click(const QString& control);
    Screen& fill(const QString& box, const QString& text);  // a click, the text and Tab
    Screen& pick(const QString& list, const QString& cell); // the row that has this cell
    Screen& pick(const QString& cell);                      // in the list that is open
    Screen& turnTo(const QString& page);
    Screen& closeBox();

    QString text(const QString& control) const;
    bool has(const QString& control) const; // and it is not hidden
    bool isEnabled(const QString& control) const;
    bool isChecked(const QString& control) const;
    bool hasFocus(const QString& control) const;
    bool shows(const QString& text) const; // within some label or box that is in sight
    QStringList openList() const;          // the first cell of each row; none when no list is open

    // These work on the first grid in sight; `grid(2)` gives a screen that works on the second.
    Screen grid(int ordinal) const;
    int rows() const;
    int currentRow() const;
    QString currentColumn() const;
    QStringList headings() const;
    QString cell(int row, const QString& column) const; // a tick reads "x"
    QStringList cells(const QString& column) const;
    QColor ink(int row, const QString& column) const;
    QColor paper(int row, const QString& column) const;
    Screen& clickCell(int row, const QString& column);
    Screen& doubleClickCell(int row, const QString& column);
    Screen& clickHeading(const QString& column);
    int gridHeight() const; // in pixels, its heading included

    // The gallery's picture of this form is taken when it opens and again before each click.
    void photograph() const;

private:
    QWidget* search(const QString& control) const;
    QWidget& find(const QString& control) const;
    QWidget& reach(const QString& control);
    QTableView& table() const;
    int columnAt(const QString& column) const;
    QVariant cellData(int row, const QString& column, int role) const;
    QPoint cellCentre(int row, const QString& column) const;
    QWidget* list() const;
    QWidget* keyboardTarget() const;

    QPointer<QWidget> window_;
    int grid_ = 1;
};

// The headings of the form's grids that do not fit their columns, the cells that show only part of a
// text of no more than `longest` characters, and the boxes that only show and show part of their text,
// each as "form: heading", "form: heading: text" or "form: text".
QStringList clippedIn(const QWidget& form, int longest = 40);

// Lets Qt deliver what is pending.
void settle();

// Where the gallery wants this file; empty when no gallery was asked for.
QString galleryPath(const QString& fileName);

} // namespace tavorin
