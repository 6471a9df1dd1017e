#pragma once

#include "platform/reports/layout.h"

#include <QImage>

#include <memory>

namespace tavorin {

// A text with its bold stretches.
struct RichText {
    struct Stretch {
        int start;
        int length;
    };

    QString text;
    std::vector<Stretch> bold;
};

// One item as it falls on one page.
struct Mark {
    const LayoutItem* item;
    QRectF rect; // on the sheet
    RichText text;
    bool alert = false;
    QImage picture;
};

using Page = std::vector<Mark>;

// A finished report. It no longer needs its data, and has at least one page.
struct Document {
    QString name;
    std::shared_ptr<const Layout> layout;
    std::vector<Page> pages;
};

} // namespace tavorin
