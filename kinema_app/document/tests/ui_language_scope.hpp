#pragma once
// Sets the UI language for one test's scope and puts English back after it.

#include <cstdint>

#include "platform/ui_language.hpp"

namespace document::testing {

class UiLanguageScope {
public:
    explicit UiLanguageScope(std::uint8_t language) { platform::set_current_ui_language(language); }
    ~UiLanguageScope() { platform::set_current_ui_language(0); }
    UiLanguageScope(const UiLanguageScope&) = delete;
    UiLanguageScope& operator=(const UiLanguageScope&) = delete;
};

}  // namespace document::testing
