/*
 * Keeps the registered actions in one list, finds them by name or type with a linear search, and
 * builds an action from a name and a JSON value. A name already taken is refused, so a name has at
 * most one entry.
 */
#include "gui/input/action_registry.hpp"

#include <algorithm>

namespace gui {

std::string ActionBuildError::display() const {
    switch (kind_) {
        case Kind::UnknownName: return "no action is named " + detail_;
        case Kind::Refused: break;
    }
    return detail_;
}

bool ActionRegistry::add_entry(RegisteredAction entry) {
    if (find(entry.name) != nullptr) return false;
    entries_.push_back(std::move(entry));
    return true;
}

// The pointer refers to the entry inside entries_, not to a copy; null means the name is unknown.
const RegisteredAction* ActionRegistry::find(std::string_view name) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const RegisteredAction& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

// Adding an entry does not check its type, so when several share one, the earliest is returned.
const RegisteredAction* ActionRegistry::find(std::type_index type) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const RegisteredAction& e) { return e.type == type; });
    return it == entries_.end() ? nullptr : &*it;
}

tl::expected<std::unique_ptr<Action>, ActionBuildError> ActionRegistry::build(
    std::string_view name, const platform::json::Value& value) const {
    const RegisteredAction* entry = find(name);
    if (entry == nullptr) return tl::unexpected(ActionBuildError::unknown_name(name));
    return entry->build(value);
}

}  // namespace gui
