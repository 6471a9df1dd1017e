/*
 * Builds the window in which a report layout is edited, and joins its controls to one draft. Menu
 * and tool bar actions change the draft through edit() or choose(); the draft then calls its
 * watchers, which enable actions, set the zoom and scroll to the chosen item. The canvas and the
 * inspector are given that same draft, while the list of names passes a name to the box last typed
 * in or adds a field for it. Saving marks the undo stack clean, and closing writes the file when
 * the stack is not clean. modi_repo opens the file and shows the window if that gives a layout.
 */
#include "platform/reports/designer/designer.h"

#include "platform/reports/band_printer.h"
#include "platform/reports/designer/canvas.h"
#include "platform/reports/designer/edited_file.h"
#include "platform/reports/designer/inspector.h"
#include "platform/reports/designer/name_list.h"
#include "platform/reports/designer/pictograms.h"
#include "platform/reports/designer/property_sheet.h"
#include "platform/reports/designer/samples.h"
#include "platform/reports/preview.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>

namespace tavorin {

namespace {

using Kind = LayoutItem::Kind;

// Written by copy() and looked for by paste(), so other clipboard contents are left alone.
constexpr auto itemsMimeType = "application/x-tavorin-layout-items";
constexpr auto keysAdvice =
    "Flechas: mover  ·  Mayús+flechas: tamaño  ·  Ctrl+flechas: fino  ·  Tab: siguiente  ·  "
    "Intro: escribir  ·  Mayús+clic: varios";

// The order of the fields matters: samples_, inspector_ and canvas_ are built from fields declared
// above them, and draft_ must be there before the controls that refer to it.
class Designer : public QDialog {
public:
    Designer(Ui& ui, EditedFile& file, Layout layout, const ReportData& data);
    ~Designer() override;

private:
    QAction* action(const QString& caption, const QKeySequence& keys, std::function<void()> run,
                    const QIcon& icon = {});
    QAction* choiceAction(const QString& caption, const QKeySequence& keys, Draft::Change change,
                          const QIcon& icon = {});
    void addFileMenu(QMenu& menu);
    void addHistory(QMenu& menu);
    void addClipboard(QMenu& menu);
    void addInsertions(QMenu& menu);
    void addArrangements(QMenu& menu);
    void addZoom();
    void showOnToolBar(QAction* action);
    QWidget* workspace();
    void followDraft();

    void add(Kind kind, const QString& text);
    void takeName(const QString& name);
    void copy(const Design& design) const;
    void paste();
    void applyZoom();
    void preview();
    bool save();
    void leaveUnsaved();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject*, QEvent* event) override;
    void reject() override;

