#pragma once

#include "platform/base/error.h"
#include "platform/reports/layout.h"

namespace tavorin {

// A layout that cannot be read or printed as it stands. Users edit layouts, so this is told in a
// message and the program goes on.
class LayoutError : public Error {
public:
    explicit LayoutError(const QString& message, std::source_location where = std::source_location::current())
        : Error{message, ErrorCode::BadFile, where}
    {}
};

// Whatever has its default value is left out of the text, and lengths are kept to a hundredth.
QByteArray layoutToJson(const Layout& layout);
Layout layoutFromJson(const QByteArray& json);

Layout loadLayout(const QString& path);
void saveLayout(const QString& path, const Layout& layout); // whole or not at all

} // namespace tavorin
