#pragma once
// The name of an undo step: a static text or a composed one the step owns.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace document {

class StepLabel {
public:
    // `text` must outlive every history: a text of the program's own tables.
    static StepLabel fixed(std::string_view text) { return StepLabel(text); }
    static StepLabel owned(std::string text) { return StepLabel(std::move(text)); }

    std::string_view text() const {
        return std::visit([](const auto& t) { return std::string_view(t); }, text_);
    }

private:
    explicit StepLabel(std::variant<std::string_view, std::string> text) : text_(std::move(text)) {}
    std::variant<std::string_view, std::string> text_;
};

}  // namespace document
