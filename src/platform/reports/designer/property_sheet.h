#pragma once

#include "platform/reports/designer/draft.h"

#include <QPlainTextEdit>

class QFormLayout;
class QLabel;

namespace tavorin {

class Ui;

// Something of a design that a control shows and changes.
template <class T>
struct Property {
    std::function<T(const Design&)> get;
    std::function<void(Design&, const T&)> set;
};

// A box for an expression or a wording, which tells beneath it what is wrong as it is typed.
class FormulaBox : public QPlainTextEdit {
public:
    FormulaBox(int lines, QLabel* fault);

    // `check` throws the Error to be shown.
    void present(const QString& text, bool isWording, const std::function<void()>& check);
    void insertName(const QString& name);

private:
    bool event(QEvent* event) override;

    QLabel* fault_;
    bool isWording_ = false;
};

// Rows of controls, each bound to a property. A control goes by the name that it is given, which is also
// that of its edits.
class PropertySheet : public QWidget {
public:
    using Test = std::function<bool(const Design&)>;
    using Check = std::function<void(const Design&)>;

    struct Range {
        double least;
        double most;
        double step = 1;
        int decimals = 1;
        QString unit = " mm";
    };

    PropertySheet(Ui& ui, Draft& draft);

    // The rows that follow are shown, and their properties read, only while this holds.
    void showWhen(Test test);
    void row(const QString& caption, const std::vector<QWidget*>& controls);
    void row(QWidget* control);

    QWidget* label(const char* style, std::function<QString(const Design&)> text);
    QWidget* number(const QString& name, Property<double> property, const Range& range);
    QWidget* tick(const QString& name, Property<bool> property);
    QWidget* choice(const QString& name, Property<int> property, const QStringList& options);
    QWidget* choice(const QString& name, Property<QString> property, const QStringList& options,
                    const QString& blank = {});
    QWidget* colour(const QString& name, Property<QColor> property, bool mayBeNone);
    QWidget* formula(const QString& name, Property<QString> property, int lines, Check check,
                     Test isWording = {});
    QWidget* button(const QString& caption, std::function<void()> action);

private:
    void follow(Check show);
    template <class T>
    void change(const QString& name, const Property<T>& property, const T& value);

    Ui& ui_;
    Draft& draft_;
    QFormLayout* rows_;
    Test shown_ = [](const Design&) { return true; };
    bool following_ = false;
};

} // namespace tavorin