    Ui& ui_;
    EditedFile& file_;
    const ReportData& data_;
    Draft draft_;
    Samples samples_{data_};
    QToolBar* tools_ = new QToolBar{this};
    QComboBox* zoom_ = new QComboBox;
    QLabel* state_ = new QLabel;
    QScrollArea* desk_ = new QScrollArea;
    Inspector* inspector_ = new Inspector{ui_, draft_, samples_.scope(), data_.folder};
    Canvas* canvas_ = new Canvas{draft_, samples_, [this] { inspector_->startTyping(); }};
    // Becomes null by itself when the box is deleted, which takeName() relies on.
    QPointer<FormulaBox> typingIn_;
};

Designer::Designer(Ui& ui, EditedFile& file, Layout layout, const ReportData& data)
    : ui_{ui}, file_{file}, data_{data}, draft_{std::move(layout)}
{
    setObjectName("modi_repo");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // At least 1010 by 720, or nine tenths of the free screen where that is more: 1920 by 1080
    // gives 1728 by 972. On a screen 1000 wide the width stays 1010, so the window is not
    // maximized.
    resize(QSize{1010, 720}.expandedTo(screen()->availableSize() * 0.9));
    // On a narrower screen, filling it would cut off the tool bar.
    if (screen()->availableSize().width() >= width())
        setWindowState(Qt::WindowMaximized);
    tools_->setIconSize({16, 16});

    // The calls below also fill the tool bar, so their order is the order of its buttons.
    auto* menus = new QMenuBar;
    addFileMenu(*menus->addMenu("&Archivo"));
    QMenu& editMenu = *menus->addMenu("&Edición");
    addHistory(editMenu);
    addClipboard(editMenu);
    addInsertions(*editMenu.addMenu("Añadir"));
    addArrangements(editMenu);
    addZoom();
    canvas_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The context menu of the canvas is the edit menu, taken over once that is complete; an action
    // added to the menu later would not appear here.
    canvas_->addActions(editMenu.actions());

    auto* advice = new QLabel{keysAdvice};
    advice->setProperty("style", "note");
    state_->setProperty("style", "heading");
    auto* foot = new QHBoxLayout;
    foot->addWidget(advice, 1);
    foot->addWidget(state_);
    auto* column = new QVBoxLayout{this};
    column->setContentsMargins(6, 2, 6, 4);
    column->setSpacing(4);
    column->setMenuBar(menus);
    column->addWidget(tools_);
    column->addWidget(workspace(), 1);
    column->addLayout(foot);
    // Comes after workspace(), because its watcher runs at once and measures desk_ with the canvas
    // in it.
    followDraft();
    canvas_->setFocus();
}

// The controls refer to the draft, and some still speak as they lose the focus.
Designer::~Designer()
{
    // Deleting a control moves the focus, and the handler of focusChanged reads inspector_ and
    // canvas_. It has to be cut off before either goes.
    disconnect(qApp, nullptr, this, nullptr);
    draft_.history().disconnect();
    // Left to QObject, the children would be deleted after draft_ and samples_, which they refer
    // to. The inspector goes first, while desk_ and the canvas are still there for the watchers
    // that a last edit would run. Deleting desk_ deletes the canvas, which it owns.
    delete inspector_;
    delete desk_;
}

// Whatever is half typed in a number box goes into the design first.
QAction* Designer::action(const QString& caption, const QKeySequence& keys, std::function<void()> run,
                          const QIcon& icon)
{
    auto* action = new QAction{icon, caption, this};
    action->setShortcut(keys);
    // With a shortcut the tool tip reads like "Guardar (Ctrl+S)".
    action->setToolTip(keys.isEmpty() ? caption
                                      : caption + " (" + keys.toString(QKeySequence::NativeText) + u')');
    connect(action, &QAction::triggered, [this, run = std::move(run)] {
        // Taking the focus away is what makes a box hand over its value. A FormulaBox keeps the
        // focus, so the user can go on typing in it after the action.
        if (!dynamic_cast<FormulaBox*>(focusWidget()))
            canvas_->setFocus();
        ui_.guard(run);
    });
    return action;
}

// An action on the chosen items, enabled while there are some. The caption in lower case names the
// undo step, so "Traer al frente" is undone as "traer al frente". A change that leaves the layout
// alone, such as copying, adds no step.
QAction* Designer::choiceAction(const QString& caption, const QKeySequence& keys, Draft::Change change,
                                const QIcon& icon)
{
    QAction* made = action(
        caption, keys, [=, this] { draft_.edit(caption.toLower(), change); }, icon);
    // The watcher runs at once, so the action starts disabled if nothing is chosen. Draft has no
    // means of dropping a watcher, so `made` must not be deleted while the draft can still change.
    draft_.watch([this, made] { made->setEnabled(!draft_->chosen.empty()); });
    return made;
}

void Designer::showOnToolBar(QAction* action)
{
    tools_->addAction(action);
    // The button exists once the action has been added. The cast holds for plain actions, not for
    // one that stands for another widget, such as the zoom box.
    static_cast<QToolButton*>(tools_->widgetForAction(action))
        ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void Designer::addFileMenu(QMenu& menu)
{
    const QList<QAction*> frequent{action("Guardar", QKeySequence::Save, [this] { save(); }),
                                   action("Vista previa", Qt::Key_F5, [this] { preview(); })};
    menu.addActions(frequent);
    menu.addAction(action("Configurar página", {}, [this] { inspector_->showPageSetup(); }));
    menu.addSeparator();
    tools_->addActions(frequent);
    // Leaving by this action goes through reject() and so saves first; leaveUnsaved() is the way
    // round that.
    QAction* leave = action("Salir", Qt::CTRL | Qt::Key_W, [this] { reject(); });
    menu.addActions({action("Salir sin guardar", {}, [this] { leaveUnsaved(); }), leave});
    tools_->addAction(leave);
    tools_->addSeparator();
}

void Designer::addHistory(QMenu& menu)
{
    // These actions come from the stack, which enables them and adds the name of the step to the
    // caption, as in "Deshacer pegar". They do not pass through action(), so they leave the focus
    // where it is.
    QAction* undo = draft_.history().createUndoAction(this, "Deshacer");
    undo->setShortcuts(QKeySequence::Undo);
    undo->setIcon(undoPictogram(false));
    QAction* redo = draft_.history().createRedoAction(this, "Rehacer");
    redo->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
    redo->setIcon(undoPictogram(true));
    menu.addActions({undo, redo});
    menu.addSeparator();
    tools_->addActions({undo, redo});
    tools_->addSeparator();
}

void Designer::addClipboard(QMenu& menu)
{
    // Copying has to come first, since removeChosen() takes away the items that copy() reads.
    const auto cut = [this](Design& design) {
        copy(design);
        design.removeChosen();
    };
    const auto chooseAll = [](Design& design) {
        const std::vector<ItemPlace> all = design.places();
        design.chosen = {all.begin(), all.end()};
    };
    // Paste and select all are plain actions because they are of use with nothing chosen.
    menu.addActions(
        {choiceAction("Cortar", QKeySequence::Cut, cut),
         choiceAction("Copiar", QKeySequence::Copy, [this](Design& design) { copy(design); }),
         action("Pegar", QKeySequence::Paste, [this] { paste(); }),
         choiceAction("Eliminar", Qt::Key_Delete, &Design::removeChosen),
         action("Seleccionar todo", QKeySequence::SelectAll, [=, this] { draft_.choose(chooseAll); })});
    menu.addSeparator();
}

void Designer::addInsertions(QMenu& menu)
{
    // The position of a caption is cast to Kind, so the list must keep the order of that
    // enumeration. It also gives the shortcut: "Línea", at position 2, gets Ctrl+3.
    const QStringList captions{"Texto", "Campo", "Línea", "Cuadro", "Imagen"};
    for (int number = 0; number < captions.size(); ++number) {
        const auto kind = static_cast<Kind>(number);
        const auto addAndType = [this, kind] {
            add(kind, kind == Kind::Label ? "Texto" : "");
            // Lines and boxes have no text to type. For the others typing starts after add(),
            // which puts the focus on the canvas.
            if (kind != Kind::Line && kind != Kind::Box)
                inspector_->startTyping();
        };
        menu.addAction(
            action(captions[number], Qt::CTRL | Qt::Key(Qt::Key_1 + number), addAndType, pictogram(kind)));
    }
    menu.addAction(action("Grupo", Qt::CTRL | Qt::Key_G, [this] {
        draft_.edit("añadir un grupo", &Design::addGroup);
        inspector_->startTyping();
    }));
    // Runs once the menu is full, so that the group is shown along with the five kinds.
    for (QAction* insertion : menu.actions())
        showOnToolBar(insertion);
    tools_->addSeparator();
}

void Designer::addArrangements(QMenu& menu)
{
    QMenu& alignments = *menu.addMenu("Alinear");
    // In the order of Alignment, to which the position is cast: 4 is "Centrar a lo alto" and
    // Alignment::Middle.
    const QStringList captions{"Alinear a la izquierda", "Centrar a lo ancho", "Alinear a la derecha",
                               "Alinear arriba",         "Centrar a lo alto",  "Alinear abajo"};
    for (int number = 0; number < captions.size(); ++number) {
        const auto alignment = static_cast<Alignment>(number);
        alignments.addAction(choiceAction(
            captions[number], {}, [alignment](Design& design) { design.alignChosen(alignment); },
            pictogram(alignment)));
    }
    tools_->addActions(alignments.actions());
    menu.addActions(
        {choiceAction("Traer al frente", {}, [](Design& design) { design.restackChosen(true); }),
         choiceAction("Enviar al fondo", {}, [](Design& design) { design.restackChosen(false); })});
}

void Designer::addZoom()
{
    zoom_->setObjectName("Zoom");
    // The number kept with each entry is its percentage; 0 stands for fitting the width of the
    // desk.
    zoom_->addItem("Ajustar", 0);
    for (const int percent : {75, 100, 150, 200, 300})
        zoom_->addItem(QString{"%1 %"}.arg(percent), percent);
    // Connected after the box is filled, because the first entry added becomes the current one and
    // would already set off applyZoom(). `activated` comes from the user's choice alone, and gives
    // the keys back to the canvas.
    connect(zoom_, &QComboBox::currentIndexChanged, [this] { applyZoom(); });
    connect(zoom_, &QComboBox::activated, canvas_, qOverload<>(&QWidget::setFocus));
    tools_->addSeparator();
    tools_->addWidget(zoom_);
}

QWidget* Designer::workspace()
{
    // desk_ becomes the owner of the canvas.
    desk_->setWidget(canvas_);
    desk_->setWidgetResizable(true);
    desk_->setFocusPolicy(Qt::NoFocus);
    // Lets eventFilter() see when the desk changes size.
    desk_->installEventFilter(this);

    auto* left = new QSplitter{Qt::Vertical};
    left->addWidget(desk_);
    // The list gets the first row of the data, or an empty record when there are no rows.
    left->addWidget(new NameList{samples_.scope(), data_.rows.empty() ? Record{} : data_.rows.front(),
                                 [this](const QString& name) { takeName(name); }});
    // The desk cannot be dragged shut, though the list below it can. Extra height goes to the
    // desk, and extra width to this left side rather than to the inspector.
    left->setCollapsible(0, false);
    left->setStretchFactor(0, 1);
    left->setSizes({450, 190});
    auto* both = new QSplitter;
    both->addWidget(left);
    both->addWidget(inspector_);
    both->setChildrenCollapsible(false);
    both->setStretchFactor(0, 1);
    both->setSizes({660, 335});
    return both;
}

void Designer::followDraft()
{
    // The label changes only with the clean state, so it stays empty until the first edit.
    connect(&draft_.history(), &QUndoStack::cleanChanged,
            [this](bool clean) { state_->setText(clean ? "Guardado" : "Se guardará al salir"); });
    draft_.watch([this] {
        // A change of page alters the width to be fitted. The scale is set before the scrolling
        // below asks where the item lies.
        applyZoom();
        // Scrolling under a pointer that is dragging would carry the item away.
        if (QApplication::mouseButtons() == Qt::NoButton && draft_->chosen.size() == 1) {
            const QPointF centre = canvas_->board().rectOf(*draft_->chosen.begin()).center();
            desk_->ensureVisible(qRound(centre.x()), qRound(centre.y()), 20, 20);
        }
    });
    // The list of names serves the box that was last typed in, until the user goes back to the canvas.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus that goes to the list of names, or out of the application, leaves typingIn_ as it
        // was. On the canvas, or on another kind of control in the inspector, the cast gives null
        // and clears it.
        if (now == canvas_ || inspector_->isAncestorOf(now))
            typingIn_ = dynamic_cast<FormulaBox*>(now);
    });
}

