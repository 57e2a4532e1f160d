// What moves in each built-in sample, read from its package as the program opens it.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animated_ops.hpp"
#include "content/content_files.hpp"
#include "document/package_reader.hpp"
#include "model/content.hpp"
#include "model/effect.hpp"
#include "model/project.hpp"

namespace {

// The sample's one composition; an empty one, with a failure, when the package does not open.
model::Composition sample_comp(const char* id) {
    const auto files = content::sample_files(id);
    if (!files) {
        // ADD_FAILURE records the failure without leaving the helper, since gtest's ASSERT macros
        // need a function returning void. The empty composition has no layers, so the calling test
        // then stops at its first ASSERT.
        ADD_FAILURE() << id << " is not built in";
        return {};
    }
    const auto opened = document::read_project(files->package, "/samples/Sample.bkinema");
    if (!opened || opened->loaded.project.comps.empty()) {
        ADD_FAILURE() << id << " does not open";
        return {};
    }
    // Returned by value: `opened` ends here, while the tests go on to keep pointers into the
    // composition they hold.
    return opened->loaded.project.comps.front();
}

// The first layer of that name, or null. The pointer leads into `comp.layers`, so the composition
// must outlive it; the tests hold theirs in a named local for that.
const model::Layer* layer_named(const model::Composition& comp, std::string_view name) {
    for (const model::Layer& layer : comp.layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

// Looks at the front effect alone: null when the layer has no effects or its first is of another
// kind, so a match pins the effect's place as well as its kind.
template <class Kind>
const Kind* first_effect(const model::Layer& layer) {
    return layer.effects.empty() ? nullptr : std::get_if<Kind>(&layer.effects.front().effect);
}

// The trim of a shape layer's own items.
const model::shape::Trim* trim_of(const model::Layer& layer) {
    const auto* shape = std::get_if<model::content::Shape>(&layer.content);
    if (shape == nullptr) return nullptr;
    for (const model::ShapeItem& item : shape->items) {
        if (const auto* trim = std::get_if<model::shape::Trim>(&item.v)) return trim;
    }
    return nullptr;
}

// A number that is not constant gives -1, which no test here expects, so a radius that became
// animated fails its comparison instead of dereferencing null.
double constant(const model::AnimNumber& number) { return number.constant() ? *number.constant() : -1; }

TEST(SampleMovements, LowerThirdMasksItsTextsWithTheNameAreaAndBlursTheLights) {
    const model::Composition comp = sample_comp("lower_third");
    ASSERT_GE(comp.layers.size(), 4u);
    // The texts below name their matte by id, not by index, so the id 4 is first pinned to the
    // layer at index 3.
    EXPECT_EQ(comp.layers[3].id, 4u);
    EXPECT_EQ(comp.layers[3].name, "Name area");
    for (const char* name : {"Name", "Job title"}) {
        SCOPED_TRACE(name);
        const model::Layer* text = layer_named(comp, name);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->matte, (model::Matte{4, model::MatteMode::Alpha}));
        EXPECT_NE(text->transform.position.value.track(), nullptr);
    }
    const model::Layer* lights = layer_named(comp, "Backdrop lights");
    ASSERT_NE(lights, nullptr);
    const auto* blur = first_effect<model::effects::Blur>(*lights);
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(constant(blur->radius), 90);
}

TEST(SampleMovements, TitleGlowsTheHarbourLightsInTheirOwnColours) {
    const model::Composition comp = sample_comp("title");
    const model::Layer* lights = layer_named(comp, "Harbour lights");
    ASSERT_NE(lights, nullptr);
    const auto* glow = first_effect<model::effects::Glow>(*lights);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(constant(glow->threshold), 0.2);
    EXPECT_EQ(constant(glow->radius), 28);
    EXPECT_EQ(constant(glow->intensity), 1.4);
    ASSERT_NE(glow->color.constant(), nullptr);
    EXPECT_EQ(*glow->color.constant(), (model::Color{1, 1, 1, 1}));
    EXPECT_FALSE(glow->use_color);
}

TEST(SampleMovements, CountdownRunsItsRingDownEvenlyAndChangesItsNumberEverySecond) {
    const model::Composition comp = sample_comp("countdown");
    const model::Layer* ring = layer_named(comp, "Ring");
    ASSERT_NE(ring, nullptr);
    const model::shape::Trim* trim = trim_of(*ring);
    ASSERT_NE(trim, nullptr);
    // The end falls evenly over three seconds as 1 - t / 3, so 0.75 s gives 0.75. A symmetric ease
    // would also pass through 0.5 at 1.5 s; the 0.75 s row tells it apart. The 4 s row checks that
    // 0 holds afterwards.
    const struct { double seconds, end; } ends[] = {{0, 1}, {0.75, 0.75}, {1.5, 0.5}, {3, 0}, {4, 0}};
    for (const auto& at : ends) {
        EXPECT_DOUBLE_EQ(animation::animated_value_at(trim->end, at.seconds), at.end) << at.seconds << " s";
    }

    const model::Layer* number = layer_named(comp, "Number");
    ASSERT_NE(number, nullptr);
    const auto* text = std::get_if<model::TextLayer>(&number->content);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "3");
    // The layer's own text is the number before the first key. Comparing the whole vector also
    // fails on an extra key.
    EXPECT_EQ(text->keys, (std::vector<model::TextKey>{{1, "2"}, {2, "1"}}));
}

// The ring of the logo and each bar of the chart grow from nothing to whole, in turn.
TEST(SampleMovements, LogoDrawsItsRingOnAndTheChartGrowsItsBarsInTurn) {
    const model::Composition logo = sample_comp("logo");
    const model::Layer* ring = layer_named(logo, "Ring");
    ASSERT_NE(ring, nullptr);
    const model::shape::Trim* trim = trim_of(*ring);
    ASSERT_NE(trim, nullptr);
    ASSERT_NE(trim->end.track(), nullptr);
    const auto& ring_keys = trim->end.track()->keys();
    // With two keys or more, front and back are different keys; the values between them are left
    // free.
    ASSERT_GE(ring_keys.size(), 2u);
    EXPECT_EQ(ring_keys.front().value, 0);
    EXPECT_EQ(ring_keys.back().value, 1);

    const model::Composition chart = sample_comp("chart");
    // Below zero so that the first bar may start at time 0. From then on each bar must start
    // strictly later than the one before; equal starts fail.
    double last_start = -1;
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "Bar " + std::to_string(i);
        SCOPED_TRACE(name);
        const model::Layer* bar = layer_named(chart, name);
        ASSERT_NE(bar, nullptr);
        const auto* scale = bar->transform.scale.value.track();
        ASSERT_NE(scale, nullptr);
        ASSERT_GE(scale->keys().size(), 2u);
        EXPECT_EQ(scale->keys().front().value.y, 0);
        EXPECT_EQ(scale->keys().back().value.y, 1);
        EXPECT_GT(scale->keys().front().time, last_start);
        last_start = scale->keys().front().time;
    }
}

}  // namespace
