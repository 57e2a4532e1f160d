#include "animation/refusal.hpp"

#include <cstddef>

namespace animation {
namespace {

struct RefusalRow {
    std::string_view name;
    std::string_view text;
};

// Indexed by code.
constexpr RefusalRow kRows[] = {
    {"Nothing", "There is nothing to do here."},
    {"Invalid", "That value cannot be used."},
    {"NoLayer", "Select a layer first."},
    {"NoComp", "That composition is gone."},
    {"Locked", "This layer is locked. Unlock it to change it."},
    {"Loop", "That would put a composition inside itself."},
    {"NotText", "Select a text layer first."},
    {"NotShape", "Select a shape layer first."},
    {"NoKeys", "Select keyframes first."},
    {"NeedsFootage", "This only works on video and composition layers."},
};

const RefusalRow* row_of(Refusal code) {
    const auto index = static_cast<std::size_t>(code);
    return index < std::size(kRows) ? &kRows[index] : nullptr;
}

}  // namespace

std::string_view refusal_text(Refusal code) {
    const RefusalRow* row = row_of(code);
    return row ? row->text : std::string_view();
}

std::string_view refusal_name(Refusal code) {
    if (code == Refusal::Done) return "Done";
    const RefusalRow* row = row_of(code);
    return row ? row->name : std::string_view();
}

}  // namespace animation