void Designer::add(Kind kind, const QString& text)
{
    draft_.edit("añadir", [&](Design& design) { design.add({newItem(kind, text)}); });
    canvas_->setFocus();
}

void Designer::takeName(const QString& name)
{
    // A box that is no longer shown does not count; the name then becomes a new field at the spot.
    if (typingIn_ && typingIn_->isVisible())
        typingIn_->insertName(name);
    else
        add(Kind::Field, name);
}

// Through the desktop's clipboard, so that items can be carried from one layout to another.
void Designer::copy(const Design& design) const
{
    Layout carrier;
    // All the items go into the detail band of an otherwise fresh layout, whatever bands they came
    // from. The set is sorted by band, so its first place is in the topmost band chosen.
    for (const ItemPlace place : design.chosen) {
        LayoutItem& item = carrier.detail.items.emplace_back(design.item(place));
        // Adding the heights of the bands in between keeps the items as they lie to each other. If
        // the first is in band 0, 20 high, and band 1 is 30 high, an item at 5 in band 2 is
        // carried at 55.
        for (int band = design.chosen.begin()->band; band < place.band; ++band)
            item.rect.translate(0, design.band(band).height);
    }
    auto* contents = new QMimeData;
    contents->setData(itemsMimeType, layoutToJson(carrier));
    QApplication::clipboard()->setMimeData(contents);
}

