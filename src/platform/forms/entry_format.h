#pragma once

#include "platform/tables/field.h"

namespace tavorin {

// How the values of a field are shown and typed, in a box or in a cell.
class EntryFormat {
public:
    // A mask given here takes the place of a text field's own.
    explicit EntryFormat(const AnyField& field, const QString& mask = {});

    QString shown(const Value& value) const;

    // What has been typed so far, with its capitals and its fixed characters put in; nothing when
    // some character does not belong. A number takes "," or "." and no sign.
    std::optional<QString> conformed(const QString& typed) const;

    // Nothing for a date that does not exist.
    std::optional<Value> parsed(const QString& typed) const;

    bool isNumber() const { return field_.type == FieldType::Number; }
    // Whether it shows only figures and the marks between them: a number, a date, or a code that its
    // mask keeps to digits.
    bool inFigures() const;
    int characters() const;

private:
    std::optional<QString> conformedText(const QString& typed) const;
    std::optional<QString> conformedNumber(const QString& typed) const;

    AnyField field_;
    QString mask_; // one character for each place of the text
};

} // namespace tavorin
