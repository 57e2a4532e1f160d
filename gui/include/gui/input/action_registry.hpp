#pragma once
// Actions by name, for bindings and menus written as text: each entry gives the name, the
// type and how to build the action from a JSON value. Programs fill a registry explicitly
// from one table per library at start, so nothing depends on the order in which static
// objects are made.
//
// `add<A>()` builds an `A` with `A::from_json(value)` when the type defines it (returning
// `tl::expected<A, ActionBuildError>`), else a default `A` whatever the value holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "gui/input/action.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace gui {

class [[nodiscard]] ActionBuildError {
public:
    enum class Kind : std::uint8_t { UnknownName, Refused };

    static ActionBuildError unknown_name(std::string_view name) { return {Kind::UnknownName, std::string(name)}; }
    // The action's own refusal text.
    static ActionBuildError refused(std::string_view text) { return {Kind::Refused, std::string(text)}; }

    Kind kind() const { return kind_; }
    // "no action is named {}", or the refusal text as given.
    std::string display() const;
    bool operator==(const ActionBuildError&) const = default;

private:
    ActionBuildError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}
    Kind kind_;
    std::string detail_;
};

using ActionBuild =
    std::function<tl::expected<std::unique_ptr<Action>, ActionBuildError>(const platform::json::Value&)>;

struct RegisteredAction {
    std::string_view name;
    std::type_index type;
    ActionBuild build;
};

class ActionRegistry {
public:
    // Registers A under its name; false (and the first entry kept) when the name is taken.
    template <class A>
    [[nodiscard]] bool add() {
        return add_entry(
            {A::kName, typeid(A),
             [](const platform::json::Value& value) -> tl::expected<std::unique_ptr<Action>, ActionBuildError> {
                 if constexpr (requires { A::from_json(value); }) {
                     auto built = A::from_json(value);
                     if (!built) return tl::unexpected(std::move(built.error()));
                     return std::make_unique<A>(std::move(*built));
                 } else {
                     return std::make_unique<A>();
                 }
             }});
    }

    const RegisteredAction* find(std::string_view name) const;
    const RegisteredAction* find(std::type_index type) const;
    [[nodiscard]] tl::expected<std::unique_ptr<Action>, ActionBuildError> build(
        std::string_view name, const platform::json::Value& value) const;
    const std::vector<RegisteredAction>& entries() const { return entries_; }

private:
    bool add_entry(RegisteredAction entry);

    std::vector<RegisteredAction> entries_;
};

}  // namespace gui
