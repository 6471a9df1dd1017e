/*
 * Builds form rows whose controls read from and write to the one design held by a Draft. Each
 * maker of a bound control registers a watcher through follow, which copies the property into the
 * control, and connects the control's signal to change, which passes the new value to the draft as
 * a named edit. The flag following_ is raised while a watcher runs, so a control that signals on
 * being set makes no edit. The condition given to showWhen is copied when a control or a row is
 * made, so it has to be set before the controls are created, not merely before their row is added.
 */
#include "platform/reports/designer/property_sheet.h"

#include "platform/expressions/expression.h"
#include "platform/forms/look.h"
#include "platform/forms/ui.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tavorin {

namespace {

struct Swatch {
    const char* name;
    // No alpha byte is given: QColor ignores the alpha of a QRgb, so 0xc01c28 becomes an opaque
    // red.
    QRgb colour;
};

// The colours of the shipped layouts come first, so that a new item can be made to match.
constexpr Swatch swatches[] = {{"Tinta", 0x161c1d},   {"Turquesa", 0x14555a}, {"Gris azulado", 0x9fbcbe},
                               {"Celeste", 0xe2eeee}, {"Gris", 0x556264},     {"Rojo", 0xc01c28},
                               {"Negro", 0x000000},   {"Blanco", 0xffffff},   {"Gris claro", 0xe8e8e8},
                               {"Azul", 0x1a4f9c},    {"Verde", 0x1e7b45},    {"Amarillo", 0xfdf0b0}};

QIcon iconOf(const QColor& colour)
{
    QPixmap patch{14, 14};
    patch.fill(colours::faint);
    // The painter is a temporary, so painting has ended before the patch is turned into an icon.
    // The rim of one pixel keeps a white swatch visible on a white list.
    QPainter{&patch}.fillRect(1, 1, 12, 12, colour);
    return patch;
}

// A control that is only scrolled past must not take the wheel for an edit.
template <class Control>
class Steady : public Control {
public:
    explicit Steady(const QString& name)
    {
        this->setObjectName(name);
        this->setToolTip(name);
        // Strong focus comes by Tab or click but not by the wheel, so scrolling past does not move
        // the focus here either.
        this->setFocusPolicy(Qt::StrongFocus);
        // The control's own size hint is ignored across, so that row alone shares out the width.
        this->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

private:
    // An ignored wheel event goes on to the parent, so the surroundings can still scroll.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

QLabel* wrappedLabel(const char* style)
{
    auto* label = new QLabel;
    label->setProperty("style", style);
    // A text or message may quote an expression with < in it, which must not be taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

FormulaBox::FormulaBox(int lines, QLabel* fault) : fault_{fault}
{
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(lines * fontMetrics().lineSpacing() + 10);
    if (lines == 1) {
        setLineWrapMode(NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void FormulaBox::present(const QString& text, bool isWording, const std::function<void()>& check)
{
    isWording_ = isWording;
    // The box's own edits come back through the watcher with the same text. Setting it again would
    // throw the cursor to the end at each keystroke.
    if (text != toPlainText()) {
        setPlainText(text);
        moveCursor(QTextCursor::End);
    }
    // The last fault is wiped first, because a check that passes reports nothing.
    fault_->clear();
    setExtraSelections({});
    try {
        check();
    } catch (const Error& error) {
        fault_->setText(error.message());
        if (const auto* located = dynamic_cast<const ExpressionError*>(&error)) {
            // An extra selection is painted over the text without changing the document, so
            // marking a fault does not emit textChanged.
            QTextEdit::ExtraSelection mark{QTextCursor{document()}};
            // A fault may be placed past the end, as when something is missing there: position 12
            // in a text of 9 characters becomes 9.
            mark.cursor.setPosition(std::min<int>(located->position(), static_cast<int>(text.size())));
            mark.cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            mark.format.setUnderlineColor(colours::red);
            mark.format.setForeground(colours::red);
            setExtraSelections({mark});
        }
    }
    fault_->setVisible(!fault_->text().isEmpty());
}

// In a wording a name needs braces. The cursor is left between a function's parentheses.
void FormulaBox::insertName(const QString& name)
{
    // Counting stops at the start of the selection, since the insertion replaces what is selected.
    const QString before = toPlainText().left(textCursor().selectionStart());
    // After "Total: {a" there is one opening brace and no closing one, so the name goes in bare;
    // after "Total: {a}" the counts are equal and it gets its own braces.
    const bool needsBraces = isWording_ && before.count(u'{') <= before.count(u'}');
    insertPlainText(needsBraces ? u'{' + name + u'}' : name);
    // "{suma()}" takes two steps back, over the brace and the parenthesis; a bare "suma()" takes
    // one.
    for (int back = name.endsWith(u')') ? 1 + needsBraces : 0; back > 0; --back)
        moveCursor(QTextCursor::Left);
    setFocus();
}

// What is typed here is undone with the rest of the design, so those keys are left to the window.
bool FormulaBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The base class would accept this event and so claim the key for the box. Left
        // unaccepted, the key can act as a shortcut.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return false;
    }
    return QPlainTextEdit::event(event);
}

PropertySheet::PropertySheet(Ui& ui, Draft& draft) : ui_{ui}, draft_{draft}, rows_{new QFormLayout{this}}
{
    rows_->setContentsMargins(8, 8, 8, 8);
    rows_->setVerticalSpacing(4);
}

void PropertySheet::follow(Check show)
{
    // The condition is copied, as a later showWhen replaces shown_. It is tested before show runs,
    // so a getter may rely on it.
    draft_.watch([this, shown = shown_, show = std::move(show)] {
        const QScopedValueRollback following{following_, true};
        if (shown(*draft_))
            show(*draft_);
    });
}

// What a control reports while it is being set is no edit.
template <class T>
void PropertySheet::change(const QString& name, const Property<T>& property, const T& value)
{
    // The edit refers to the arguments of this call, so extend has to run it before returning.
    if (!following_)
        draft_.extend("cambiar «" + name + "»", [&](Design& design) { property.set(design, value); });
}

void PropertySheet::showWhen(Test test)
{
    shown_ = std::move(test);
}

void PropertySheet::row(const QString& caption, const std::vector<QWidget*>& controls)
{
    auto* line = new QWidget;
    auto* across = new QHBoxLayout{line};
    across->setContentsMargins({});
    across->setSpacing(4);
    for (QWidget* control : controls)
        across->addWidget(control, 1);
    if (caption.isEmpty())
        rows_->addRow(line);
    else
        rows_->addRow(caption, line);
    draft_.watch([this, shown = shown_, line] {
        const QScopedValueRollback following{following_, true};
        // The row is hidden as a whole, so its caption goes with its controls.
        rows_->setRowVisible(line, shown(*draft_));
    });
}

void PropertySheet::row(QWidget* control)
{
    row({}, {control});
}

QWidget* PropertySheet::label(const char* style, std::function<QString(const Design&)> text)
{
    QLabel* label = wrappedLabel(style);
    follow([label, text = std::move(text)](const Design& design) { label->setText(text(design)); });
    return label;
}

QWidget* PropertySheet::number(const QString& name, Property<double> property, const Range& range)
{
    auto* box = new Steady<QDoubleSpinBox>{name};
    box->setLocale(QLocale::c());
    // Decimals go before the range, which is rounded to them: at the default of two, a bound of
    // 0.001 would become 0.
    box->setDecimals(range.decimals);
    box->setRange(range.least, range.most);
    box->setSingleStep(range.step);
    box->setSuffix(range.unit);
    // Typing 125 reports one value when it is finished, not 1, 12 and 125.
    box->setKeyboardTracking(false);
    // The box rounds and limits what it shows. With one decimal, 12.34 appears as 12.3, yet the
    // design keeps 12.34 because following_ is up.
    follow([=](const Design& design) { box->setValue(property.get(design)); });
    connect(box, &QDoubleSpinBox::valueChanged, [=, this](double value) { change(name, property, value); });
    return box;
}

QWidget* PropertySheet::tick(const QString& name, Property<bool> property)
{
    auto* box = new QCheckBox{name};
    follow([=](const Design& design) { box->setChecked(property.get(design)); });
    // Unlike toggled, clicked is not emitted by setChecked.
    connect(box, &QCheckBox::clicked, [=, this](bool ticked) { change(name, property, ticked); });
    return box;
}

QWidget* PropertySheet::choice(const QString& name, Property<int> property, const QStringList& options)
{
    auto* list = new Steady<QComboBox>{name};
    list->addItems(options);
    follow([=](const Design& design) { list->setCurrentIndex(property.get(design)); });
    connect(list, &QComboBox::activated, [=, this](int index) { change(name, property, index); });
    return list;
}

// A font or a printer that this desktop lacks is still shown, and kept.
QWidget* PropertySheet::choice(const QString& name, Property<QString> property, const QStringList& options,
                               const QString& blank)
{
    auto* list = new Steady<QComboBox>{name};
    if (!blank.isEmpty())
        list->addItem(blank, "");
    for (const QString& option : options)
        list->addItem(option, option);
    follow([=](const Design& design) {
        const QString value = property.get(design);
        // The added entry stays in the list, so the user can return to the value after picking
        // another.
        if (list->findData(value) < 0)
            list->addItem(value, value);
        list->setCurrentIndex(list->findData(value));
    });
    connect(list, &QComboBox::activated,
            [=, this] { change(name, property, list->currentData().toString()); });
    return list;
}

QWidget* PropertySheet::colour(const QString& name, Property<QColor> property, bool mayBeNone)
{
    auto* list = new Steady<QComboBox>{name};
    // An invalid colour is how a layout says none.
    if (mayBeNone)
        list->addItem("Ninguno", QColor{});
    for (const Swatch& swatch : swatches)
        list->addItem(iconOf(swatch.colour), swatch.name, QColor{swatch.colour});
    // The count before the entry is added is the index of "Otro…", which is compared with the
    // chosen index below.
    const int other = list->count();
    list->addItem("Otro…");
    list->setMaxVisibleItems(list->count());
    const auto show = [=](const Design& design) {
        const QColor colour = property.get(design);
        const int known = list->findData(colour);
        list->setItemIcon(other, known < 0 ? iconOf(colour) : QIcon{});
        list->setCurrentIndex(known < 0 ? other : known);
    };
    follow(show);
    connect(list, &QComboBox::activated, [=, this](int index) {
        if (index != other)
            return change(name, property, list->currentData().value<QColor>());
        const QColor current = property.get(*draft_);
        QColorDialog dialog{current.isValid() ? current : Qt::white};
        dialog.setObjectName("color");
        ui_.guard([&] { ui_.showModal(dialog); });
        // Cancelling would leave the list on "Otro…", so the design's colour is shown again. That
        // makes no edit, since setCurrentIndex does not emit activated.
        if (dialog.result() == QDialog::Accepted)
            change(name, property, dialog.currentColor());
        else
            show(*draft_);
    });
    return list;
}

QWidget* PropertySheet::formula(const QString& name, Property<QString> property, int lines, Check check,
                                Test isWording)
{
    QLabel* fault = wrappedLabel("alert");
    auto* box = new FormulaBox{lines, fault};
    box->setObjectName(name);
    auto* both = new QWidget;
    auto* column = new QVBoxLayout{both};
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(box);
    column->addWidget(fault);
    follow([=](const Design& design) {
        // Calling an empty std::function throws, so a missing isWording is tested first and counts
        // as no wording.
        box->present(property.get(design), isWording && isWording(design), [&] { check(design); });
    });
    // This fires at every keystroke and also when present sets the text; following_ tells the two
    // apart.
    connect(box, &QPlainTextEdit::textChanged, [=, this] { change(name, property, box->toPlainText()); });
    return both;
}

QWidget* PropertySheet::button(const QString& caption, std::function<void()> action)
{
    auto* button = new QPushButton{caption};
    // Otherwise Enter in a dialog could press this button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, [this, action = std::move(action)] { ui_.guard(action); });
    return button;
}

} // namespace tavorin
