// The keyframe edit interface, one implementation per value type.

#include "animation/key_ops.hpp"

#include <variant>

#include "animation/key_value_services.hpp"
#include "key_edits.hpp"

namespace animation {
namespace {

// Binds the KeyOps interface, which knows no value type, to one Animated<T>. Each call passes the
// bound value and its arguments on unchanged to the edit templates for T and returns their
// Refusal, so rules about times, ranges and easing belong there and not here.
template <class T>
class KindKeyOps final : public KeyOps {
public:
    explicit KindKeyOps(Animated<T>& value) : value_(value) {}

    Refusal toggle_animation(Interp code, bool spatial, double t) override {
        // The qualification is needed: inside the class the plain name finds this member, which
        // hides the free function.
        return animation::toggle_animation(value_, code, spatial, t);
    }
    Refusal add_key(Interp code, bool spatial, double t) override {
        return BasicKeyEdits<T>::add_key(value_, code, spatial, t);
    }
    Refusal delete_keys(std::span<const double> times) override { return BasicKeyEdits<T>::delete_keys(value_, times); }
    Refusal shift_keys(std::span<const double> times, double delta) override {
        return BasicKeyEdits<T>::shift_keys(value_, times, delta);
    }
    Refusal set_interpolation(std::span<const double> times, Interp code) override {
        return BasicKeyEdits<T>::set_interpolation(value_, times, code);
    }
    Refusal ease_keys(std::span<const double> times, bool ease_in, bool ease_out) override {
        return EasingKeyEdits<T>::ease_keys(value_, times, ease_in, ease_out);
    }
    Refusal set_key_ease(bool in_side, double t, double speed, double influence) override {
        return EasingKeyEdits<T>::set_key_ease(value_, in_side, t, speed, influence);
    }
    Refusal reverse_keys(std::span<const double> times) override {
        return EasingKeyEdits<T>::reverse_keys(value_, times);
    }
    Refusal bake_wiggle(std::uint32_t seed, double t0, double t1, double rate, double amount) override {
        return EasingKeyEdits<T>::bake_wiggle(value_, seed, t0, t1, rate, amount);
    }
    Refusal set_from_parts(std::span<const double> parts, Interp code, double t) override {
        return EntryKeyEdits<T>::set_from_parts(value_, parts, code, t);
    }
    // Unlike the other operations this one has a result besides a refusal: JSON values, the same
    // type that paste_keys takes.
    tl::expected<std::vector<platform::json::Value>, Refusal> copy_keys(std::span<const double> times) override {
        return EntryKeyEdits<T>::copy_keys(value_, times);
    }
    Refusal paste_keys(std::span<const platform::json::Value> objects, bool spatial, double offset) override {
        return EntryKeyEdits<T>::paste_keys(value_, objects, spatial, offset);
    }

private:
    // A reference, not a copy: edits land directly in the caller's parameter, which must outlive
    // this object.
    Animated<T>& value_;
};

}  // namespace

// The visit picks T from the kind the parameter holds at this moment. Assigning a value of another
// kind to the parameter destroys the one referred to, so the returned object must then be dropped
// and a new one asked for.
std::unique_ptr<KeyOps> param_key_ops(Param& param) {
    return std::visit(
        []<class T>(Animated<T>& value) -> std::unique_ptr<KeyOps> { return std::make_unique<KindKeyOps<T>>(value); },
        param);
}

}  // namespace animation
