#pragma once

#include "platform/reports/layout.h"

#include <optional>

namespace tavorin {

class Ui;

// The layout file that the designer has open. Whatever goes wrong is told to the user, who keeps his work.
class EditedFile {
public:
    EditedFile(Ui& ui, const QString& path) : ui_{ui}, path_{path} {}

    QString name() const;

    // An empty layout for a missing file. Nothing for a damaged one, unless the user starts it anew.
    std::optional<Layout> open();
    bool save(const Layout& layout);

private:
    QByteArray stored() const;

    Ui& ui_;
    QString path_;
    QByteArray known_; // what the file held when we last read or wrote it
};

} // namespace tavorin
