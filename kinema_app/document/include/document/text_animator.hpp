#pragma once
// Adding a text animator, over the whole text, that changes one property.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "animation/refusal.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace document {

// The property the new animator sets, and its value.
enum class TextAnimatorKind : std::uint8_t {
    Position = 0,  // (0, 60)
    Scale = 1,  // (0, 0)
    Rotation = 2,  // 45
    Opacity = 3,  // 0
    Fill = 4,  // (1, 0.82, 0.4, 1)
    Tracking = 5,  // 200
    Blur = 6,  // 12
};

// Appends the animator to the text layer and answers its index. Refuses, changing nothing:
// NoComp, NoLayer, Locked, NotText, and Invalid for a full list or an unknown kind.
tl::expected<std::size_t, animation::Refusal> add_text_animator(model::Comps& comps, std::uint64_t comp_id,
                                                                std::uint64_t layer_id, TextAnimatorKind kind);

}  // namespace document
