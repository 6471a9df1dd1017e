#pragma once

#include "core/rules/grade.h"

namespace tavorin {

// A setting is declared like a field, so that a box can be bound to either, and adds the value that
// it has when the settings file does not name it.
template <class T>
struct Setting : Field<T> {
    constexpr Setting(std::string_view name, int width, T preset)
        : Field<T>{name, FieldType::Number, width, std::is_same_v<T, int> ? 0 : 2}, preset{preset}
    {}

    T preset;
};

template <>
struct Setting<QString> : Field<QString> {
    static constexpr int freeText = 254;

    constexpr Setting(std::string_view name, const char* preset = "", int width = freeText,
                      std::string_view mask = {})
        : Field{name, FieldType::Text, width, 0, mask}, preset{preset}
    {}

    const char* preset;
};

using TextSetting = Setting<QString>;

// Holds "SI" or "NO".
struct YesNoSetting : TextSetting {
    constexpr YesNoSetting(std::string_view name, const char* preset) : TextSetting{name, preset, 2} {}
};

struct GradeSetting : Setting<Grade> {
    constexpr GradeSetting(std::string_view name, Grade preset) : Setting{name, 5, preset} {}
};

} // namespace tavorin