void Designer::paste()
{
    const QMimeData* contents = QApplication::clipboard()->mimeData();
    // The contents are read inside the edit, which works on a copy of the design, so an exception
    // there leaves the draft unchanged.
    if (contents && contents->hasFormat(itemsMimeType))
        draft_.edit("pegar", [&](Design& design) {
            design.add(layoutFromJson(contents->data(itemsMimeType)).detail.items);
        });
}

void Designer::applyZoom()
{
    const int percent = zoom_->currentData().toInt();
    // Measured as if no scroll bar were shown, then less the width of one. The fitted scale thus
    // does not depend on whether the bar is there, and cannot make it come and go.
    const int room = desk_->maximumViewportSize().width() - desk_->verticalScrollBar()->sizeHint().width()
                     - 2 * DrawingBoard::margin - 1;
    // In pixels per millimetre. At 96 dots per inch, 100 % is 96 / 25.4, about 3.78, and 150 % is
    // 5.67. When fitting, 840 pixels of room for a width of 210 give 4; the bounds 1 and 8 also
    // catch a room that is below zero.
    canvas_->setScale(percent > 0 ? logicalDpiX() / 25.4 * percent / 100
                                  : std::clamp(room / draft_->widthOf(0), 1.0, 8.0));
}

void Designer::preview()
try {
    // The layout is written out and read back, so the preview shows what survives that. The
    // document is named by the file name up to its first dot.
    const Document document =
        compose(layoutFromJson(layoutToJson(draft_->layout)), data_, file_.name().section(u'.', 0, 0));
    if (ver_repo(ui_, document, "Vista previa - " + file_.name()))
        printAfterPrompt(ui_, document);
} catch (const Error& error) {
    ui_.stop(file_.name() + ": " + error.message());
}

