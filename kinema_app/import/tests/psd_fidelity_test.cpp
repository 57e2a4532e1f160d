// A layered file imported as a composition draws, through the compositor, as the file's
// own merged picture.

#include <gtest/gtest.h>

#include "import/import_file.hpp"
#include "layered_documents.hpp"
#include "model/scene/frame_conversion.hpp"
#include "pictures/picture_limits.hpp"
#include "pictures/psd/merged_image.hpp"
#include "pictures/psd/psd_file.hpp"
#include "platform/private_folder.hpp"
#include "platform/regular_file.hpp"
#include "png_io.hpp"
#include "psd/psd_writer.hpp"
#include "raster-core/picture_tiles.hpp"
#include "render/render_session.hpp"

namespace {

using namespace importing;
using namespace importing::testing;

constexpr std::uint32_t kWidth = 300, kHeight = 200;

// A picture of every kind of layer the import flattens, in each of the scenes below: an invert over the left of the
// background, a pass-through group with a hard raster mask holding a layer with one of
// its own and one with a vector mask, a hidden group, clipped layers over a layer whose
// alpha is 0 or 1 and over a group, and a masked fill layer. The invert comes early: its
// result covers everything below it.
PsdDocument scene() {
    PsdDocument d = document(kWidth, kHeight);
    const PsdLayer background =
        pixel_layer("Background", painted(d, {0, 0, kWidth, kHeight}, [](int x, int y) {
                        return std::vector<float>{float(x) / (kWidth - 1), float(y) / (kHeight - 1), 0.3f, 1};
                    }));
    PsdLayer masked = pixel_layer("Masked", filled(d, {20, 20, 120, 100}, {0.9f, 0.1f, 0.1f, 1}));
    masked.mask = user_mask(d, {40, 30, 100, 90});
    PsdLayer vector = pixel_layer("Vector", filled(d, {150, 20, 280, 120}, {0.1f, 0.2f, 0.9f, 1}));
    vector.vector_mask = rectangle_mask({160, 30, 260, 110});
    const PsdLayer green = pixel_layer("Green", filled(d, {0, 0, kWidth, kHeight}, {0, 1, 0, 1}));
    const PsdLayer base = pixel_layer("Base", painted(d, {20, 110, 140, 190}, [](int x, int y) {
                                          return std::vector<float>{1, 1, 0, float((x / 10 + y / 10) % 2)};
                                      }));
    PsdLayer clipped = pixel_layer("Clipped", filled(d, {0, 100, kWidth, kHeight}, {0.8f, 0, 0.8f, 1}));
    clipped.clipping = true;
    PsdLayer fill{raster_core::PsdFill{raster_core::SolidFill{{0.1f, 0.8f, 0.6f}}}};
    fill.name = "Fill";
    fill.vector_mask = rectangle_mask({200, 130, 290, 190});
    PsdLayer invert{raster_core::Adjustment{raster_core::adjust::Invert{}}};
    invert.name = "Invert";
    invert.mask = user_mask(d, {0, 0, 150, kHeight});
    PsdLayer pass = group("Pass", {masked, vector});
    pass.mask = user_mask(d, {0, 0, kWidth, 80});
    const PsdLayer stamp = pixel_layer("Stamp", filled(d, {160, 130, 190, 160}, {1, 1, 1, 1}));
    PsdLayer over_group = pixel_layer("Over group", filled(d, {150, 120, kWidth, kHeight}, {1, 0.5f, 0, 1}));
    over_group.clipping = true;
    d.layers = {background, invert, pass, group("Hidden", {green}, false), base, clipped, group("Stamps", {stamp}),
                over_group, fill};
    number_layers(d.layers, d.next_layer_id);
    return d;
}

// A layer of the colour over `rect` whose alpha is 0 or 1 in a checkerboard of 10-pixel
// squares.
PsdLayer checkered(const PsdDocument& d, std::string name, const PixelRect& rect, std::vector<float> colour) {
    return pixel_layer(std::move(name), painted(d, rect, [colour](int x, int y) {
                           std::vector<float> pixel = colour;
                           pixel.push_back(float((x / 10 + y / 10) % 2));
                           return pixel;
                       }));
}

// Clipping beyond a single layer: a group clipped to a layer, layers clipped to a base of
// no strength and a clipped layer at the bottom of a group, which clips the one above it.
PsdDocument clipping_scene() {
    PsdDocument d = document(kWidth, kHeight);
    const PsdLayer background = pixel_layer("Background", filled(d, {0, 0, kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1}));
    const PsdLayer base = checkered(d, "Base", {10, 10, 90, 90}, {1, 1, 0});
    PsdLayer clipped_group =
        group("Clipped group", {pixel_layer("In clipped group", filled(d, {0, 0, 100, 100}, {1, 0, 0, 1}))});
    clipped_group.clipping = true;
    PsdLayer faint_base = pixel_layer("No strength", filled(d, {110, 10, 190, 90}, {0, 1, 0, 1}));
    faint_base.fill_opacity = 0;
    PsdLayer over_faint = pixel_layer("Over no strength", filled(d, {100, 0, 200, 100}, {1, 0, 1, 1}));
    over_faint.clipping = true;
    PsdLayer lowest = checkered(d, "Lowest", {210, 10, 290, 90}, {0, 0, 1});
    lowest.clipping = true;
    PsdLayer above_lowest = pixel_layer("Above lowest", filled(d, {200, 0, 300, 100}, {1, 1, 1, 1}));
    above_lowest.clipping = true;
    d.layers = {background, base,       clipped_group,
                faint_base, over_faint, group("Bottom clipped", {lowest, above_lowest})};
    number_layers(d.layers, d.next_layer_id);
    return d;
}

std::vector<std::uint8_t> to_rgba8(const pictures::FloatImage& straight) {
    const auto linear = model::scene::samples_to_float_image(straight, false);
    EXPECT_TRUE(linear);
    return linear ? model::scene::frame_to_rgba8(*linear) : std::vector<std::uint8_t>{};
}

// The merged picture a written file carries, 8-bit straight sRGB.
std::vector<std::uint8_t> merged_picture(const std::filesystem::path& path) {
    const auto bytes = platform::read_regular_file(path, std::uint64_t{1} << 30);
    EXPECT_TRUE(bytes);
    if (!bytes) return {};
    const auto file = pictures::psd::read_psd_file(*bytes, pictures::default_picture_limits);
    EXPECT_TRUE(file);
    if (!file) return {};
    const auto merged = pictures::psd::decode_merged_image(*file, std::uint64_t{1} << 30);
    EXPECT_TRUE(merged);
    if (!merged) return {};
    return to_rgba8(raster_core::picture_rows_to_float(*merged, 0, merged->height, {}));
}

std::vector<std::uint8_t> rendered(const ImportResult& result) {
    const auto* imported = std::get_if<ImportedProject>(&result);
    EXPECT_NE(imported, nullptr);
    if (!imported) return {};
    EXPECT_TRUE(imported->warnings.empty());
    render::RenderSession session = render::open_render_session(
        std::make_shared<const model::Project>(imported->project), 1, std::nullopt, kWidth, kHeight, {});
    const auto frame = render::render_offscreen_frame(session, 0);
    EXPECT_TRUE(frame) << (frame ? "" : frame.error());
    return frame ? model::scene::frame_to_rgba8(*frame) : std::vector<std::uint8_t>{};
}

// The first pixel at which the pictures differ by more than `tolerance` in a channel
// (colour only where both are not transparent), as text; empty when none does.
std::string first_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int tolerance) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (std::size_t p = 0; p + 3 < a.size(); p += 4) {
        const bool colour = a[p + 3] > 0 && b[p + 3] > 0;
        for (std::size_t k = colour ? 0 : 3; k < 4; ++k) {
            if (std::abs(int(a[p + k]) - int(b[p + k])) > tolerance) {
                const std::size_t pixel = p / 4;
                return "pixel (" + std::to_string(pixel % kWidth) + ", " + std::to_string(pixel / kWidth) +
                       ") channel " + std::to_string(k) + ": " + std::to_string(a[p + k]) + " and " +
                       std::to_string(b[p + k]);
            }
        }
    }
    return {};
}

void save_png(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba) {
    raster_core::testing::write_png_file(path.string(), {kWidth, kHeight, rgba});
}

TEST(PsdFidelity, TheImportedCompositionDrawsAsTheFilesMergedPicture) {
    const struct {
        const char* name;
        PsdDocument (*build)();
    } scenes[] = {{"every kind", scene}, {"clipping", clipping_scene}};
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.name);
        auto folder = platform::PrivateFolder::create("psd-fidelity");
        ASSERT_TRUE(folder);
        const std::filesystem::path path = *folder / "scene.psd";
        ASSERT_TRUE(psd::write_psd_file(s.build(), path));
        const std::vector<std::uint8_t> expected = merged_picture(path);
        ASSERT_EQ(expected.size(), std::size_t{kWidth} * kHeight * 4);

        const std::vector<std::uint8_t> actual = rendered(import_file(path));
        const std::string difference = first_difference(actual, expected, 2);
        EXPECT_EQ(difference, "");
        if (!difference.empty()) {
            save_png(*folder / "merged.png", expected);
            save_png(*folder / "composition.png", actual);
            ADD_FAILURE() << "pictures saved in " << std::move(*folder).keep();
        }
    }
}

}  // namespace
