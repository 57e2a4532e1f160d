#pragma once
// The effect list's small pictures: each catalogue entry's default effect on the 82 × 46
// sample picture, drawn on the CPU. Pure work with no state: it runs on a background thread.

#include <span>
#include <vector>

#include "editor/commands/background_answers.hpp"
#include "model/catalogue.hpp"

namespace editor::commands {

inline constexpr std::uint32_t kThumbnailWidth = 82, kThumbnailHeight = 46;

// One picture per entry of `entries`, in order, as 8-bit BGRA with straight alpha; an
// entry whose picture cannot be drawn is left out.
std::vector<EffectPreview> render_effect_thumbnails(std::span<const model::EffectEntry> entries);

// The background task of the effect list: the pictures of the whole catalogue.
std::vector<EffectPreview> effect_thumbnail_task();

}  // namespace editor::commands
