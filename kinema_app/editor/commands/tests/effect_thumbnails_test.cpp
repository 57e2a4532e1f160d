// The effect list's pictures: one per catalogue entry, of the sample picture's size, in
// BGRA byte order; the cut-out shows the sample cut to a standing figure.

#include "editor/commands/effect_thumbnails.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "compositor/effect_preview.hpp"
#include "model/scene/frame_conversion.hpp"

namespace editor::commands {
namespace {

const EffectPreview& thumbnail_of(const std::vector<EffectPreview>& all, std::string_view id) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const EffectPreview& p) { return p.effect_id == id; });
    EXPECT_NE(found, all.end()) << id;
    return *found;
}

// The sample picture's pixel (x, y) as 8-bit straight RGBA.
std::vector<std::uint8_t> sample_rgba(std::size_t x, std::size_t y) {
    const model::scene::Pixels picture = compositor::sample_picture();
    const pictures::FloatImage& sample = *picture.buffer;
    pictures::FloatImage one;
    one.width = one.height = 1;
    one.channels = 4;
    one.samples.assign(sample.pixel(x, y), sample.pixel(x, y) + 4);
    return model::scene::frame_to_rgba8(one);
}

TEST(EffectThumbnails, EveryEntryGetsAPictureOfTheSampleInOrder) {
    const std::vector<EffectPreview> all = effect_thumbnail_task();
    ASSERT_EQ(all.size(), model::EFFECT_CATALOGUE.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].effect_id);
        EXPECT_EQ(all[i].effect_id, model::EFFECT_CATALOGUE[i].id);
        ASSERT_TRUE(all[i].picture);
        EXPECT_EQ(all[i].picture->width, 82u);
        EXPECT_EQ(all[i].picture->height, 46u);
        EXPECT_EQ(all[i].picture->bytes.size(), 82u * 46u * 4u);
    }
    EXPECT_NE(thumbnail_of(all, "blur").picture->bytes, thumbnail_of(all, "invert").picture->bytes);

    // Inside the figure the sample shows as it is, blue byte first; outside it nothing.
    const gui::BgraImage& cut = *thumbnail_of(all, "cutout").picture;
    const auto at = [&](std::size_t x, std::size_t y) { return &cut.bytes[(y * 82 + x) * 4]; };
    const std::vector<std::uint8_t> rgba = sample_rgba(38, 35);
    EXPECT_EQ(std::vector<std::uint8_t>(at(38, 35), at(38, 35) + 4),
              (std::vector<std::uint8_t>{rgba[2], rgba[1], rgba[0], rgba[3]}));
    EXPECT_EQ(at(38, 35)[3], 255);
    EXPECT_EQ(at(5, 5)[3], 0);
    EXPECT_EQ(at(60, 30)[3], 0);
}

}  // namespace
}  // namespace editor::commands
