#include "animation/refusal.hpp"

#include <cstddef>
#include <cstdint>

#include "model/ui_strings.hpp"

namespace animation {
namespace {

struct RefusalRow {
    std::string_view name;  // the same in every language
    std::uint16_t text;  // row of the UI catalogue
};

// Indexed by code.
constexpr RefusalRow kRows[] = {
    {"Nothing", 697},  // "There is nothing to do here."
    {"Invalid", 176},  // "That value cannot be used."
    {"NoLayer", 676},  // "Select a layer first."
    {"NoComp", 673},  // "That composition is gone."
    {"Locked", 621},  // "This layer is locked. Unlock it to change it."
    {"Loop", 177},  // "That would put a composition inside itself."
    {"NotText", 679},  // "Select a text layer first."
    {"NotShape", 678},  // "Select a shape layer first."
    {"NoKeys", 675},  // "Select keyframes first."
    {"NeedsFootage", 674},  // "This only works on video and composition layers."
};

const RefusalRow* row_of(Refusal code) {
    const auto index = static_cast<std::size_t>(code);
    return index < std::size(kRows) ? &kRows[index] : nullptr;
}

}  // namespace

std::string_view refusal_text(Refusal code) {
    const RefusalRow* row = row_of(code);
    return row ? model::ui_strings().text(row->text) : std::string_view();
}

std::string_view refusal_name(Refusal code) {
    if (code == Refusal::Done) return "Done";
    const RefusalRow* row = row_of(code);
    return row ? row->name : std::string_view();
}

}  // namespace animation
