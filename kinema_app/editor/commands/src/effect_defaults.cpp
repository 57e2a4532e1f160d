/*
 * Makes a catalogue effect's starting values for a layer and puts them where the layer lies. The
 * catalogue entry builds the effect from the box's width and height alone, then the constant
 * points named in one table are moved by the box's first corner. The same table answers whether a
 * parameter is a place, so a point added to it is both moved here and reported as one.
 */
#include "editor/commands/effect_defaults.hpp"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <variant>

namespace editor::commands {

namespace {

namespace fx = model::effects;
using model::key_of;

struct PointField {
    std::string_view kind;
    std::string_view key;
};

// The point parameters that are places in the layer's units. Offset's shift and the blur
// area's size are relative and stay out.
constexpr PointField kPointFields[] = {
    {fx::Twirl::id, key_of(&fx::Twirl::center)},
    {fx::Bulge::id, key_of(&fx::Bulge::center)},
    {fx::Mirror::id, key_of(&fx::Mirror::center)},
    {fx::BlurArea::id, key_of(&fx::BlurArea::center)},
    {fx::RadialBlur::id, key_of(&fx::RadialBlur::center)},
    {fx::RadialWipe::id, key_of(&fx::RadialWipe::center)},
    {fx::LensFlare::id, key_of(&fx::LensFlare::center)},
    {fx::GradientRamp::id, key_of(&fx::GradientRamp::start)},
    {fx::GradientRamp::id, key_of(&fx::GradientRamp::end)},
    {fx::Particles::id, key_of(&fx::Particles::producer)},
    {fx::Timecode::id, key_of(&fx::Timecode::position)},
    {fx::Transform::id, key_of(&fx::Transform::anchor)},
    {fx::Transform::id, key_of(&fx::Transform::position)},
    {fx::CornerPin::id, key_of(&fx::CornerPin::top_left)},
    {fx::CornerPin::id, key_of(&fx::CornerPin::top_right)},
    {fx::CornerPin::id, key_of(&fx::CornerPin::bottom_left)},
    {fx::CornerPin::id, key_of(&fx::CornerPin::bottom_right)},
};

bool is_point(std::string_view kind, std::string_view key) {
    return std::any_of(std::begin(kPointFields), std::end(kPointFields),
                       [&](const PointField& f) { return f.kind == kind && f.key == key; });
}

// Moves the kind's constant points by `by`; defaults have no keys.
template <class Kind>
void move_points(Kind& kind, animation::Vec2 by) {
    // The compile-time type test keeps the body from being built for fields that are not AnimVec2.
    const auto move = [&](const auto& entry) {
        auto& field = kind.*entry.member;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, model::AnimVec2>) {
            if (!is_point(Kind::id, entry.key)) return;
            // Only a constant value is moved. With `by` at (100, 50), a centre at (320, 180)
            // becomes (420, 230).
            if (animation::Vec2* p = std::get_if<0>(&field.v)) *p = {p->x + by.x, p->y + by.y};
        }
    };
    std::apply([&](const auto&... entry) { (move(entry), ...); }, model::kFieldEntries<Kind>);
}

}  // namespace

bool is_point_param(const model::Effect& effect, std::string_view key) {
    return is_point(model::effect_kind_id(effect), key);
}

model::Effect effect_defaults(const model::EffectEntry& entry, const document::LayerBox& box) {
    // A box from (100, 50) to (740, 410) gives 640 by 360, so the entry never learns where the box
    // starts.
    model::Effect effect = entry.make_default(box.b.x - box.a.x, box.b.y - box.a.y);
    // The cast gives std::visit the variant itself, and the reference lets the move change
    // `effect` in place.
    std::visit([&](auto& kind) { move_points(kind, box.a); }, static_cast<model::EffectKinds&>(effect));
    return effect;
}

}  // namespace editor::commands
