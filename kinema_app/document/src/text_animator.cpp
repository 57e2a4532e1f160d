/*
 * Adds an animator to a text layer, with one property set to a starting value that depends on the
 * kind asked for. The layer is found and checked first, then the animator is built apart from it
 * and appended only when complete. A refusal at any of these steps therefore leaves the layer's
 * list of animators as it was.
 */
#include "document/text_animator.hpp"

#include <algorithm>
#include <string>

#include "document/editable_layer.hpp"
#include "model/limits.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"

namespace document {

namespace {

using animation::Refusal;

// False for a byte that names no kind.
bool set_property(model::Animator& a, TextAnimatorKind kind) {
    // The switch has no default, so a kind cast from an unknown byte falls through to the false
    // below. Each case sets a single property and leaves the others as the Animator was
    // constructed.
    switch (kind) {
        case TextAnimatorKind::Position: a.position = model::Vec2{0, 60}; return true;
        case TextAnimatorKind::Scale: a.scale = model::Vec2{0, 0}; return true;
        case TextAnimatorKind::Rotation: a.rotation = model::Angle{45}; return true;
        case TextAnimatorKind::Opacity: a.opacity = 0.0; return true;
        case TextAnimatorKind::Fill: a.fill = model::Color{1, 0.82, 0.4, 1}; return true;
        case TextAnimatorKind::Tracking: a.tracking = 200.0; return true;
        case TextAnimatorKind::Blur: a.blur = 12.0; return true;
    }
    return false;
}

}  // namespace

tl::expected<std::size_t, Refusal> add_text_animator(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                                                     TextAnimatorKind kind) {
    const EditableLayer layer = find_editable_layer(comps, comp_id, layer_id);
    // A null layer comes with the reason for it, which is passed on unchanged.
    if (layer.layer == nullptr) return tl::unexpected(layer.refusal);
    auto* text = std::get_if<model::TextLayer>(&layer.layer->content);
    if (!text) return tl::unexpected(Refusal::NotText);
    // Checked before the append, so a list already at the limit does not grow.
    if (text->animators.size() >= model::kMaxTextAnimators) return tl::unexpected(Refusal::Invalid);

    model::Animator animator;
    if (!set_property(animator, kind)) return tl::unexpected(Refusal::Invalid);
    // The number is the count before the append plus one: with two animators present the new one
    // is numbered 3 and the index returned is 2.
    animator.name = platform::fill_placeholders(model::ui_strings().text(model::UiRow::AnimatorN),
                                                {{"n", std::to_string(text->animators.size() + 1)}});
    text->animators.push_back(std::move(animator));
    return text->animators.size() - 1;
}

}  // namespace document
