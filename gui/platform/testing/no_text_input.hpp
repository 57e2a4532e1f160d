#pragma once
// A text input for tests that holds no text: it reads as empty and drops every edit. A test
// that needs to see an edit overrides that one call.

#include <optional>
#include <string>

#include "gui/platform/platform.hpp"

namespace gui::testing {

class NoTextInput : public InputHandler {
public:
    TextRange selected_range() override { return {}; }
    std::optional<TextRange> marked_range() override { return std::nullopt; }
    std::string text_for_range(TextRange) override { return {}; }
    void replace_text(std::optional<TextRange>, const std::string&) override {}
    void replace_and_mark_text(std::optional<TextRange>, const std::string&, std::optional<TextRange>) override {}
    void unmark_text() override {}
    std::optional<Bounds> bounds_for_range(TextRange) override { return std::nullopt; }
};

}  // namespace gui::testing
