#pragma once

#include "core/layouts/house_style.h"
#include "core/rules/grade.h"

#include <optional>

namespace tavorin::paper {

// Something to print: wording with {values}, {values:2} of two decimals and **bold** stretches, or
// just a field, which brings its own format and width. It shrinks to fit unless it is `growing`.
class Text {
public:
    Text() = default;
    Text(QString wording);
    Text(const char* wording) : Text{QString{wording}} {}
    Text(const AnyField& field, const QString& alias = {}); // the alias of a related record
    Text(const GradeField& field, const QString& alias = {});

    Text bold() const;
    Text italic() const;
    Text colored(QColor color) const;
    Text filled(QColor color) const;
    Text scaled(double scale) const; // of the size of the type around it
    Text left() const { return aligned(LayoutItem::Align::Left); }
    Text centered() const { return aligned(LayoutItem::Align::Center); }
    Text right() const { return aligned(LayoutItem::Align::Right); }
    Text growing() const;
    Text blankWhenZero() const;
    Text longDate() const;
    Text redWhen(const QString& condition) const;
    Text when(const QString& condition) const; // leaves its place empty otherwise

    // For the blocks that place it.
    bool empty() const { return item_.text.isEmpty(); }
    const QString& wording() const { return item_.text; }
    double scale() const { return scale_; }
    double characters() const { return characters_; } // the width that it asks of a table
    LayoutItem item(const QRectF& rect, const Look& look,
                    LayoutItem::Align unlessChosen = LayoutItem::Align::Left) const;
    LayoutItem cell(const QRectF& rect, const Look& look) const; // ruled, with figures and codes centred

private:
    friend Text number(const QString& expression, int decimals);

    Text aligned(LayoutItem::Align align) const;
    Text changed(auto change) const;

    LayoutItem item_{.style = {.color = ink}};
    std::optional<LayoutItem::Align> align_;
    double scale_ = 1;
    double characters_ = 20;
    bool figure_ = false;
};

Text number(const QString& expression, int decimals = 0);
Text grade(const QString& expression); // two decimals, blank when missing, red when failing
// A weighted share of a grade, such as 40 % of an average: shown as a grade is, but never red, for it
// is no grade and has no pass mark.
Text share(const QString& expression);
// The mean of the grades entered in the group, cut to hundredths.
Text meanGrade(const QString& expression, const QString& when = ".t.");

// The word for each value that the field may hold, and `otherwise` for the rest.
QString wordFor(const QString& field, const std::vector<std::pair<QString, QString>>& words,
                const QString& otherwise = {});

} // namespace tavorin::paper
