#pragma once
// The twelve keyframe edits of one animated parameter, whatever its kind.
//
// Keys are selected by time, never by index: a listed time selects every key whose
// stored time differs from it by less than 1e-6 s (a NaN selects nothing); lists may be
// empty, unsorted and hold repeats. An edit that works on keys joins a separate value,
// changes a copy of its keys and replaces the whole value by one rebuilt through the key
// checks: the rebuilt track keeps the spatial flag but no loops or wiggle. Any result
// but `Done` leaves the value exactly as it was; `Done` does not mean that anything
// changed.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "animation/animated.hpp"
#include "animation/key.hpp"
#include "animation/refusal.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace animation {

// Interpolation codes: a key made from a code is bezier on its incoming side for the
// bezier code and linear otherwise, and has the code on its outgoing side. The spatial
// flag makes new tracks of vec2, vec3 and color values spatial; the other kinds ignore it.
class KeyOps {
public:
    virtual ~KeyOps() = default;

    // A value with keys becomes the constant it shows at t; one without becomes a track
    // with one key at t.
    virtual Refusal toggle_animation(Interp code, bool spatial, double t) = 0;
    // A key at t holding the value shown there; nothing when a key already sits at t; a
    // value without keys is toggled instead.
    virtual Refusal add_key(Interp code, bool spatial, double t) = 0;
    // Without the selected keys; with none left, the constant shown at the first listed
    // time.
    virtual Refusal delete_keys(std::span<const double> times) = 0;
    // The selected keys moved by delta; keys they land on are removed.
    virtual Refusal shift_keys(std::span<const double> times, double delta) = 0;
    // Linear: linear both sides. Bezier: bezier both sides with the default ease. Any
    // other code: hold on the outgoing side only.
    virtual Refusal set_interpolation(std::span<const double> times, Interp code) = 0;
    // The default ease and bezier on the chosen sides of the selected keys, which lose
    // their `auto` flag.
    virtual Refusal ease_keys(std::span<const double> times, bool ease_in, bool ease_out) = 0;
    // One side's ease of the first key at t (speed 0 when not finite, influence kept in
    // 0.01..1), made bezier, `auto` cleared.
    virtual Refusal set_key_ease(bool in_side, double t, double speed, double influence) = 0;
    // The selected keys mirrored in time between the earliest and the latest of them,
    // their sides swapped.
    virtual Refusal reverse_keys(std::span<const double> times) = 0;
    // The keys from t0 to t1 replaced by evenly spaced keys (at most 2000 intervals) of
    // the sampled value plus seeded noise of at most `amount`.
    virtual Refusal bake_wiggle(std::uint32_t seed, double t0, double t1, double rate, double amount) = 0;
    // The value at t from its flat numbers, as many as the value shown at t has.
    virtual Refusal set_from_parts(std::span<const double> parts, Interp code, double t) = 0;
    // The selected keys of the joined value, in key order, as JSON key objects.
    virtual tl::expected<std::vector<platform::json::Value>, Refusal> copy_keys(std::span<const double> times) = 0;
    // JSON key objects read as keys of the kind, moved by `offset`, put in place of the
    // keys they land on. `Nothing` for an empty list.
    virtual Refusal paste_keys(std::span<const platform::json::Value> objects, bool spatial, double offset) = 0;
};

// The edits of the parameter's kind, bound to the value it holds, which they change in
// place; the parameter must outlive the object.
std::unique_ptr<KeyOps> param_key_ops(Param& param);

}  // namespace animation
