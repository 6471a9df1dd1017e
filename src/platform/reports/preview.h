#pragma once

#include "platform/forms/ui.h"
#include "platform/reports/document.h"

#include <QDialog>

class QComboBox;
class QScrollArea;
class QSpinBox;

namespace tavorin {

// The window `ver_repo`. "Imprimir" accepts it; "Salir" and Esc reject it.
class PreviewWindow : public QDialog {
public:
    PreviewWindow(const Document& document, const QString& caption);

    const Document& document() const { return document_; }

private:
    class Sheet;

    QLayout* toolBar();
    void addKeys();
    double scaleOf(int zoom) const; // pixels to the millimetre
    void stepZoom(int direction);
    void showPage();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const Document& document_;
    QSpinBox* page_;
    QComboBox* zoom_;
    QScrollArea* desk_;
    Sheet* sheet_;
};

// Shows the pages, and answers whether the user asked to print them.
bool ver_repo(Ui& ui, const Document& document, const QString& caption);

// Prints after the printer prompt, which starts on the layout's saved printer, or else on this one, or
// else on the system's. False when the prompt is cancelled.
bool printAfterPrompt(Ui& ui, const Document& document, const QString& printerName = {});

} // namespace tavorin
