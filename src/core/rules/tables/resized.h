#pragma once

#include "platform/tables/field.h"

namespace tavorin {

// Another table's field, held at a width or typed with a mask of its own.
constexpr TextField resized(const TextField& field, int width, std::string_view mask = {})
{
    return {field.name, width, mask.empty() ? field.mask : mask};
}

} // namespace tavorin
