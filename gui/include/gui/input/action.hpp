#pragma once
// Actions: named commands ("kinema::Undo") that key bindings and menus dispatch through
// the focused element's path. An action type derives from `ActionOf` and names itself:
//
//     struct Undo : gui::ActionOf<Undo> { static constexpr std::string_view kName = "kinema::Undo"; };
//
// Two actions are equal when they are of one type and, for a type that defines `==`, that
// says so; a type that carries data defines `==` to compare it.

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>

namespace gui {

class Action {
public:
    virtual ~Action() = default;
    virtual std::string_view name() const = 0;
    virtual std::unique_ptr<Action> clone() const = 0;
    virtual std::type_index type() const = 0;
    virtual bool equals(const Action& other) const = 0;
};

template <class T>
class ActionOf : public Action {
public:
    std::string_view name() const override { return T::kName; }
    std::unique_ptr<Action> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    std::type_index type() const override { return typeid(T); }
    bool equals(const Action& other) const override {
        if (other.type() != type()) return false;
        if constexpr (std::equality_comparable<T>) {
            return static_cast<const T&>(*this) == static_cast<const T&>(other);
        } else {
            return true;
        }
    }
};

}  // namespace gui
