/*
 * Renders a small BGRA picture of each catalogue effect applied to the sample picture. Each entry
 * is drawn as a float preview, the part holding the sample is cut from its middle, and that part
 * is converted to bytes with red and blue exchanged. An entry that fails at any stage is left out.
 */
#include "editor/commands/effect_thumbnails.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "compositor/effect_op_at.hpp"
#include "compositor/effect_preview.hpp"
#include "model/effects/cut_out.hpp"
#include "model/scene/frame_conversion.hpp"

namespace editor::commands {

namespace {

// The default effect is made for the thumbnail's size and the crop uses it too, so both are right
// only while it equals the sample's size.
static_assert(kThumbnailWidth == compositor::kSamplePictureWidth &&
              kThumbnailHeight == compositor::kSamplePictureHeight);

// The cut-out shows the sample cut to a standing figure, in the picture's own units.
model::Mask figure_mask() {
    const auto corner = [](double x, double y) { return animation::Vertex{{x, y}, {0, 0}, {0, 0}}; };
    model::Mask mask;
    mask.path =
        animation::Path{{corner(29.52, 21.16), corner(47.56, 21.16), corner(47.56, 46), corner(29.52, 46)}, true};
    mask.mode = model::MaskMode::Add;
    return mask;
}

std::optional<pictures::FloatImage> draw(const model::EffectEntry& entry) {
    // The cut-out is drawn with no effect node at all, only the figure mask, so its default values
    // play no part.
    if (entry.id == model::effects::Cutout::id)
        return compositor::render_effect_preview({}, {figure_mask()}, 0.0, compositor::effect_op_at);
    model::EffectNode node{true, entry.make_default(kThumbnailWidth, kThumbnailHeight)};
    return compositor::render_effect_preview({std::move(node)}, {}, 1.0, compositor::effect_op_at);
}

// The sample picture's part of the preview, which centres it, as BGRA bytes.
std::optional<gui::BgraImage> sample_part(const pictures::FloatImage& preview) {
    // The sizes are unsigned, so a smaller preview would wrap in the subtraction below instead of
    // going negative.
    if (preview.width < kThumbnailWidth || preview.height < kThumbnailHeight || preview.channels != 4)
        return std::nullopt;
    // A preview 40 wider than the thumbnail gives a left edge of 20.
    const std::size_t left = (preview.width - kThumbnailWidth) / 2, top = (preview.height - kThumbnailHeight) / 2;
    pictures::FloatImage part;
    part.width = kThumbnailWidth;
    part.height = kThumbnailHeight;
    part.channels = 4;
    part.samples.reserve(part.pixels() * 4);
    for (std::size_t y = 0; y < kThumbnailHeight; ++y) {
        const float* row = preview.pixel(left, top + y);
        part.samples.insert(part.samples.end(), row, row + kThumbnailWidth * 4);
    }
    gui::BgraImage image{kThumbnailWidth, kThumbnailHeight, model::scene::frame_to_rgba8(part)};
    // The swap below reads up to i + 2, so it needs whole groups of four bytes.
    if (image.bytes.size() != part.pixels() * 4) return std::nullopt;
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) std::swap(image.bytes[i], image.bytes[i + 2]);
    return image;
}

}  // namespace

std::vector<EffectPreview> render_effect_thumbnails(std::span<const model::EffectEntry> entries) {
    std::vector<EffectPreview> thumbnails;
    for (const model::EffectEntry& entry : entries) {
        const std::optional<pictures::FloatImage> preview = draw(entry);
        std::optional<gui::BgraImage> picture = preview ? sample_part(*preview) : std::nullopt;
        // The result can be shorter than `entries`, so match pictures by id and not by position.
        if (picture) thumbnails.push_back({std::string(entry.id), std::move(picture)});
    }
    return thumbnails;
}

std::vector<EffectPreview> effect_thumbnail_task() { return render_effect_thumbnails(model::EFFECT_CATALOGUE); }

}  // namespace editor::commands
