/*
 * Swaps each control character, line separator and paragraph separator for one blank in its own
 * copy of the text, whose length stays the same.
 */
#include "platform/base/shown_text.h"

#include <algorithm>

namespace tavorin {

QString shownOnOneLine(QString text)
{
    std::ranges::replace_if(
        text,
        [](QChar c) {
            const QChar::Category category = c.category();
            return category == QChar::Other_Control || category == QChar::Separator_Line
                   || category == QChar::Separator_Paragraph;
        },
        QChar{u' '});
    return text;
}

} // namespace tavorin
