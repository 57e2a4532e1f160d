#pragma once
// One vendored icon drawing: its name, its asset path and its SVG text, all of static storage.

#include <string_view>

namespace icons {

struct Drawing {
    std::string_view name;  // "chevron-down"
    std::string_view path;  // "icons/chevron-down.svg"
    std::string_view text;
};

}  // namespace icons
