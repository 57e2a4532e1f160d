// The property table of a layer.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "eval_fixtures.hpp"
#include "model/effect.hpp"

namespace document {
namespace {

using animation::Kind;
using render::testing::layer_of;
using render::testing::solid_layer;

using PathDims = std::vector<std::pair<std::string, unsigned>>;

// Keeps only path and dimension count, in the order the list gives them. The tables below are
// compared as whole vectors, so a row that is extra, absent or out of place fails as surely as a
// wrong count.
PathDims path_dims(const model::Layer& layer) {
    PathDims out;
    for (const PropertyRow& row : list_layer_properties(layer)) out.emplace_back(row.path, row.dims);
    return out;
}

// Works on its own copy, so the caller's layer stays flat and the call can be nested with
// remapped(), as full_layers() does.
model::Layer three_d(model::Layer layer) {
    layer.three_d = true;
    return layer;
}

// Setting the optional is enough to bring in the "/time_remap" row; its value of 0 is not looked
// at by the row tests.
model::Layer remapped(model::Layer layer) {
    layer.time_remap = model::Prop<double>{0.0, {}};
    return layer;
}

// Compares complete row lists, which pins down what changes between kinds. Turning a solid 3D
// widens anchor, position and scale from 2 to 3, puts rotation_x and rotation_y ahead of rotation,
// and adds orientation after it. A camera has the x and y rotations even without the 3D flag, but
// no anchor, scale or opacity. Sound has no transform rows, and a null has the transform rows but
// nothing under "/content".
TEST(PropertyRows, TheLayersOwnRowsFollowItsKindAndDimensions) {
    // Left at its defaults, so zoom is the one content row expected; the settings that add more
    // camera rows have their own test below.
    model::Camera camera;
    model::Light flat;
    // An ambient light is expected to list colour and intensity alone, without a target or cone
    // rows.
    flat.kind = model::LightKind::Ambient;
    const struct {
        const char* name;
        model::Layer layer;
        PathDims rows;
    } cases[] = {
        {"2D solid",
         solid_layer(1),
         {{"/transform/anchor", 2},
          {"/transform/position", 2},
          {"/transform/scale", 2},
          {"/transform/rotation", 1},
          {"/transform/opacity", 1},
          {"/content/color", 4}}},
        {"3D solid",
         three_d(solid_layer(1)),
         {{"/transform/anchor", 3},
          {"/transform/position", 3},
          {"/transform/scale", 3},
          {"/transform/rotation_x", 1},
          {"/transform/rotation_y", 1},
          {"/transform/rotation", 1},
          {"/transform/orientation", 3},
          {"/transform/opacity", 1},
          {"/content/color", 4}}},
        {"camera",
         layer_of(1, camera),
         {{"/transform/position", 2},
          {"/transform/rotation_x", 1},
          {"/transform/rotation_y", 1},
          {"/transform/rotation", 1},
          {"/content/zoom", 1}}},
        {"flat light",
         layer_of(1, flat),
         {{"/transform/position", 2}, {"/transform/rotation", 1}, {"/content/color", 4}, {"/content/intensity", 1}}},
        {"remapped sound", remapped(layer_of(1, model::content::Audio{})), {{"/time_remap", 1}, {"/content/level", 1}}},
        {"null",
         layer_of(1, model::content::Null{}),
         {{"/transform/anchor", 2},
          {"/transform/position", 2},
          {"/transform/scale", 2},
          {"/transform/rotation", 1},
          {"/transform/opacity", 1}}},
    };
    // The case name goes into the failure message, since two printed vectors of paths would not
    // say which layer they came from.
    for (const auto& c : cases) EXPECT_EQ(path_dims(c.layer), c.rows) << c.name;
}

// Each case asks about one path in one layer, so a setting is tested apart from the rest of the
// list. Where a row is expected to be absent, the unit and dims in its case are never compared.
TEST(PropertyRows, OptionalRowsFollowTheContentsSettings) {
    model::Camera plain_camera;
    model::Camera full_camera;
    // The two switches act separately: two_node brings the point of interest, depth_of_field the
    // focus distance and aperture. The plain camera shows that the first two of these rows are
    // absent by default.
    full_camera.two_node = true;
    full_camera.depth_of_field = true;
    model::Light spot;
    spot.kind = model::LightKind::Spot;
    model::Light parallel;
    // A parallel light has a point of interest but no cone, while a spot has both, so the target
    // and the cone cannot hang on the same condition.
    parallel.kind = model::LightKind::Parallel;
    model::TextLayer plain_text;
    // Copied before the stroke and path are set, which leaves plain_text without either for the
    // cases that expect no such rows.
    model::TextLayer outlined = plain_text;
    outlined.stroke = model::TextStroke{};
    outlined.path = model::TextOnPath{};
    const struct {
        const char* name;
        model::Layer layer;
        const char* path;
        bool present;
        ValueUnit unit;
        unsigned dims;
    } cases[] = {
        {"camera", layer_of(1, plain_camera), "/content/point_of_interest", false, ValueUnit::Px, 3},
        {"camera", layer_of(1, plain_camera), "/content/focus_distance", false, ValueUnit::Px, 1},
        {"two-node camera", layer_of(1, full_camera), "/content/point_of_interest", true, ValueUnit::Px, 3},
        {"camera with depth", layer_of(1, full_camera), "/content/focus_distance", true, ValueUnit::Px, 1},
        {"camera with depth", layer_of(1, full_camera), "/content/aperture", true, ValueUnit::Px, 1},
        {"spot", layer_of(1, spot), "/content/point_of_interest", true, ValueUnit::Px, 3},
        {"spot", layer_of(1, spot), "/content/cone_angle", true, ValueUnit::Degrees, 1},
        {"spot", layer_of(1, spot), "/content/cone_feather", true, ValueUnit::Percent, 1},
        {"parallel", layer_of(1, parallel), "/content/point_of_interest", true, ValueUnit::Px, 3},
        {"parallel", layer_of(1, parallel), "/content/cone_angle", false, ValueUnit::Degrees, 1},
        {"text", layer_of(1, plain_text), "/content/path/offset", false, ValueUnit::Px, 1},
        {"text", layer_of(1, plain_text), "/content/stroke/width", false, ValueUnit::Px, 1},
        {"text on a path", layer_of(1, outlined), "/content/path/offset", true, ValueUnit::Px, 1},
        {"outlined text", layer_of(1, outlined), "/content/stroke/color", true, ValueUnit::Plain, 4},
        {"outlined text", layer_of(1, outlined), "/content/stroke/width", true, ValueUnit::Px, 1},
    };
    for (const auto& c : cases) {
        const std::vector<PropertyRow> rows = list_layer_properties(c.layer);
        // Comparing r.path with c.path compares text, not pointers, because one side is a string.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const PropertyRow& r) { return r.path == c.path; });
        // Must be an ASSERT: if a row expected to be present were not found, going on would
        // dereference the end iterator below.
        ASSERT_EQ(row != rows.end(), c.present) << c.name << " " << c.path;
        // For an absent row the iterator is the end of the list, so there is nothing to read the
        // unit or dims from.
        if (!c.present) continue;
        EXPECT_EQ(row->unit, c.unit) << c.name << " " << c.path;
        EXPECT_EQ(row->dims, c.dims) << c.name << " " << c.path;
    }
}

// A layer of every optional row: each row must name a value its kind reads.
std::vector<model::Layer> full_layers() {
    model::Camera camera;
    camera.two_node = true;
    camera.depth_of_field = true;
    model::Light spot;
    spot.kind = model::LightKind::Spot;

    model::TextLayer text;
    text.stroke = model::TextStroke{};
    text.path = model::TextOnPath{};
    // Every optional set here gives the animator a row of its own, such as
    // "/content/animators/0/blur". The second animator below leaves them unset and so has no
    // position row.
    model::Animator full;
    full.position = model::Vec2{0, 0};
    full.scale = model::Vec2{1, 1};
    full.rotation = model::Angle{0};
    full.opacity = 1.0;
    full.fill = model::Color{1, 1, 1, 1};
    full.tracking = 0.0;
    full.blur = 0.0;
    text.animators = {full, model::Animator{}};
    // The name becomes the group of this animator's rows. The first one is left unnamed and is
    // grouped by its place instead, as "Animator 1".
    text.animators[1].name = "Wave";

    model::Gradient gradient;
    // More stops than the table lists: "stops/7/color" is a row while "stops/8/color" is not, so
    // ten stops show the list ending at eight.
    gradient.stops.resize(10);
    model::Group group;
    // A group inside the shape gives nested paths: "/content/items/0/items/1/size" is the size of
    // this ellipse.
    group.items = {{model::shape::Rect{}}, {model::shape::Ellipse{}}};
    model::shape::Star polygon;
    // A polygon uses the same type as a star but has no inner radius row, so both are put in the
    // shape side by side.
    polygon.polygon = true;
    model::content::Shape shape;
    // The order is part of the tests, which address items by index: 0 is the group, 1 the star, 2
    // the polygon and 4 the gradient fill. Add new items at the end, or change those paths too.
    shape.items = {{group},
                   {model::shape::Star{}},
                   {polygon},
                   {model::shape::Path{}},
                   {model::FillItem{gradient}},
                   {model::StrokeItem{}},
                   {model::shape::Trim{}},
                   {model::Repeater{}},
                   {model::shape::Offset{}},
                   {model::shape::Wiggle{}},
                   {model::shape::RoundCorners{}}};

    // 3D and remapped together, so the rows of both settings are read back from a single layer.
    model::Layer masked = three_d(remapped(solid_layer(1)));
    // Two masks let a path with index 1 be checked against its group name, "Mask 2": paths count
    // from 0, names from 1.
    masked.masks.resize(2);
    masked.effects = {{true, model::Effect{model::effects::Blur{}}}};
    // ItemRowsCarryTheirGroupSectionAndFlags picks layers 0, 3 and 4 from this list by position,
    // so the masked, text and shape layers must keep their places.
    return {masked,
            layer_of(2, camera),
            layer_of(3, spot),
            layer_of(4, text),
            layer_of(5, shape),
            remapped(layer_of(6, model::content::Audio{}))};
}

// Feeds each listed path and kind back into read_layer_property(), which ties the list to the
// reader: a row added to one with a path or kind the other does not accept fails here. Rows for
// new optional settings are covered once full_layers() turns them on.
TEST(PropertyRows, EveryRowNamesAValueOfItsKind) {
    for (const model::Layer& layer : full_layers()) {
        for (const PropertyRow& row : list_layer_properties(layer))
            EXPECT_TRUE(read_layer_property(layer, row.path, row.kind)) << layer.id << " " << row.path;
    }
}

// Gives a pointer into the caller's vector, or null when no row has the path. The pointer is good
// only while that vector lives and is not changed, so callers keep the list in a named variable
// rather than passing a temporary.
const PropertyRow* row_at(const std::vector<PropertyRow>& rows, std::string_view path) {
    for (const PropertyRow& row : rows)
        if (row.path == path) return &row;
    return nullptr;
}

// Checks what a row tells the user about its place: label, group and section. In these cases prop
// is true for the transform and time rows and false for the content, mask and effect rows.
TEST(PropertyRows, ItemRowsCarryTheirGroupSectionAndFlags) {
    const std::vector<model::Layer> layers = full_layers();
    const auto masked = list_layer_properties(layers[0]);
    const auto text = list_layer_properties(layers[3]);
    const auto shape = list_layer_properties(layers[4]);
    const struct {
        // A reference, so the cases share the three lists above instead of copying them; those
        // lists have to outlive the table.
        const std::vector<PropertyRow>& rows;
        const char* path;
        const char* label;
        // No value means the row stands directly in its section, as the transform rows do;
        // otherwise it is the name of the mask, effect, animator or shape item.
        std::optional<std::string> group;
        PropertySection section;
        bool prop;
    } cases[] = {
        {masked, "/transform/position", "Position", std::nullopt, PropertySection::Transform, true},
        {masked, "/time_remap", "Source time", std::nullopt, PropertySection::Time, true},
        {masked, "/content/color", "Colour", std::nullopt, PropertySection::Source, false},
        {masked, "/masks/1/expansion", "Grow", "Mask 2", PropertySection::Masks, false},
        {masked, "/effects/0/radius", "Strength", "Blur", PropertySection::Effects, false},
        {text, "/content/animators/0/blur", "Blur", "Animator 1", PropertySection::Text, false},
        {text, "/content/animators/1/selector/amount", "Strength", "Wave", PropertySection::Text, false},
        {shape, "/content/items/0/items/1/size", "Size", "Ellipse", PropertySection::Shapes, false},
        {shape, "/content/items/4/paint/stops/7/color", "Next colour", "Fill", PropertySection::Shapes, false},
    };
    for (const auto& c : cases) {
        const PropertyRow* row = row_at(c.rows, c.path);
        // Ends the test on a null pointer, since the checks after it read through row.
        ASSERT_NE(row, nullptr) << c.path;
        EXPECT_EQ(row->label, c.label) << c.path;
        EXPECT_EQ(row->group, c.group) << c.path;
        EXPECT_EQ(row->section, c.section) << c.path;
        EXPECT_EQ(row->prop, c.prop) << c.path;
    }
    // An effect the catalogue does not list has no rows; the next keeps its index.
    model::Layer graded = solid_layer(1);
    // The unlisted effect comes first on purpose: if rows were numbered by listed effects, the
    // blur would appear at index 0, and its path would then address the wrong effect.
    graded.effects = {{true, model::Effect{model::effects::Lut{}}}, {true, model::Effect{model::effects::Blur{}}}};
    const auto effects = list_layer_properties(graded);
    EXPECT_EQ(row_at(effects, "/effects/0/amount"), nullptr);
    EXPECT_NE(row_at(effects, "/effects/1/radius"), nullptr);
    // Item 1 is the star and item 2 the polygon, so the same row is present for one and absent for
    // the other.
    EXPECT_NE(row_at(shape, "/content/items/1/inner_radius"), nullptr);
    EXPECT_EQ(row_at(shape, "/content/items/2/inner_radius"), nullptr);
    EXPECT_EQ(row_at(shape, "/content/items/4/paint/stops/8/color"), nullptr);
    // The second animator has a selector row but left its position unset, so no position row may
    // be offered for it.
    EXPECT_EQ(row_at(text, "/content/animators/1/position"), nullptr);
}

}  // namespace
}  // namespace document