bool Designer::save()
{
    try {
        // Built only to see whether it throws; the printer itself is dropped at once. The user may
        // still save a layout that cannot be printed.
        BandPrinter{draft_->layout, data_};
    } catch (const LayoutError& error) {
        if (!ui_.ask("Así no se podrá imprimir. " + error.message() + "\n¿Desea guardarlo de todos modos?"))
            return false;
    }
    if (!file_.save(draft_->layout))
        return false;
    // Reached only when the file was saved. This sets the label to "Guardado" and lets reject()
    // close without saving again.
    draft_.history().setClean();
    return true;
}

// Esc steps back: from a box to the canvas, from the chosen items to none, and only then out.
void Designer::keyPressEvent(QKeyEvent* event)
{
    // With a box in focus and items chosen it takes three presses. The third falls through to
    // QDialog, which calls reject(), so leaving with Esc saves too.
    if (event->key() == Qt::Key_Escape && focusWidget() != canvas_)
        canvas_->setFocus();
    else if (event->key() == Qt::Key_Escape && !draft_->chosen.empty())
        draft_.choose([](Design& design) { design.chosen.clear(); });
    else
        QDialog::keyPressEvent(event);
}

bool Designer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        applyZoom();
    // The event goes on to the desk, which needs it for its own layout.
    return false;
}

// Closing saves. When that fails the window stays, with the work in it.
void Designer::reject()
{
    // A value half typed in a box reaches the draft as the box loses the focus. This must happen
    // before isClean() is asked, or the value could be lost.
    canvas_->setFocus();
    // Esc and the window's close button come here without passing through action(), hence a guard
    // of its own.
    ui_.guard([this] {
        if (draft_.history().isClean() || save())
            QDialog::reject();
    });
}

void Designer::leaveUnsaved()
{
    // Calls the base class directly, since Designer::reject() would save.
    if (draft_.history().isClean() || ui_.ask("¿Desea salir y perder los cambios?"))
        QDialog::reject();
}

} // namespace

void modi_repo(Ui& ui, const QString& path, const QString& caption, const ReportData& data)
{
    // The window keeps a reference to the file, so the file is declared first and outlives it.
    // When open() gives no layout, no window appears.
    EditedFile file{ui, path};
    if (std::optional<Layout> layout = file.open()) {
        Designer window{ui, file, std::move(*layout), data};
        window.setWindowTitle(caption);
        ui.showModal(window);
    }
}

} // namespace tavorin
