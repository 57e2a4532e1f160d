/*
 * Feeds small hand-built PSD documents through psd_project and checks the composition, the
 * embedded PNG pictures and the warnings that come back. The helpers unwrap the result, read its
 * one composition and turn an asset back into pixels. They report a failure without ending the
 * test and hand back empty values, so many tests put a fatal check before they index. Three rules
 * recur: pictures cover whole 256-pixel tiles, opacity goes into the layer's transform and not
 * into its pixels, and a loss is named in the warnings instead of failing the import.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/psd_project.hpp"
#include "layered_documents.hpp"
#include "model/scene/frame_conversion.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/picture_limits.hpp"
#include "psd/document_composite.hpp"

namespace {

using namespace importing;
using namespace importing::testing;
using raster_core::ColorMode;
using ::testing::ElementsAre;

// Takes the result by value so that the project can be moved out instead of copied. A failed
// import is recorded with its text but does not end the test; the caller goes on with an empty
// project.
ImportedProject imported(ImportResult result) {
    if (const auto* failure = std::get_if<ImportFailure>(&result)) ADD_FAILURE() << failure->text;
    auto* project = std::get_if<ImportedProject>(&result);
    EXPECT_NE(project, nullptr);
    return project ? std::move(*project) : ImportedProject{};
}

// Returns a reference into p, so p has to outlive it and a temporary project would leave it
// dangling. With no composition to refer to, it falls back to a static empty one, which lives long
// enough for any caller.
const model::Composition& the_comp(const ImportedProject& p) {
    static const model::Composition none;
    EXPECT_EQ(p.project.comps.size(), 1u);
    return p.project.comps.empty() ? none : p.project.comps[0];
}

// Keeps the composition's order, which is lowest layer first with groups flattened in place, so
// one ElementsAre checks both which layers were kept and how they stack.
std::vector<std::string> layer_names(const model::Composition& comp) {
    std::vector<std::string> names;
    for (const model::Layer& layer : comp.layers) names.push_back(layer.name);
    return names;
}

// The asset's PNG decoded: 8-bit RGBA rows.
pictures::DecodedPicture decoded(const model::Asset& asset) {
    EXPECT_TRUE(asset.embedded);
    // The check above does not stop the function, so this return is what keeps an asset without an
    // embedded picture from being dereferenced below.
    if (!asset.embedded) return {};
    EXPECT_EQ(asset.embedded->mime, "image/png");
    auto loaded =
        pictures::load_picture(*asset.embedded->data, pictures::PictureFormat::Png, pictures::default_picture_limits);
    EXPECT_TRUE(loaded);
    return loaded ? std::move(loaded->picture) : pictures::DecodedPicture{};
}

// Copies the four bytes out, so it can be called on a temporary picture. At (44, 40) in a picture
// 256 wide the offset is (40 * 256 + 44) * 4 = 41136. No bounds are checked: x and y must lie
// inside the picture, counted from its own corner and not from the document's.
std::vector<std::uint8_t> rgba_at(const pictures::DecodedPicture& picture, std::size_t x, std::size_t y) {
    const auto& bytes = std::get<std::vector<std::uint8_t>>(picture.samples.samples);
    const std::size_t at = (y * picture.width + x) * 4;
    return {bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 4)};
}

// The rectangle spans x 300 to 400 and y 40 to 140, which lies in a single tile: columns 256 to
// 512, rows 0 to 256. The picture is therefore that whole tile, 256 by 256 and placed at (256, 0),
// not a crop to the painted area.
TEST(PsdProject, PlacesEachLayerAtItsTileSquaresWithItsSettings) {
    PsdDocument d = document(500, 300);
    PsdLayer layer = pixel_layer("Square", filled(d, {300, 40, 400, 140}, {1, 0, 0, 1}));
    layer.opacity = 0.5f;
    layer.blend = model::BlendMode::Multiply;
    d.layers = {layer};

    const ImportedProject p = imported(psd_project(d, "poster"));
    EXPECT_TRUE(p.warnings.empty());
    EXPECT_EQ(p.project.main, 1u);
    const model::Composition& comp = the_comp(p);
    EXPECT_EQ(comp.id, 1u);
    EXPECT_EQ(comp.name, "poster");
    EXPECT_EQ(comp.width, 500u);
    EXPECT_EQ(comp.height, 300u);
    EXPECT_EQ(comp.rate, (model::Rate{30, 1}));
    EXPECT_EQ(comp.duration, 10);
    EXPECT_EQ(comp.background.a, 0);
    EXPECT_EQ(comp.dizore_blur, model::DizoreBlur{});

    ASSERT_EQ(p.project.assets.size(), 1u);
    const model::Asset& asset = p.project.assets[0];
    EXPECT_EQ(asset.id, 1u);
    EXPECT_EQ(asset.name, "Square");
    EXPECT_EQ(asset.kind, model::AssetKind::Image);
    EXPECT_FALSE(asset.path);
    EXPECT_EQ(asset.width, 256u);
    EXPECT_EQ(asset.height, 256u);
    const pictures::DecodedPicture png = decoded(asset);
    ASSERT_EQ(png.width, 256u);
    // Taking off the tile's left edge turns document x into picture x: 300 gives 44 and 399 gives
    // 143, the first and last painted columns. Column 43 and row 140 are clear, as the rectangle's
    // right and bottom edges are exclusive. Alpha is 255 although the layer is half opaque; with
    // the 0.5 in the pixels as well as in the transform, the layer would fade twice.
    EXPECT_EQ(rgba_at(png, 300 - 256, 40), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(rgba_at(png, 399 - 256, 139), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(rgba_at(png, 299 - 256, 40)[3], 0);
    EXPECT_EQ(rgba_at(png, 300 - 256, 140)[3], 0);

    ASSERT_EQ(comp.layers.size(), 1u);
    const model::Layer& shown = comp.layers[0];
    EXPECT_EQ(shown.id, 1u);
    EXPECT_EQ(shown.name, "Square");
    // The content names the asset by its id, which is 1, and not by its index in assets, which is
    // 0.
    EXPECT_EQ(shown.content, model::Content{model::content::Image{1}});
    EXPECT_EQ(shown.transform.position.value, (animation::Animated<model::Vec3>{model::Vec3{256, 0, 0}}));
    EXPECT_EQ(shown.transform.opacity.value, animation::Animated<double>{0.5});
    EXPECT_EQ(shown.blend, model::BlendMode::Multiply);
    EXPECT_EQ(shown.label, model::LabelColor::Green);
    // The layer lasts as long as the composition: its out point equals the duration of 10.
    EXPECT_EQ(shown.in_point, 0);
    EXPECT_EQ(shown.out_point, 10);
    EXPECT_TRUE(shown.visible);
    EXPECT_TRUE(shown.effects_on);
}

// The layer runs from 300 to 600 both ways and so touches the tiles from 256 to 768: two columns
// and two rows, 512 by 512, placed at (256, 256). The tiles reach past the 700-pixel canvas and
// are not cut to it. The colours change at 512, the seam between the tiles, so a swapped or
// misplaced tile shows as a wrong quarter.
TEST(PsdProject, ALayerOverSeveralTileRowsKeepsItsCorners) {
    PsdDocument d = document(700, 700);
    // Each quarter of the layer on its own tile has its own colour.
    d.layers = {pixel_layer("Quarters", painted(d, {300, 300, 600, 600}, [](int x, int y) {
                                return std::vector<float>{x < 512 ? 1.0f : 0.0f, y < 512 ? 1.0f : 0.0f, 1, 1};
                            }))};

    const ImportedProject p = imported(psd_project(d, "quarters"));
    ASSERT_EQ(p.project.assets.size(), 1u);
    EXPECT_EQ(the_comp(p).layers[0].transform.position.value,
              (animation::Animated<model::Vec3>{model::Vec3{256, 256, 0}}));
    const pictures::DecodedPicture png = decoded(p.project.assets[0]);
    ASSERT_EQ(png.width, 512u);
    ASSERT_EQ(png.height, 512u);
    // Coordinates are the document's; the loop takes off 256. The first four are the layer's
    // corners, one on each tile: (599, 300) is right of the seam and above it, so red is 0 and
    // green is 255. The last four lie one pixel outside an edge and must be wholly clear.
    const struct {
        int x, y;
        std::vector<std::uint8_t> rgba;
    } pixels[] = {
        {300, 300, {255, 255, 255, 255}}, {599, 300, {0, 255, 255, 255}}, {300, 599, {255, 0, 255, 255}},
        {599, 599, {0, 0, 255, 255}},     {299, 300, {0, 0, 0, 0}},       {300, 299, {0, 0, 0, 0}},
        {600, 599, {0, 0, 0, 0}},         {599, 600, {0, 0, 0, 0}},
    };
    for (const auto& pixel : pixels) {
        SCOPED_TRACE(::testing::Message() << pixel.x << ", " << pixel.y);
        EXPECT_EQ(rgba_at(png, std::size_t(pixel.x - 256), std::size_t(pixel.y - 256)), pixel.rgba);
    }
}

// A layer shows only if it, the groups around it and its clipping base are all visible. Hidden
// reaches down two levels to Deep. Over hidden base and the clipped group both clip to Hidden base
// and vanish with it, though they are visible themselves. Hidden layers are still imported, with
// visible off, so they keep their place in the list.
TEST(PsdProject, GroupsGiveVisibilityAndOpacityToTheirLayers) {
    PsdDocument d = document(64, 64);
    const auto square = [&](std::string name) {
        return pixel_layer(std::move(name), filled(d, {0, 0, 8, 8}, {1, 1, 1, 1}));
    };
    PsdLayer faint = square("Faint");
    faint.opacity = 0.5f;
    faint.fill_opacity = 0.8f;
    PsdLayer hidden_base = square("Hidden base");
    hidden_base.visible = false;
    PsdLayer over_hidden = square("Over hidden base");
    over_hidden.clipping = true;
    PsdLayer shown_group = group("Shown", {faint});
    shown_group.opacity = 0.5f;
    PsdLayer clipped_group = group("Clipped group", {square("In clipped group")});
    clipped_group.clipping = true;
    d.layers = {group("Hidden", {square("In hidden"), group("Inner", {square("Deep")})}, false), shown_group,
                hidden_base, over_hidden, clipped_group};

    const ImportedProject p = imported(psd_project(d, "groups"));
    const model::Composition& comp = the_comp(p);
    EXPECT_THAT(layer_names(comp),
                ElementsAre("In hidden", "Deep", "Faint", "Hidden base", "Over hidden base", "In clipped group"));
    const bool visible[] = {false, false, true, false, false, false};
    // Bounded by the layer count as well as by the table, because the name check above does not
    // stop the test when the count is wrong.
    for (std::size_t i = 0; i < comp.layers.size() && i < 6; ++i) {
        EXPECT_EQ(comp.layers[i].visible, visible[i]) << comp.layers[i].name;
    }
    ASSERT_GE(comp.layers.size(), 3u);
    // Faint has opacity 0.5 and fill opacity 0.8, and its group adds another 0.5: 0.5 * 0.8 * 0.5
    // = 0.2. The tolerance covers float rounding, as 0.8f is not exactly 0.8.
    EXPECT_NEAR(std::get<double>(comp.layers[2].transform.opacity.value.v), 0.2, 1e-6);
}

// Works for a plain number only: std::get throws if the opacity holds anything else, which fails
// the test.
double opacity_of(const model::Layer& layer) { return std::get<double>(layer.transform.opacity.value.v); }

// Clipping is worked into each layer: its opacity is multiplied by the base's, and its picture is
// cut to the base's shape. Base has 0.5 * 0.8 = 0.4, Over has half of that, 0.2, and the layer in
// the clipped group, opaque itself, gets 0.4.
TEST(PsdProject, ClippedLayersTakeTheStrengthAndShapeOfEveryBase) {
    PsdDocument d = document(64, 64);
    const auto square = [&](std::string name, const PixelRect& rect) {
        return pixel_layer(std::move(name), filled(d, rect, {1, 1, 1, 1}));
    };
    PsdLayer base = square("Base", {0, 0, 16, 16});
    base.opacity = 0.5f;
    base.fill_opacity = 0.8f;
    PsdLayer over = square("Over", {0, 0, 32, 32});
    over.clipping = true;
    over.opacity = 0.5f;
    PsdLayer clipped_group = group("Clipped group", {square("In clipped group", {0, 0, 32, 32})});
    clipped_group.clipping = true;
    // The lowest layer of a list draws unclipped and clips the layers above it.
    PsdLayer lowest = square("Lowest", {32, 32, 40, 40});
    lowest.clipping = true;
    PsdLayer above_lowest = square("Above lowest", {32, 32, 64, 64});
    above_lowest.clipping = true;
    d.layers = {base, over, clipped_group, group("Bottom clipped", {lowest, above_lowest})};

    const ImportedProject p = imported(psd_project(d, "clipping"));
    // Over and the clipped group both take on the base's opacity, yet the note is expected once.
    EXPECT_THAT(p.warnings, ElementsAre("group and clipping opacity was applied to each layer"));
    const model::Composition& comp = the_comp(p);
    ASSERT_THAT(layer_names(comp), ElementsAre("Base", "Over", "In clipped group", "Lowest", "Above lowest"));
    // Rows run parallel to comp.layers and to the assets, as each of the five layers has one
    // picture. Base ends at 16, so 15 is inside and 16 outside, also for the two layers painted up
    // to 32. Above lowest is painted up to 64 but ends at 40 with Lowest, hence 39 and 40.
    const struct {
        double opacity;
        int inside_x, outside_x;  // where the layer's alpha is 255 and 0, on the diagonal
    } expected[] = {{0.4, 15, 16}, {0.2, 15, 16}, {0.4, 15, 16}, {1, 39, 40}, {1, 39, 40}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(comp.layers[i].name);
        EXPECT_NEAR(opacity_of(comp.layers[i]), expected[i].opacity, 1e-6);
        const pictures::DecodedPicture png = decoded(p.project.assets[i]);
        ASSERT_EQ(png.width, 256u);
        const auto inside = std::size_t(expected[i].inside_x), outside = std::size_t(expected[i].outside_x);
        EXPECT_EQ(rgba_at(png, inside, inside)[3], 255);
        EXPECT_EQ(rgba_at(png, outside, outside)[3], 0);
    }
}

// A blend mode is lost where its layer would mix only with others in a closed-off picture: inside
// a group with a blend mode of its own, a clipped group, or a group that serves as a clipping
// base. A pass-through group lets the blend reach the layers below, so nothing is named unless
// something around it closes it off.
TEST(PsdProject, BlendsDrawnOnlyInsideAGroupOrUnderClippingAreNamed) {
    PsdDocument d = document(32, 32);
    const auto blended = [&](model::BlendMode blend) {
        PsdLayer layer = pixel_layer("Layer", filled(d, {0, 0, 8, 8}, {1, 1, 1, 1}));
        layer.blend = blend;
        return layer;
    };
    PsdLayer clipped = blended(model::BlendMode::Normal);
    clipped.clipping = true;
    PsdLayer clipped_group = group("Clipped", {blended(model::BlendMode::Multiply)});
    clipped_group.clipping = true;
    const PsdLayer empty_multiply = pixel_layer("Empty", TiledImage(d.store, 0, true, ColorMode::Rgb, d.sample_kind));
    const std::string group_blends = "group blend modes were left out";
    const std::string blended_base = "clipping over a blended layer was drawn unblended";
    const struct {
        const char* name;
        std::vector<PsdLayer> layers;
        std::vector<std::string> warnings;
        // Layers in the resulting composition. A group is not counted itself, only the layers in
        // it that draw something.
        std::size_t converted;
    } cases[] = {
        {"multiply in a pass-through group", {group("G", {blended(model::BlendMode::Multiply)})}, {}, 1},
        {"multiply in a normal group",
         {group("G", {blended(model::BlendMode::Multiply)}, true, model::BlendMode::Normal)},
         {group_blends},
         1},
        {"multiply in a clipped group", {blended(model::BlendMode::Normal), clipped_group}, {group_blends}, 2},
        {"multiply in a pass-through group inside a normal group",
         {group("N", {group("P", {blended(model::BlendMode::Multiply)})}, true, model::BlendMode::Normal)},
         {group_blends},
         1},
        {"screen in a pass-through clipping base",
         {group("G", {blended(model::BlendMode::Screen)}), clipped},
         {group_blends},
         2},
        {"an empty multiply layer in a normal group",
         {group("G", {empty_multiply}, true, model::BlendMode::Normal)},
         {},
         0},
        {"clipped over a multiply layer", {blended(model::BlendMode::Multiply), clipped}, {blended_base}, 2},
        {"clipped over a normal layer", {blended(model::BlendMode::Normal), clipped}, {}, 2},
    };
    // Only d.layers changes from case to case; the pictures of all the cases were built on the one
    // document and its tile store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.layers = c.layers;
        const ImportedProject p = imported(psd_project(d, "blends"));
        // Compares the whole list, so an extra or repeated note fails as well as a missing one.
        EXPECT_EQ(p.warnings, c.warnings);
        EXPECT_EQ(the_comp(p).layers.size(), c.converted);
    }
}

// Fading a group as one picture differs from fading its layers one by one where they overlap: two
// opaque layers at 0.5 each cover 1 - 0.5 * 0.5 = 0.75 of what lies below, the faded group only
// 0.5. The note is due only where this can show, with at least two drawn layers and an opacity
// that is neither 0 nor 1. A pass-through group is not one picture, so it gets no note.
TEST(PsdProject, FadingAGroupOrClippingRunAsOnePictureIsNamed) {
    PsdDocument d = document(32, 32);
    const auto square = [&](std::string name) {
        return pixel_layer(std::move(name), filled(d, {0, 0, 8, 8}, {1, 1, 1, 1}));
    };
    const auto faded = [](PsdLayer layer, float opacity) {
        layer.opacity = opacity;
        return layer;
    };
    PsdLayer clipped = square("Clipped");
    clipped.clipping = true;
    // No tiles are written to this image, so it draws nothing, and a group of A and this layer
    // counts as having one drawn layer.
    const PsdLayer empty = pixel_layer("Empty", TiledImage(d.store, 0, true, ColorMode::Rgb, d.sample_kind));
    const auto normal = [&](std::vector<PsdLayer> children) {
        return group("G", std::move(children), true, model::BlendMode::Normal);
    };
    const std::vector<std::string> named = {"group and clipping opacity was applied to each layer"};
    const struct {
        const char* name;
        std::vector<PsdLayer> layers;
        std::vector<std::string> warnings;
    } cases[] = {
        {"clipped over a half-opaque base", {faded(square("Base"), 0.5f), clipped}, named},
        {"clipped over an opaque base", {square("Base"), clipped}, {}},
        {"half-opaque base alone", {faded(square("Base"), 0.5f)}, {}},
        {"two layers in a half-opaque normal group", {faded(normal({square("A"), square("B")}), 0.5f)}, named},
        {"one drawn layer in a half-opaque normal group", {faded(normal({square("A"), empty}), 0.5f)}, {}},
        {"two layers in a hidden-by-opacity normal group", {faded(normal({square("A"), square("B")}), 0)}, {}},
        {"two layers in a half-opaque pass-through group", {faded(group("P", {square("A"), square("B")}), 0.5f)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.layers = c.layers;
        EXPECT_EQ(imported(psd_project(d, "faded")).warnings, c.warnings);
    }
}

// Stacks 66 adjustments on one background, two more than are kept, so the composition ends up with
// 1 + 64 = 65 layers. kKept has to match the importer's own limit, which the warning text also
// spells out.
TEST(PsdProject, OnlyTheFirstAdjustmentsAreBaked) {
    PsdDocument d = document(8, 8);
    d.layers = {pixel_layer("Background", filled(d, {0, 0, 8, 8}, {0.2f, 0.4f, 0.6f, 1}))};
    constexpr std::size_t kKept = 64;
    for (std::size_t i = 0; i < kKept + 2; ++i) {
        d.layers.push_back(PsdLayer{content::Adjustment{raster_core::adjust::Invert{}}});
    }
    const ImportedProject p = imported(psd_project(d, "many"));
    EXPECT_THAT(p.warnings, ElementsAre("adjustment layers beyond the first 64 were left out"));
    EXPECT_EQ(the_comp(p).layers.size(), 1 + kKept);
    // The last one kept inverts 64 times over the background.
    const auto last = rgba_at(decoded(p.project.assets.back()), 0, 0);
    const auto background = rgba_at(decoded(p.project.assets.front()), 0, 0);
    // Each Invert is baked over the result of those below it, so an even number of them restores
    // the colour: red goes from 0.2 to 0.8 and back. One more or one fewer would leave it
    // inverted.
    EXPECT_EQ(last, background);
}

// Neither kind of layer brings pixels of its own. The fill's colour is painted into a picture and
// cut by the vector mask, which ends at x 32, and the adjustment is baked from the layers below
// it. Opacity and blend mode stay settings of the layer and are not worked into the picture.
TEST(PsdProject, FillAndAdjustmentLayersBecomePictures) {
    PsdDocument d = document(64, 64);
    PsdLayer fill{raster_core::PsdFill{raster_core::SolidFill{{1, 0, 0}}}};
    fill.name = "Fill";
    fill.fill_opacity = 0.5f;
    fill.vector_mask = rectangle_mask({0, 0, 32, 64});
    PsdLayer invert{raster_core::Adjustment{raster_core::adjust::Invert{}}};
    invert.name = "Invert";
    invert.opacity = 0.5f;
    invert.blend = model::BlendMode::Screen;
    d.layers = {pixel_layer("Black", filled(d, {0, 0, 64, 64}, {0, 0, 0, 1})), fill, invert};

    const ImportedProject p = imported(psd_project(d, "fills"));
    EXPECT_TRUE(p.warnings.empty());
    const model::Composition& comp = the_comp(p);
    ASSERT_THAT(layer_names(comp), ElementsAre("Black", "Fill", "Invert"));
    ASSERT_EQ(p.project.assets.size(), 3u);
    const double opacity[] = {1, 0.5, 0.5};
    const model::BlendMode blend[] = {model::BlendMode::Normal, model::BlendMode::Normal, model::BlendMode::Screen};
    // Ids count from 1 in step with the list, and each layer points at the asset with its own
    // number. The positions are all zero because each picture starts at the document's first tile.
    for (std::uint64_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(comp.layers[i].name);
        EXPECT_EQ(comp.layers[i].id, i + 1);
        EXPECT_EQ(comp.layers[i].content, model::Content{model::content::Image{i + 1}});
        EXPECT_EQ(p.project.assets[i].id, i + 1);
        EXPECT_EQ(p.project.assets[i].name, comp.layers[i].name);
        EXPECT_EQ(p.project.assets[i].width, 256u);
        EXPECT_EQ(comp.layers[i].transform.position.value, (animation::Animated<model::Vec3>{model::Vec3{0, 0, 0}}));
        EXPECT_NEAR(opacity_of(comp.layers[i]), opacity[i], 1e-6);
        EXPECT_EQ(comp.layers[i].blend, blend[i]);
    }
    const pictures::DecodedPicture fill_png = decoded(p.project.assets[1]);
    // The first point is inside the 32-pixel mask, the second beside it. The red is fully opaque
    // here because the fill opacity of 0.5 is on the transform, as checked in the loop above.
    EXPECT_EQ(rgba_at(fill_png, 10, 10), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(rgba_at(fill_png, 40, 10)[3], 0);
    // Beside the fill the layers below are black.
    EXPECT_EQ(rgba_at(decoded(p.project.assets[2]), 40, 10), (std::vector<std::uint8_t>{255, 255, 255, 255}));
}

// Compares the import with psd::bake_adjustment_layer called directly on the same document, not
// with fixed colours. The stack gives the bakes varied input from below: a blend mode, clipping,
// partly clear pixels, a mask and a group.
TEST(PsdProject, AdjustmentsAreBakedOverTheLayersBelowThem) {
    PsdDocument d = document(300, 40);
    const auto adjustment = [](std::string name, raster_core::Adjustment a) {
        PsdLayer layer{content::Adjustment{a}};
        layer.name = std::move(name);
        return layer;
    };
    PsdLayer half = pixel_layer("Half", filled(d, {100, 0, 200, 40}, {0.9f, 0.2f, 0.1f, 0.5f}));
    half.blend = model::BlendMode::Multiply;
    // This layer clips to Patch, whose 0.7 is the alpha of its pixels and not a layer opacity, so
    // no note about clipping opacity is due and the warnings stay empty.
    PsdLayer over_patch = pixel_layer("Over patch", filled(d, {30, 0, 180, 40}, {0.1f, 0.3f, 1, 1}));
    over_patch.clipping = true;
    PsdLayer invert = adjustment("Invert", raster_core::adjust::Invert{});
    // The mask's right edge at 150 runs through Half, which covers 100 to 200, so the edge falls
    // where the layers below are blended.
    invert.mask = user_mask(d, {0, 0, 150, 40});
    // The background reaches beyond the canvas, where the borders the adjustments read lie.
    d.layers = {pixel_layer("Background", painted(d, {-200, 0, 500, 40},
                                                  [](int x, int y) {
                                                      const float v = x < 0 ? 0.0f : float(x) / 299;
                                                      return std::vector<float>{v, float(y) / 39, 0.3f, 1};
                                                  })),
                adjustment("Lift", raster_core::adjust::ShadowsHighlights{50, 30}),
                half,
                pixel_layer("Patch", filled(d, {20, 5, 60, 35}, {1, 0.5f, 0, 0.7f})),
                over_patch,
                invert,
                group("Dots", {pixel_layer("Dot", filled(d, {250, 10, 260, 20}, {1, 1, 1, 1})),
                               pixel_layer("Ring", filled(d, {2, 2, 30, 30}, {0, 1, 0, 0.5f}))}),
                adjustment("Deepen", raster_core::adjust::ShadowsHighlights{20, 60})};

    const ImportedProject p = imported(psd_project(d, "adjusted"));
    EXPECT_TRUE(p.warnings.empty());
    ASSERT_THAT(layer_names(the_comp(p)),
                ElementsAre("Background", "Lift", "Half", "Patch", "Over patch", "Invert", "Dot", "Ring", "Deepen"));
    // The index counts d.layers, where the Dots group is one entry; the asset counts imported
    // pictures, where the group gives two. Deepen is therefore entry 7 but asset 8, while the two
    // bakes before the group have equal numbers.
    const struct { std::size_t index, asset; } bakes[] = {{1, 1}, {5, 5}, {7, 8}};
    for (const auto& bake : bakes) {
        SCOPED_TRACE(d.layers[bake.index].name);
        const auto baked = psd::bake_adjustment_layer(d, bake.index, d.layers[bake.index]);
        ASSERT_TRUE(baked);
        // These are the bounds of the baked tiles, not of the canvas. The PNG has to cover the
        // same area, or the byte comparison below would set different pixels side by side.
        const PixelRect bounds = raster_core::tile_bounds(*baked);
        const auto straight = raster_core::read_region(*baked, bounds);
        ASSERT_TRUE(straight);
        const auto linear = model::scene::samples_to_float_image(*straight, false);
        ASSERT_TRUE(linear);
        const pictures::DecodedPicture png = decoded(p.project.assets[bake.asset]);
        EXPECT_EQ(png.width, bounds.width());
        EXPECT_TRUE(std::get<std::vector<std::uint8_t>>(png.samples.samples) == model::scene::frame_to_rgba8(*linear));
    }
}

// A left-out layer must not use up an id: otherwise the second Twin would not get 2, and layer and
// asset numbers would drift apart. The Twins have the same name and pixels and still get an asset
// each.
TEST(PsdProject, LeftOutLayersLeaveNoGapsAndNameWhatWasLost) {
    PsdDocument d = document(64, 64);
    PsdLayer empty = pixel_layer("Empty", TiledImage(d.store, 0, true, ColorMode::Rgb, d.sample_kind));
    PsdLayer nested_adjustment{raster_core::Adjustment{raster_core::adjust::Invert{}}};
    PsdLayer clipped_adjustment{raster_core::Adjustment{raster_core::adjust::Invert{}}};
    clipped_adjustment.clipping = true;
    PsdLayer wide = pixel_layer("Wide", filled(d, {0, 0, 4, 4}, {1, 1, 1, 1}));
    // One pixel at x 16384 adds a tile that ends at 16640. The layer's tiles then span more than
    // the 16384 limit, without the space between them having to be filled.
    EXPECT_TRUE(raster_core::write_region(std::get<content::Pixels>(wide.content).picture, 16384, 0,
                                          pictures::new_float_image(1, 1, 4, 1)));
    const PsdLayer twin = pixel_layer("Twin", filled(d, {0, 0, 4, 4}, {0, 1, 0, 1}));
    // The second Twin follows two entries that give no layer. The two adjustments, one nested and
    // one clipped, share a single note.
    d.layers = {twin, empty, group("Multiplied", {nested_adjustment}, true, model::BlendMode::Multiply),
                twin, wide,  clipped_adjustment};

    const ImportedProject p = imported(psd_project(d, "gaps"));
    // The multiply group draws nothing that is kept, so its blend is not named.
    EXPECT_THAT(p.warnings, ElementsAre("adjustment layers inside groups or clipped were left out",
                                        "layers wider or taller than 16384 pixels were left out"));
    ASSERT_EQ(p.project.assets.size(), 2u);
    const model::Composition& comp = the_comp(p);
    ASSERT_EQ(comp.layers.size(), 2u);
    for (std::uint64_t i = 0; i < 2; ++i) {
        EXPECT_EQ(p.project.assets[i].id, i + 1);
        EXPECT_EQ(p.project.assets[i].name, "Twin");
        EXPECT_EQ(comp.layers[i].id, i + 1);
        EXPECT_EQ(comp.layers[i].name, "Twin");
        EXPECT_EQ(comp.layers[i].content, model::Content{model::content::Image{i + 1}});
    }
}

// Each document holds three layers that cannot be carried over, the solid fill among them, and one
// note covers them all. The import still succeeds and gives a composition without layers.
TEST(PsdProject, CmykAndLabLayersAreNamedOnceAndLeftOut) {
    for (const ColorMode model : {ColorMode::Cmyk, ColorMode::Lab}) {
        PsdDocument d = document(32, 32, model);
        // One value for each colour channel and one for alpha: five for CMYK, four for Lab.
        const std::vector<float> pixel(raster_core::color_channels(model) + 1, 1.0f);
        PsdLayer fill{raster_core::PsdFill{raster_core::SolidFill{{0, 0, 0, 0}}}};
        d.layers = {pixel_layer("A", filled(d, {0, 0, 8, 8}, pixel)), fill,
                    pixel_layer("B", filled(d, {0, 0, 8, 8}, pixel))};
        const ImportedProject p = imported(psd_project(d, "print"));
        EXPECT_THAT(p.warnings, ElementsAre("CMYK and Lab layers were left out"));
        EXPECT_TRUE(p.project.assets.empty());
        EXPECT_TRUE(the_comp(p).layers.empty());
    }
    // Leaving out a layer that draws nothing loses nothing, so its colour mode calls for no note.
    PsdDocument empty = document(32, 32, ColorMode::Cmyk);
    empty.layers = {pixel_layer("Empty", TiledImage(empty.store, 0, true, ColorMode::Cmyk, empty.sample_kind))};
    EXPECT_TRUE(imported(psd_project(empty, "empty")).warnings.empty());
}

TEST(PsdProject, GreyLayersImportAsGrey) {
    PsdDocument d = document(16, 16, ColorMode::Gray);
    // A grey pixel has two values, the grey and its alpha.
    d.layers = {pixel_layer("Grey", filled(d, {0, 0, 16, 16}, {0.5f, 1}))};
    const ImportedProject p = imported(psd_project(d, "grey"));
    ASSERT_EQ(p.project.assets.size(), 1u);
    const std::vector<std::uint8_t> px = rgba_at(decoded(p.project.assets[0]), 3, 3);
    // Repeating the first byte checks that red, green and blue are equal whatever the grey is. The
    // grey itself is 0.5 * 255 = 127.5, so the next check lets rounding go either way.
    EXPECT_EQ(px, (std::vector<std::uint8_t>{px[0], px[0], px[0], 255}));
    EXPECT_NEAR(px[0], 128, 1);
}

// The document has no layers, so its size alone has to fail the import. Only the start of the text
// is compared, which leaves the wording after it open.
TEST(PsdProject, ABrokenProjectLimitFailsTheImport) {
    const ImportResult result = psd_project(document(20000, 10), "huge");
    ASSERT_TRUE(std::holds_alternative<ImportFailure>(result));
    EXPECT_THAT(std::get<ImportFailure>(result).text, ::testing::StartsWith("the project is too large: "));
}

}  // namespace
