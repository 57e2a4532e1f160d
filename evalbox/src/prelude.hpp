#pragma once
// The script every new context runs once: the globals and functions of expressions and
// the entry points `__setup`, `__run` and `__clean`.

#include <string_view>

namespace evalbox {

extern const std::string_view kPrelude;

}  // namespace evalbox
