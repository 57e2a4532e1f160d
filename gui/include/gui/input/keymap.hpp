#pragma once
// Key bindings: a keystroke bound to an action, globally or within a key context (the name
// an element gives its subtree, "KinemaEditor"). Where several bindings take a keystroke,
// the one whose context is innermost on the focus path wins, and among equals the one bound
// last.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gui/error.hpp"
#include "gui/input/action.hpp"
#include "gui/input/events.hpp"
#include "platform/expected.hpp"

namespace gui {

struct KeyBinding {
    Keystroke keystroke;
    std::shared_ptr<const Action> action;
    std::optional<std::string> context;
    std::string text;  // as written ("cmd-z"), for display

    static tl::expected<KeyBinding, GuiError> make(std::string_view keystroke, const Action& action,
                                                   std::optional<std::string> context = std::nullopt);
};

class Keymap {
public:
    void add(KeyBinding binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<KeyBinding>& bindings() const { return bindings_; }

    // The bindings that take `typed` under the context stack (outermost first), best first.
    std::vector<const KeyBinding*> match(const Keystroke& typed, std::span<const std::string> contexts) const;
    // The best binding of an action equal to `action` (else of its type) under the context
    // stack; else the last such binding anywhere.
    const KeyBinding* binding_for(const Action& action, std::span<const std::string> contexts) const;

private:
    std::vector<KeyBinding> bindings_;
};

}  // namespace gui
