/*
 * Gives the program its fixed appearance and its Spanish locale. The work falls in two stages: the
 * environment is changed before QApplication is constructed, and applyLook() sets locale,
 * translations, font, style, palette and style sheet once it exists. The palette colours what Qt's
 * style draws, and the style sheet overrides it for the widgets it names.
 */
#include "platform/forms/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace tavorin {

namespace {

// Where two rules are equally specific, the later one wins, so their order counts: :disabled
// stands after [primary=true] and greys a disabled primary button too. A focused button has a
// border one pixel thicker and padding one pixel smaller (2 + 3 against 1 + 4), so it keeps its
// size. The accent is written out here as #14555a, so a change to colours::accent has to be
// repeated in this text.
constexpr auto styleSheet = R"(
    QLabel[style=title] { font-size: 17px; font-weight: bold; color: #14555a; }
    QLabel[style=heading] { font-weight: bold; color: #14555a; }
    QLabel[style=note] { font-size: 12px; color: #586668; }
    QLabel[style=alert] { font-weight: bold; color: #b3261e; }
    QLabel[style]:disabled { color: #9aa4a6; }

    QLineEdit, QPlainTextEdit { background: white; border: 1px solid #b7c2c3; border-radius: 3px; padding: 2px 3px; }
    QLineEdit:focus, QPlainTextEdit:focus { border-color: #14555a; background: #fffdf5; }
    QLineEdit:read-only, QLineEdit:disabled { background: #e9eeee; border-color: #d5dcdd; }
    QAbstractSpinBox QLineEdit, QComboBox QLineEdit { border: none; padding: 0; }
    QTableView QLineEdit:focus { border: 2px solid #14555a; border-radius: 0; padding: 0 1px; background: white; }

    QPushButton { background: white; border: 1px solid #b7c2c3; border-radius: 4px; padding: 4px 12px; outline: 0; }
    QPushButton:hover { background: #eaf3f3; }
    QPushButton:pressed { background: #cfe4e4; }
    QPushButton:checked { background: #b3261e; border-color: #7f1a14; color: white; }
    QPushButton[primary=true] { background: #14555a; border-color: #14555a; color: white; font-weight: bold; }
    QPushButton[primary=true]:hover { background: #1c6b71; }
    QPushButton:focus { border: 2px solid #e0a030; padding: 3px 11px; }
    QPushButton:disabled { background: #eef1f1; border-color: #d9dfe0; color: #9aa4a6; }
    QRadioButton, QCheckBox { outline: 0; }
    QRadioButton:focus, QCheckBox:focus { background: #fbe6b4; border-radius: 3px; }

    QGroupBox { background: #fbfcfc; border: 1px solid #d5dcdd; border-radius: 5px; font-weight: bold; }
    QGroupBox[titled=false] { padding-top: 0; }
    QGroupBox, QGroupBox[titled=true] { padding-top: 17px; }
    QGroupBox::title { subcontrol-origin: padding; left: 9px; top: 5px; color: #14555a; }

    QTableView { border: 1px solid #b7c2c3; gridline-color: #e3e8e8; outline: 0; }
    QTableView:focus { border-color: #14555a; }
    QTableView QHeaderView::section { background: #dfeaea; color: #14555a; font-weight: bold; padding: 3px 2px;
        border: none; border-right: 1px solid #c6d4d4; border-bottom: 1px solid #b7c2c3; }
)";

// The two colours given to the constructor are those of buttons and of windows; Qt derives the
// remaining roles from them, and the lines below replace some of these.
QPalette calmPalette()
{
    QPalette palette{QColor{0xf6, 0xf8, 0xf8}, QColor{0xf2, 0xf5, 0xf5}};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor() sets the role in every group, the disabled one included, so
        // the faint colour must come second.
        palette.setColor(role, colours::ink);
        palette.setColor(QPalette::Disabled, role, colours::faint);
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor{0xf7, 0xfa, 0xfa});
    palette.setColor(QPalette::Highlight, colours::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colours::ink);
    return palette;
}

// Qt's Spanish translations, where some texts of its file chooser still stand under the dialog's
// name, as they stood before the toolkit moved them: "Folder" is "Carpeta" there.
class QtInSpanish : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        const QString found = QTranslator::translate(context, source, disambiguation, n);
        // Only a text that was not found is looked up again, so a translation under the new
        // context takes precedence over the one under QFileDialog.
        if (found.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            return QTranslator::translate("QFileDialog", source, disambiguation, n);
        return found;
    }
};

} // namespace

// On Windows Qt asks the system, and reads none of these.
detail::DatesInSpanish::DatesInSpanish()
{
    // What LC_ALL says stands for each part alone, so that the part of the dates can differ.
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        // LC_ALL overrides each single part, LC_TIME included, so it has to go. Its value is first
        // copied to the other parts to keep their effect: with LC_ALL=C.UTF-8 they all become
        // C.UTF-8, and only the dates turn Spanish.
        for (const char* part :
             {"LANG", "LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
              "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
            qputenv(part, all);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "es_EC.UTF-8");
}

// The base DatesInSpanish is listed before QApplication and so is constructed first; swapping the
// two would let Qt read the locale before it is set.
Application::Application(int& argc, char** argv) : QApplication{argc, argv}
{
    applyLook(*this);
}

void applyLook(QApplication& application)
{
    const QLocale spanish{QLocale::Spanish, QLocale::Ecuador};
    // Reaches each QLocale made without arguments from here on, and so the numbers and dates
    // formatted through one.
    QLocale::setDefault(spanish);
    auto* translator = new QtInSpanish{&application};
    // Looks for the file of the country first and then for that of the language, such as
    // qtbase_es. If neither loads, Qt's own texts stay untranslated and the program runs on.
    if (translator->load(spanish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QFont font{"Liberation Sans"};
    font.setPixelSize(13);
    QApplication::setStyle("Fusion");
    QApplication::setFont(font);
    QApplication::setPalette(calmPalette());
    application.setStyleSheet(styleSheet);
}

} // namespace tavorin
