/*
 * Pins down what the template builder produces for each of six template kinds. Tables state the
 * expected composition, the layer marks and selected pieces of the written JSON, and the tests
 * build a project, save it where needed and compare. Further tests look inside the model for the
 * parts that depend on each other, such as the lower third's bar and texts or the logo's
 * proportions. The last ones call the text layer and trim helpers directly. The expected numbers
 * are exact, so a deliberate change to a template has to be made in these tables too.
 */
#include "document/templates/build_template.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/templates/template_fields.hpp"
#include "document/templates/template_origin.hpp"
#include "expected_matchers.hpp"
#include "model/limits.hpp"
#include "model/new_layer.hpp"
#include "model/read/project_reader.hpp"
#include "model/ui_strings.hpp"
#include "model/write/project_write.hpp"
#include "platform/json.hpp"

namespace document {
namespace {

using platform::testing::Succeeded;
using Kind = model::ContentKind;

// The name is also spelled out inside the style strings of kWritten, so changing it here means
// changing it there.
constexpr std::string_view kFamily = "Helvetica Neue";
// The limit, repeat and save tests loop over this hand-kept list; a kind that is not added here
// goes unchecked by them.
constexpr TemplateKind kAll[] = {TemplateKind::VideoTitle, TemplateKind::Logo,  TemplateKind::LowerThird,
                                 TemplateKind::Social,     TemplateKind::Intro, TemplateKind::Lottie};

// Divides the colour channels and leaves alpha as given: 20 becomes 20 / 255, about 0.078. Colours
// are compared with ==, so expected values must come out as the very same doubles.
model::Color out_of_255(double r, double g, double b, double a = 1) { return {r / 255, g / 255, b / 255, a}; }

// The defaulted == lets whole vectors be compared at once, so a missing, extra or reordered layer
// fails the test.
struct Field {
    Kind content;
    std::string field;
    bool operator==(const Field&) const = default;
};

// The content kind and field mark of each layer, in list order.
std::vector<Field> fields_of(const model::Composition& comp) {
    std::vector<Field> out;
    for (const model::Layer& layer : comp.layers) {
        const auto it = layer.extra.entries.find(template_fields::kKey);
        // A mark counts when the entry exists and is a string; checking the iterator first keeps
        // the end iterator from being dereferenced.
        const bool text = it != layer.extra.entries.end() && it->second.is_string();
        // An unmarked layer still gets an entry, "(none)", so the result keeps one entry per layer
        // and later positions do not shift.
        out.push_back({model::content_kind(layer.content), text ? std::string(it->second.str()) : "(none)"});
    }
    return out;
}

// One row holds the facts that are fixed for a kind at composition level; details inside the
// layers are left to WrittenCase.
struct KindCase {
    TemplateKind kind;
    std::string name;
    std::uint32_t width, height;
    double duration;
    model::Color background;
    std::vector<Field> layers;
};

// Logo and Lottie share name, duration, background and layers, and differ in size: 1920 x 1080
// against 512 x 512. The lower third has a background with zero alpha, so it can lie over other
// footage.
const std::vector<KindCase> kKindCases = {
    {TemplateKind::VideoTitle,
     "Title animation",
     1920,
     1080,
     6,
     out_of_255(20, 18, 31),
     {{Kind::Solid, "background"}, {Kind::Shape, "accent"}, {Kind::Text, "title"}, {Kind::Text, "subtitle"}}},
    {TemplateKind::Logo,
     "Logo animation",
     1920,
     1080,
     4,
     out_of_255(16, 16, 20),
     {{Kind::Shape, "logo"}, {Kind::Text, "name"}}},
    {TemplateKind::LowerThird,
     "Lower third",
     1920,
     1080,
     6,
     model::Color{0, 0, 0, 0},
     {{Kind::Shape, "accent"}, {Kind::Text, "name"}, {Kind::Text, "role"}}},
    {TemplateKind::Social,
     "Social media post",
     1080,
     1350,
     6,
     out_of_255(42, 27, 77),
     {{Kind::Solid, "background"}, {Kind::Shape, "accent"}, {Kind::Text, "title"}}},
    {TemplateKind::Intro,
     "Text intro",
     1920,
     1080,
     5,
     out_of_255(11, 11, 14),
     {{Kind::Solid, "background"}, {Kind::Text, "title"}}},
    {TemplateKind::Lottie,
     "Logo animation",
     512,
     512,
     4,
     out_of_255(16, 16, 20),
     {{Kind::Shape, "logo"}, {Kind::Text, "name"}}},
};

TEST(BuildTemplate, MakesOneMainCompositionWithNumberedMarkedLayers) {
    for (const KindCase& c : kKindCases) {
        // The kind's number is added because two rows are both named "Logo animation"; the name
        // alone would not tell which one failed.
        SCOPED_TRACE(c.name + " " + std::to_string(int(c.kind)));
        const model::Project p = build_template(c.kind, kFamily);
        // This has to stop the test on failure, since comps[0] is read just below.
        ASSERT_EQ(p.comps.size(), 1u);
        EXPECT_TRUE(p.assets.empty());
        const model::Composition& comp = p.comps[0];
        EXPECT_EQ(p.main, comp.id);
        EXPECT_EQ(comp.name, c.name);
        EXPECT_EQ(comp.width, c.width);
        EXPECT_EQ(comp.height, c.height);
        EXPECT_EQ(comp.rate, (model::Rate{30, 1}));
        EXPECT_EQ(comp.duration, c.duration);
        EXPECT_EQ(comp.background, c.background);
        EXPECT_EQ(fields_of(comp), c.layers);
        for (std::size_t i = 0; i < comp.layers.size(); ++i) {
            // Layer ids count from 1 in list order: the layer at index 0 has id 1. The lower
            // third's mattes refer to such an id.
            EXPECT_EQ(comp.layers[i].id, i + 1);
            // get_if gives null for solids and shapes, so the family is checked on text layers and
            // the others pass through.
            if (const auto* text = std::get_if<model::TextLayer>(&comp.layers[i].content)) {
                EXPECT_EQ(text->style.family, kFamily);
            }
        }
    }
}

// Runs the project limit check on the builder's direct output, so a template that grows past a
// limit fails here and not when a user saves or opens it.
TEST(BuildTemplate, EveryTemplatePassesTheProjectLimits) {
    for (const TemplateKind kind : kAll) {
        SCOPED_TRACE(int(kind));
        EXPECT_THAT(model::check_project_limits(build_template(kind, kFamily)), Succeeded());
    }
}

// The result may depend on the arguments alone. State kept between calls, such as a counter that
// runs on, would make the second project differ from the first.
TEST(BuildTemplate, BuildingTwiceGivesEqualProjects) {
    for (const TemplateKind kind : kAll) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(build_template(kind, kFamily), build_template(kind, kFamily));
    }
}

// The marks live in a layer's extra entries, not in a typed member, so this shows that both the
// writer and the reader carry them through.
TEST(BuildTemplate, SavedAndOpenedAgainKeepsTheFieldMarks) {
    for (const TemplateKind kind : kAll) {
        SCOPED_TRACE(int(kind));
        const model::Project built = build_template(kind, kFamily);
        auto written = model::write::project_to_value(model::LoadedProject{.project = built});
        ASSERT_THAT(written, Succeeded());
        // The written parts are handed over in memory, without a file: manifest and document go in
        // directly, and the chunks are filled in next.
        model::UnpackedProject source{written->manifest, written->document, {}};
        // The writer's chunk entries hold more than the reader's map takes, so just the bytes are
        // copied over, under the same key.
        for (const auto& entry : written->chunks) source.chunks[entry.first] = entry.second.bytes;
        auto read = model::read_project_container(source);
        ASSERT_THAT(read, Succeeded());
        ASSERT_EQ(read->project.comps.size(), 1u);
        // The comparison is with the marks of the built project, not with a table;
        // MakesOneMainComposition checks those against the expected list.
        EXPECT_EQ(fields_of(read->project.comps[0]), fields_of(built.comps[0]));
    }
}

namespace json = platform::json;

// The value at a JSON Pointer whose tokens hold no escapes; null when it names none.
const json::Value* at_pointer(const json::Value& root, std::string_view pointer) {
    // Walks one token per round. For "/items/0" the first round steps into "items" and leaves
    // "/0", the second takes element 0 and leaves nothing. An empty pointer returns the root
    // itself.
    const json::Value* at = &root;
    while (!pointer.empty() && at) {
        // Drops the leading slash without looking at it, so a pointer must be empty or start with
        // "/".
        pointer.remove_prefix(1);
        // On the last token find returns npos, and substr then takes all that remains.
        const std::string_view token = pointer.substr(0, pointer.find('/'));
        pointer.remove_prefix(token.size());
        if (at->is_array()) {
            // stoul throws when the token does not start with a number, so a step into an array
            // must be written as an index. An index past the end gives null.
            const std::size_t index = std::stoul(std::string(token));
            at = index < at->size() ? &at->items()[index] : nullptr;
        } else if (at->is_object()) {
            const auto ms = json::members(*at);
            const auto m = std::find_if(ms.begin(), ms.end(), [&](const json::Member& x) { return x.first == token; });
            at = m == ms.end() ? nullptr : &m->second;
        } else {
            // A number, string, boolean or null has no children, so a pointer that goes on below
            // one names nothing, and the loop ends.
            at = nullptr;
        }
    }
    return at;
}

// One row compares a single subtree, so a row can cover a whole style or just one name. The layer
// is an index into the list from 0, not a layer id.
struct WrittenCase {
    TemplateKind kind;
    std::size_t layer;
    std::string_view pointer;  // inside the layer's written form
    std::string_view json;  // compact, as written
};

// Keys as the presets and the key builders write them: bezier unless stated.
const WrittenCase kWritten[] = {
    // Title animation.
    {TemplateKind::VideoTitle, 0, "/name", R"("Solid colour")"},
    {TemplateKind::VideoTitle, 1, "/name", R"("Line")"},
    {TemplateKind::VideoTitle, 1, "/content/items/0/name", R"("Line")"},
    {TemplateKind::VideoTitle, 1, "/content/items/0/items/0",
     R"({"type":"rect","position":{"value":[960.0,600.0]},"size":{"value":[520.0,6.0]},"roundness":{"value":3.0}})"},
    {TemplateKind::VideoTitle, 1, "/content/items/0/items/1",
     R"({"type":"stroke","paint":{"type":"solid","color":{"value":{"r":1.0,"g":0.8196078431372549,"b":0.4,"a":1.0}}},)"
     R"("opacity":{"value":1.0},"width":{"value":6.0},"cap":"round","join":"round","miter_limit":4.0,)"
     R"("dash_offset":{"value":0.0}})"},
    {TemplateKind::VideoTitle, 1, "/content/items/0/items/2/end",
     R"({"v":1,"keys":[{"t":0.2,"v":0.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.2,"v":1.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::VideoTitle, 2, "/content/text", R"("Night Lights")"},
    {TemplateKind::VideoTitle, 2, "/name", R"("Night Lights")"},
    {TemplateKind::VideoTitle, 2, "/content/style",
     R"({"family":"Helvetica Neue","weight":800,"size":{"value":120.0},"tracking":{"value":0.0},"align":"center"})"},
    {TemplateKind::VideoTitle, 2, "/content/fill", R"({"value":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})"},
    {TemplateKind::VideoTitle, 2, "/transform/position", R"({"value":[960.0,520.0,0.0]})"},
    {TemplateKind::VideoTitle, 2, "/content/animators/0/selector/offset",
     R"({"v":1,"keys":[{"t":0.3,"v":-1.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.5,"v":1.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::VideoTitle, 3, "/content/text", R"("Summer festival, 4 to 6 July")"},
    {TemplateKind::VideoTitle, 3, "/content/style",
     R"({"family":"Helvetica Neue","weight":600,"size":{"value":40.0},"tracking":{"value":250.0},"align":"center",)"
     R"("all_caps":true})"},
    {TemplateKind::VideoTitle, 3, "/content/fill",
     R"({"value":{"r":1.0,"g":0.8901960784313725,"b":0.6392156862745098,"a":1.0}})"},
    {TemplateKind::VideoTitle, 3, "/transform/position", R"({"value":[960.0,690.0,0.0]})"},
    {TemplateKind::VideoTitle, 3, "/transform/opacity",
     R"({"v":1,"keys":[{"t":1.2,"v":0.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":2.0,"v":1.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    // Logo animation.
    {TemplateKind::Logo, 0, "/name", R"("Logo")"},
    {TemplateKind::Logo, 0, "/content/items/0/transform/rotation",
     R"({"v":1,"keys":[{"t":0.4,"v":-90.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.4,"v":0.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::Logo, 0, "/content/items/0/transform/scale",
     R"({"v":1,"keys":[{"t":0.4,"v":[0.0,0.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.2,"v":[1.0,1.0],"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::Logo, 0, "/content/items/0/items/1/paint",
     R"({"type":"solid","color":{"value":{"r":1.0,"g":0.8196078431372549,"b":0.4,"a":1.0}}})"},
    {TemplateKind::Logo, 0, "/content/items/1/items/1/paint",
     R"({"type":"solid","color":{"value":{"r":0.8784313725490196,"g":0.21176470588235294,"b":0.47843137254901963,)"
     R"("a":1.0}}})"},
    {TemplateKind::Logo, 1, "/content/text", R"("Your Brand")"},
    {TemplateKind::Logo, 1, "/content/animators/0/tracking",
     R"({"v":1,"keys":[{"t":1.0,"v":400.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":2.2,"v":0.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    // Lower third.
    {TemplateKind::LowerThird, 0, "/content/items/0/items/1/paint",
     R"({"type":"solid","color":{"value":{"r":0.8784313725490196,"g":0.21176470588235294,"b":0.47843137254901963,)"
     R"("a":1.0}}})"},
    {TemplateKind::LowerThird, 1, "/name", R"("Lena Marsh")"},
    {TemplateKind::LowerThird, 1, "/content/text", R"("Lena Marsh")"},
    {TemplateKind::LowerThird, 1, "/content/style",
     R"({"family":"Helvetica Neue","weight":700,"size":{"value":64.0},"tracking":{"value":0.0},"align":"left"})"},
    {TemplateKind::LowerThird, 1, "/content/fill", R"({"value":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})"},
    {TemplateKind::LowerThird, 1, "/transform/position",
     R"({"v":1,"keys":[{"t":0.4,"v":[-1012.0,850.0,0.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.0,"v":[140.0,850.0,0.0],"interp_in":"bezier","interp_out":"bezier"}],"spatial":true})"},
    {TemplateKind::LowerThird, 1, "/transform/opacity",
     R"({"v":1,"keys":[{"t":5.6,"v":1.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":6.0,"v":0.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::LowerThird, 2, "/content/text", R"("Designer")"},
    {TemplateKind::LowerThird, 2, "/content/style",
     R"({"family":"Helvetica Neue","weight":500,"size":{"value":36.0},"tracking":{"value":0.0},"align":"left"})"},
    {TemplateKind::LowerThird, 2, "/content/fill",
     R"({"value":{"r":1.0,"g":0.8901960784313725,"b":0.9333333333333333,"a":1.0}})"},
    {TemplateKind::LowerThird, 2, "/transform/position",
     R"({"v":1,"keys":[{"t":0.6,"v":[-1012.0,905.0,0.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.2,"v":[140.0,905.0,0.0],"interp_in":"bezier","interp_out":"bezier"}],"spatial":true})"},
    {TemplateKind::LowerThird, 2, "/transform/opacity",
     R"({"v":1,"keys":[{"t":5.6,"v":1.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":6.0,"v":0.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    // Social media post.
    {TemplateKind::Social, 1, "/name", R"("Circles")"},
    {TemplateKind::Social, 1, "/content/items/0/items/1/paint",
     R"({"type":"solid","color":{"value":{"r":1.0,"g":0.8196078431372549,"b":0.4,"a":1.0}}})"},
    {TemplateKind::Social, 1, "/content/items/0/items/2",
     R"({"type":"repeater","copies":{"value":4.0},"offset":{"value":0.0},"anchor":{"value":[0.0,0.0]},)"
     R"("position":{"value":[240.0,0.0]},"scale":{"value":[0.85,0.85]},"rotation":{"value":0.0},)"
     R"("start_opacity":{"value":1.0},"end_opacity":{"value":0.4}})"},
    {TemplateKind::Social, 1, "/transform/scale",
     R"({"v":1,"keys":[{"t":0.0,"v":[1.0,1.0,1.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":0.5,"v":[1.08,1.08,1.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.0,"v":[1.0,1.0,1.0],"interp_in":"bezier","interp_out":"bezier"}],)"
     R"("loop_out":{"mode":"cycle","keys":0}})"},
    {TemplateKind::Social, 2, "/content/text", R"("New in store")"},
    {TemplateKind::Social, 2, "/content/box_width", "900.0"},
    {TemplateKind::Social, 2, "/content/style",
     R"({"family":"Helvetica Neue","weight":800,"size":{"value":120.0},"tracking":{"value":0.0},"align":"center"})"},
    {TemplateKind::Social, 2, "/transform/position", R"({"value":[90.0,620.0,0.0]})"},
    {TemplateKind::Social, 2, "/transform/scale",
     R"({"v":1,"keys":[{"t":0.3,"v":[0.0,0.0,1.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":0.8599999999999999,"v":[1.12,1.12,1.0],"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.1,"v":[1.0,1.0,1.0],"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::Social, 2, "/transform/opacity", R"({"v":1,"keys":[{"t":0.3,"v":0.0},{"t":0.54,"v":1.0}]})"},
    // Text intro.
    {TemplateKind::Intro, 1, "/content/text", R"("MAKE IT MOVE")"},
    {TemplateKind::Intro, 1, "/content/style",
     R"({"family":"Helvetica Neue","weight":900,"size":{"value":140.0},"tracking":{"value":0.0},"align":"center"})"},
    {TemplateKind::Intro, 1, "/content/animators/0/selector/start",
     R"({"v":1,"keys":[{"t":0.2,"v":0.0,"interp_in":"bezier","interp_out":"bezier"},)"
     R"({"t":1.8,"v":1.0,"interp_in":"bezier","interp_out":"bezier"}]})"},
    {TemplateKind::Intro, 1, "/transform/scale",
     R"({"v":1,"keys":[{"t":0.0,"v":[1.0,1.0,1.0]},{"t":5.0,"v":[1.15,1.15,1.0]}]})"},
    {TemplateKind::Intro, 1, "/transform/position", R"({"value":[960.0,580.0,0.0]})"},
};

// Compares saved text, not model values, so the order of members and the spelling of numbers count
// too: 960.0 does not match 960. Values that are left out when written, or written in another
// form, show up here as well.
TEST(BuildTemplate, WritesTheStatedLayers) {
    for (const WrittenCase& c : kWritten) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + " layer " + std::to_string(c.layer) + " " + std::string(c.pointer));
        // The result must stay in a named variable: the pointers found below point into its
        // document.
        const auto written =
            model::write::project_to_value(model::LoadedProject{.project = build_template(c.kind, kFamily)});
        ASSERT_THAT(written, Succeeded());
        const json::Value* layers = at_pointer(written->document, "/project/comps/0/layers");
        // Null means the path to the layers is wrong. It stops the test before size() is called
        // through the pointer.
        ASSERT_NE(layers, nullptr);
        // Guards the index on the next line, in case a template has fewer layers than the row
        // expects.
        ASSERT_LT(c.layer, layers->size());
        const json::Value* value = at_pointer(layers->items()[c.layer], c.pointer);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(json::dump(*value), c.json);
    }
}

TEST(TemplateKind, ListsEachKindsIdNameSummaryAndTour) {
    struct Case {
        TemplateKind kind;
        std::string_view id, name, summary, tour;
    };
    const Case cases[] = {
        {TemplateKind::VideoTitle, "video-title", "Title animation", "Title, line and subtitle, 6 seconds",
         "kinema-video-title"},
        {TemplateKind::Logo, "logo", "Logo animation", "Ring, mark and name, 4 seconds", "kinema-logo"},
        {TemplateKind::LowerThird, "lower-third", "Lower third", "Name and job title, transparent",
         "kinema-lower-third"},
        {TemplateKind::Social, "social", "Social media post", "1080 x 1350, headline and shapes", "kinema-social"},
        {TemplateKind::Intro, "intro", "Text intro", "Words that build up, 5 seconds", "kinema-intro"},
        {TemplateKind::Lottie, "lottie", "Web logo", "512 x 512 shapes for Lottie", "kinema-lottie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TemplateInfo* info = template_info(c.kind);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->id, c.id);
        // The info holds keys for the name and summary, and the shown text comes from the string
        // table, so a wrong key or a changed string fails here.
        EXPECT_EQ(model::ui_strings().text(info->name), c.name);
        EXPECT_EQ(model::ui_strings().text(info->summary), c.summary);
        // The tour is reached in two steps, from the kind to its origin and from the origin to the
        // tour id, so both mappings are checked together.
        EXPECT_EQ(template_tour_id(template_origin_of(c.kind)), c.tour);
    }
    // The task list has an order of its own, with the logo first; it differs from the order of
    // kAll and of the cases above.
    EXPECT_EQ(kTaskListOrder, (std::array{TemplateKind::Logo, TemplateKind::LowerThird, TemplateKind::VideoTitle,
                                          TemplateKind::Social, TemplateKind::Intro, TemplateKind::Lottie}));
}

TEST(BuildTemplate, UnknownKindGivesAnEmptyProject) {
    // The cast makes a value that none of the named kinds in kAll covers. The builder must answer
    // with a default project, which has no composition, so a caller cannot count on comps[0] for
    // such a value.
    EXPECT_EQ(build_template(static_cast<TemplateKind>(6), kFamily), model::Project{});
}

TEST(BuildTemplate, LowerThirdTextsSlideInAndOutThroughTheGrowingBar) {
    const model::Project p = build_template(TemplateKind::LowerThird, kFamily);
    const model::Layer& bar = p.comps[0].layers[0];
    EXPECT_EQ(bar.name, "Bar");
    // Anchor and position are the same point, so scaling leaves (100, 860) where it is and the bar
    // grows to the right from there. If one moves without the other, the bar is shifted.
    EXPECT_EQ(bar.transform.anchor.value, model::AnimVec3(model::Vec3{100, 860, 0}));
    EXPECT_EQ(bar.transform.position.value, model::AnimVec3(model::Vec3{100, 860, 0}));
    // track() is null for a value without keys, so this stops the test before the keys are read.
    const auto* scale = bar.transform.scale.value.track();
    ASSERT_NE(scale, nullptr);
    std::vector<std::pair<double, double>> widths;
    for (const auto& key : scale->keys()) widths.emplace_back(key.time, key.value.x);
    // The bar opens from 0 to 0.6 s, stays at full width until 5.2 s and is closed at 5.8 s,
    // shortly before the 6 s composition ends.
    EXPECT_EQ(widths, (std::vector<std::pair<double, double>>{{0, 0}, {0.6, 1}, {5.2, 1}, {5.8, 0}}));

    // Layers 1 and 2 are the name and the role. Both need the same matte, alignment and keyed
    // properties, or one of them would show outside the bar.
    for (std::size_t i : {1u, 2u}) {
        const model::Layer& text = p.comps[0].layers[i];
        SCOPED_TRACE(text.name);
        // The alpha matte shows the text only where the bar has coverage. That hides the start of
        // the slide: the name comes from x = -1012 at 0.4 s and reaches 140 at 1.0 s. The matte
        // names the bar by id, so it depends on the numbering of the layers.
        EXPECT_EQ(text.matte, (model::Matte{bar.id, model::MatteMode::Alpha}));
        EXPECT_EQ(std::get<model::TextLayer>(text.content).style.align, model::TextAlign::Left);
        EXPECT_NE(text.transform.position.value.track(), nullptr);
        EXPECT_NE(text.transform.opacity.value.track(), nullptr);
    }
}

TEST(BuildTemplate, IntroTitleGrowsWordByWordAndGlows) {
    const model::Project p = build_template(TemplateKind::Intro, kFamily);
    // Layer 0 is the background, so the title is at index 1.
    const model::Layer& title = p.comps[0].layers[1];
    ASSERT_EQ(title.effects.size(), 1u);
    EXPECT_TRUE(title.effects[0].enabled);
    EXPECT_EQ(model::effect_kind_id(title.effects[0].effect), "glow");
    // Two animations work together: this track slowly scales the whole layer, from 1 to 1.15 over
    // 5 s, while the text animator brings in the words.
    EXPECT_NE(title.transform.scale.value.track(), nullptr);
    EXPECT_FALSE(std::get<model::TextLayer>(title.content).animators.empty());
}

struct LogoCase {
    TemplateKind kind;
    double ring, stroke, cx, cy, mark, text_size, text_y;
};

// The square and the wide frame are both needed: in the square one, width and height are equal, so
// it could not show which side the sizes follow.
TEST(BuildLogoTemplate, ScalesWithTheSmallerSide) {
    const LogoCase cases[] = {
        {TemplateKind::Lottie, 215.04, 15.36, 256, 225.28, 81.92, 46.08, 409.6},
        {TemplateKind::Logo, 453.6, 32.4, 960, 475.2, 172.8, 97.2, 864},
    };
    for (const LogoCase& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const model::Project p = build_template(c.kind, kFamily);
        const model::Layer& logo = p.comps[0].layers[0];
        const auto& groups = std::get<model::content::Shape>(logo.content).items;
        // The mark is the first group and the ring the second; both are indexed below, so the
        // count has to hold first.
        ASSERT_EQ(groups.size(), 2u);
        const auto& mark = std::get<model::Group>(groups[0].v);
        const auto& star = std::get<model::shape::Star>(mark.items.at(0).v);
        // A polygon with four points is a square standing on a corner or an edge, depending on its
        // rotation, so the star type serves here without inner points.
        EXPECT_TRUE(star.polygon);
        EXPECT_EQ(star.points, model::AnimNumber(4.0));
        // The table gives the full width of the mark and the shape stores a radius: 81.92 stands
        // for an outer radius of 40.96.
        EXPECT_DOUBLE_EQ(2 * *star.outer_radius.constant(), c.mark);
        // This compares with ==, without the small tolerance of EXPECT_DOUBLE_EQ, so the centre
        // must come out as exactly the double in the table.
        EXPECT_EQ(mark.transform.position, model::AnimVec2(model::Vec2{c.cx, c.cy}));
        ASSERT_NE(mark.transform.rotation.track(), nullptr);
        ASSERT_NE(mark.transform.scale.track(), nullptr);

        const auto& ring = std::get<model::Group>(groups[1].v);
        EXPECT_EQ(ring.name, "Ring");
        // The ring shares the mark's centre; both positions must change together to keep the logo
        // concentric.
        EXPECT_EQ(ring.transform.position, model::AnimVec2(model::Vec2{c.cx, c.cy}));
        const auto& ellipse = std::get<model::shape::Ellipse>(ring.items.at(0).v);
        EXPECT_DOUBLE_EQ(ellipse.size.constant()->x, c.ring);
        EXPECT_DOUBLE_EQ(ellipse.size.constant()->y, c.ring);
        // The order inside the group is ellipse, stroke, trim, and the indexes here rely on it.
        EXPECT_DOUBLE_EQ(*std::get<model::StrokeItem>(ring.items.at(1).v).width.constant(), c.stroke);
        EXPECT_TRUE(std::holds_alternative<model::shape::Trim>(ring.items.at(2).v));

        const model::Layer& name = p.comps[0].layers[1];
        const auto& text = std::get<model::TextLayer>(name.content);
        EXPECT_EQ(text.text, "Your Brand");
        EXPECT_DOUBLE_EQ(*text.style.size.constant(), c.text_size);
        // constant() is null once a value has keys, so this also states that the name stands
        // still; its movement comes from the tracking animator.
        const model::Vec3* at = name.transform.position.value.constant();
        ASSERT_NE(at, nullptr);
        EXPECT_DOUBLE_EQ(at->x, c.cx);
        EXPECT_DOUBLE_EQ(at->y, c.text_y);
    }
}

// Uses sizes, weight and colour that the templates do not use, so a value fixed inside the helper
// would be noticed.
TEST(TemplateTextLayer, OverridesTheTextLayerDefaults) {
    model::Composition comp;
    comp.width = 1000;
    comp.height = 400;
    comp.rate = {30, 1};
    comp.duration = 2;
    const model::Color colour{0.25, 0.5, 0.75, 1};
    const model::Layer layer = template_text_layer(comp, "Hello\nthere", "Serif", colour, 33, 120, 300);
    // The layer is named after the first line, "Hello", while the text keeps both lines.
    EXPECT_EQ(layer.name, "Hello");
    const auto& text = std::get<model::TextLayer>(layer.content);
    EXPECT_EQ(text.text, "Hello\nthere");
    EXPECT_EQ(text.style.family, "Serif");
    EXPECT_EQ(text.style.size, model::AnimNumber(33.0));
    EXPECT_EQ(text.style.weight, 300);
    EXPECT_EQ(text.style.align, model::TextAlign::Center);
    EXPECT_EQ(text.fill, model::AnimColor(colour));
    // x is not an argument: it is half the width, 1000 / 2 = 500. The y of 120 is passed on as
    // given, and comparing the whole transform shows that scale, rotation and opacity keep the
    // values transform_at gives.
    EXPECT_EQ(layer.transform, model::transform_at(500, 120));
}

TEST(TrimDrawOn, KeysTheEndFromZeroToOneOrFallsBackToOne) {
    // The arguments are the start and end time in the same unit as the keys: 0.5 and 2 become the
    // times of the two keys.
    const model::ShapeItem drawn = trim_draw_on(0.5, 2);
    const auto& trim = std::get<model::shape::Trim>(drawn.v);
    EXPECT_EQ(trim.start, model::AnimNumber(0.0));
    EXPECT_EQ(trim.offset, model::AnimAngle(model::Angle{0}));
    EXPECT_FALSE(trim.together);
    const auto* track = trim.end.track();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->keys().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& key = track->keys()[i];
        EXPECT_EQ(key.time, i == 0 ? 0.5 : 2.0);
        // The index doubles as the expected value: key 0 holds 0, nothing drawn, and key 1 holds
        // 1, the full path.
        EXPECT_EQ(key.value, double(i));
        EXPECT_EQ(key.interp_in, animation::Interp::Bezier);
        EXPECT_EQ(key.interp_out, animation::Interp::Bezier);
        EXPECT_EQ(key.ease_in, animation::Ease{});
        EXPECT_EQ(key.ease_out, animation::Ease{});
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN time cannot be put in order with another, so no track can be built. The end then stays
    // at a constant 1, which shows the whole line without animation; a constant 0 would hide it
    // for good.
    EXPECT_EQ(std::get<model::shape::Trim>(trim_draw_on(nan, 1).v).end, model::AnimNumber(1.0));
}

}  // namespace
}  // namespace document
