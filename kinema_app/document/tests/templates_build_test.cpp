#include "document/templates/build_template.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "document/templates/template_fields.hpp"
#include "expected_matchers.hpp"
#include "model/limits.hpp"
#include "model/new_layer.hpp"
#include "model/read/project_reader.hpp"
#include "model/write/project_write.hpp"

namespace document {
namespace {

using platform::testing::Succeeded;
using Kind = model::ContentKind;

constexpr std::string_view kFamily = "Helvetica Neue";
constexpr TemplateKind kAll[] = {TemplateKind::VideoTitle, TemplateKind::Logo,  TemplateKind::LowerThird,
                                 TemplateKind::Social,     TemplateKind::Intro, TemplateKind::Lottie};

model::Color out_of_255(double r, double g, double b, double a = 1) { return {r / 255, g / 255, b / 255, a}; }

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
        const bool text = it != layer.extra.entries.end() && it->second.is_string();
        out.push_back({model::content_kind(layer.content), text ? std::string(it->second.str()) : "(none)"});
    }
    return out;
}

struct KindCase {
    TemplateKind kind;
    std::string name;
    std::uint32_t width, height;
    double duration;
    model::Color background;
    std::vector<Field> layers;
};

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
        SCOPED_TRACE(c.name + " " + std::to_string(int(c.kind)));
        const model::Project p = build_template(c.kind, kFamily);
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
            EXPECT_EQ(comp.layers[i].id, i + 1);
            if (const auto* text = std::get_if<model::TextLayer>(&comp.layers[i].content)) {
                EXPECT_EQ(text->style.family, kFamily);
            }
        }
    }
}

TEST(BuildTemplate, EveryTemplatePassesTheProjectLimits) {
    for (const TemplateKind kind : kAll) {
        SCOPED_TRACE(int(kind));
        EXPECT_THAT(model::check_project_limits(build_template(kind, kFamily)), Succeeded());
    }
}

TEST(BuildTemplate, BuildingTwiceGivesEqualProjects) {
    for (const TemplateKind kind : kAll) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(build_template(kind, kFamily), build_template(kind, kFamily));
    }
}

TEST(BuildTemplate, SavedAndOpenedAgainKeepsTheFieldMarks) {
    for (const TemplateKind kind : kAll) {
        SCOPED_TRACE(int(kind));
        const model::Project built = build_template(kind, kFamily);
        auto written = model::write::project_to_value(model::LoadedProject{.project = built});
        ASSERT_THAT(written, Succeeded());
        model::UnpackedProject source{written->manifest, written->document, {}};
        for (const auto& entry : written->chunks) source.chunks[entry.first] = entry.second.bytes;
        auto read = model::read_project_container(source);
        ASSERT_THAT(read, Succeeded());
        ASSERT_EQ(read->project.comps.size(), 1u);
        EXPECT_EQ(fields_of(read->project.comps[0]), fields_of(built.comps[0]));
    }
}

TEST(BuildTemplate, UnknownKindGivesAnEmptyProject) {
    EXPECT_EQ(build_template(static_cast<TemplateKind>(6), kFamily), model::Project{});
}

TEST(BuildTemplate, LowerThirdTextsSlideInAndOutThroughTheGrowingBar) {
    const model::Project p = build_template(TemplateKind::LowerThird, kFamily);
    const model::Layer& bar = p.comps[0].layers[0];
    EXPECT_EQ(bar.name, "Bar");
    EXPECT_EQ(bar.transform.anchor.value, model::AnimVec3(model::Vec3{100, 860, 0}));
    EXPECT_EQ(bar.transform.position.value, model::AnimVec3(model::Vec3{100, 860, 0}));
    const auto* scale = bar.transform.scale.value.track();
    ASSERT_NE(scale, nullptr);
    std::vector<std::pair<double, double>> widths;
    for (const auto& key : scale->keys()) widths.emplace_back(key.time, key.value.x);
    EXPECT_EQ(widths, (std::vector<std::pair<double, double>>{{0, 0}, {0.6, 1}, {5.2, 1}, {5.8, 0}}));

    for (std::size_t i : {1u, 2u}) {
        const model::Layer& text = p.comps[0].layers[i];
        SCOPED_TRACE(text.name);
        EXPECT_EQ(text.matte, (model::Matte{bar.id, model::MatteMode::Alpha}));
        EXPECT_EQ(std::get<model::TextLayer>(text.content).style.align, model::TextAlign::Left);
        EXPECT_NE(text.transform.position.value.track(), nullptr);
        EXPECT_NE(text.transform.opacity.value.track(), nullptr);
    }
}

