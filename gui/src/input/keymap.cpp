#include "gui/input/keymap.hpp"

#include <algorithm>
#include <tuple>

namespace gui {

namespace {

// How deep on the context stack a binding's context sits: -1 for a global binding, none
// when its context is not on the stack.
std::optional<int> depth_of(const KeyBinding& b, std::span<const std::string> contexts) {
    if (!b.context) return -1;
    for (int i = static_cast<int>(contexts.size()) - 1; i >= 0; --i) {
        if (contexts[static_cast<std::size_t>(i)] == *b.context) return i;
    }
    return std::nullopt;
}

}  // namespace

tl::expected<KeyBinding, GuiError> KeyBinding::make(std::string_view keystroke, const Action& action,
                                                    std::optional<std::string> context) {
    auto k = Keystroke::parse(keystroke);
    if (!k) return tl::unexpected(GuiError::bad_keystroke(keystroke));
    return KeyBinding{std::move(*k), action.clone(), std::move(context), std::string(keystroke)};
}

std::vector<const KeyBinding*> Keymap::match(const Keystroke& typed, std::span<const std::string> contexts) const {
    std::vector<std::pair<int, std::size_t>> ranked;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (!bindings_[i].keystroke.matches(typed)) continue;
        if (const auto d = depth_of(bindings_[i], contexts)) ranked.emplace_back(*d, i);
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::vector<const KeyBinding*> out;
    for (const auto& r : ranked) out.push_back(&bindings_[r.second]);
    return out;
}

const KeyBinding* Keymap::binding_for(const Action& action, std::span<const std::string> contexts) const {
    // Ranked by: an equal action before one of the same type only, then a binding under the
    // context stack (the innermost first) before one elsewhere, then the later binding.
    const KeyBinding* best = nullptr;
    std::tuple<bool, bool, int> best_rank{};
    for (const KeyBinding& b : bindings_) {
        if (b.action->type() != action.type()) continue;
        const auto d = depth_of(b, contexts);
        const std::tuple<bool, bool, int> rank{b.action->equals(action), d.has_value(), d.value_or(0)};
        if (best == nullptr || rank >= best_rank) {
            best = &b;
            best_rank = rank;
        }
    }
    return best;
}

}  // namespace gui