TEST(BuildTemplate, IntroTitleGrowsWordByWordAndGlows) {
    const model::Project p = build_template(TemplateKind::Intro, kFamily);
    const model::Layer& title = p.comps[0].layers[1];
    ASSERT_EQ(title.effects.size(), 1u);
    EXPECT_TRUE(title.effects[0].enabled);
    EXPECT_EQ(model::effect_kind_id(title.effects[0].effect), "glow");
    EXPECT_NE(title.transform.scale.value.track(), nullptr);
    EXPECT_FALSE(std::get<model::TextLayer>(title.content).animators.empty());
}

struct LogoCase {
    TemplateKind kind;
    double ring, stroke, cx, cy, mark, text_size, text_y;
};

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
        ASSERT_EQ(groups.size(), 2u);
        const auto& mark = std::get<model::Group>(groups[0].v);
        const auto& star = std::get<model::shape::Star>(mark.items.at(0).v);
        EXPECT_TRUE(star.polygon);
        EXPECT_EQ(star.points, model::AnimNumber(4.0));
        EXPECT_DOUBLE_EQ(2 * *star.outer_radius.constant(), c.mark);
        EXPECT_EQ(mark.transform.position, model::AnimVec2(model::Vec2{c.cx, c.cy}));
        ASSERT_NE(mark.transform.rotation.track(), nullptr);
        ASSERT_NE(mark.transform.scale.track(), nullptr);

        const auto& ring = std::get<model::Group>(groups[1].v);
        EXPECT_EQ(ring.name, "Ring");
        EXPECT_EQ(ring.transform.position, model::AnimVec2(model::Vec2{c.cx, c.cy}));
        const auto& ellipse = std::get<model::shape::Ellipse>(ring.items.at(0).v);
        EXPECT_DOUBLE_EQ(ellipse.size.constant()->x, c.ring);
        EXPECT_DOUBLE_EQ(ellipse.size.constant()->y, c.ring);
        EXPECT_DOUBLE_EQ(*std::get<model::StrokeItem>(ring.items.at(1).v).width.constant(), c.stroke);
        EXPECT_TRUE(std::holds_alternative<model::shape::Trim>(ring.items.at(2).v));

        const model::Layer& name = p.comps[0].layers[1];
        const auto& text = std::get<model::TextLayer>(name.content);
        EXPECT_EQ(text.text, "Your Brand");
        EXPECT_DOUBLE_EQ(*text.style.size.constant(), c.text_size);
        const model::Vec3* at = name.transform.position.value.constant();
        ASSERT_NE(at, nullptr);
        EXPECT_DOUBLE_EQ(at->x, c.cx);
        EXPECT_DOUBLE_EQ(at->y, c.text_y);
    }
}

TEST(TemplateTextLayer, OverridesTheTextLayerDefaults) {
    model::Composition comp;
    comp.width = 1000;
    comp.height = 400;
    comp.rate = {30, 1};
    comp.duration = 2;
    const model::Color colour{0.25, 0.5, 0.75, 1};
    const model::Layer layer = template_text_layer(comp, "Hello\nthere", "Serif", colour, 33, 120, 300);
    EXPECT_EQ(layer.name, "Hello");
    const auto& text = std::get<model::TextLayer>(layer.content);
    EXPECT_EQ(text.text, "Hello\nthere");
    EXPECT_EQ(text.style.family, "Serif");
    EXPECT_EQ(text.style.size, model::AnimNumber(33.0));
    EXPECT_EQ(text.style.weight, 300);
    EXPECT_EQ(text.style.align, model::TextAlign::Center);
    EXPECT_EQ(text.fill, model::AnimColor(colour));
    EXPECT_EQ(layer.transform, model::transform_at(500, 120));
}

TEST(TrimDrawOn, KeysTheEndFromZeroToOneOrFallsBackToOne) {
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
        EXPECT_EQ(key.value, double(i));
        EXPECT_EQ(key.interp_in, animation::Interp::Bezier);
        EXPECT_EQ(key.interp_out, animation::Interp::Bezier);
        EXPECT_EQ(key.ease_in, animation::Ease{});
        EXPECT_EQ(key.ease_out, animation::Ease{});
    }

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(std::get<model::shape::Trim>(trim_draw_on(nan, 1).v).end, model::AnimNumber(1.0));
}

}  // namespace
}  // namespace document
