// The exported Lottie file checked by tools no one here wrote: the format's own schema
// with its validator, and Skia's Lottie player, whose frames must match ours. Both run
// under node from build-tools/node_modules (scripts/install-deps.sh puts them there); a
// missing node or package fails the test and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "export/format_export.hpp"
#include "export_test_support.hpp"
#include "lottie_writer_fixtures.hpp"
#include "model/scene/frame_conversion.hpp"
#include "png_io.hpp"
#include "render/render_session.hpp"
#include "shell_command.hpp"

namespace exports {
namespace {

namespace fs = std::filesystem;
using raster_core::testing::Rgba;

const fs::path node_scripts = KINEMA_NODE_SCRIPTS;
const fs::path node_modules = KINEMA_NODE_MODULES;

using platform::testing::CommandResult;
using platform::testing::shell_quoted;

// Runs a shell command, its standard error folded into the output it returns.
CommandResult run(const std::string& command) { return platform::testing::run_command(command + " 2>&1"); }

// A 160×90 composition, 2 s at 30 fps, of every kind the players must agree on: an opaque
// solid under everything; a turned and scaled shape with a solid fill and a wide stroke,
// moving along eased keyframes; a linear and a radial gradient, one hidden until a held
// key; a precomposition placed off its origin and shifted in time, whose tile moves; a
// layer parented to the moving shape; a star turned about an anchor and scaled unevenly;
// and a solid seen through the alpha of an ellipse above it. Nothing is translucent: we
// blend in linear light and the player in sRGB, so a half-covered pixel differs by design.
std::shared_ptr<const model::Project> players_project() {
    using animation::Interp;
    using model::Color;
    using model::Vec2;
    using model::Vec3;
    using test::key;
    using test::layer;
    const auto fill = [](model::Paint paint) {
        return model::FillItem{std::move(paint), 1.0, model::FillRule::NonZero};
    };
    const auto ellipse = [](Vec2 size) { return model::shape::Ellipse{Vec2{0, 0}, size}; };

    model::Layer back = layer(1, "Back", model::content::Solid{160, 90, Color{0.9, 0.85, 0.7, 1}});

    const model::StrokeItem outline{model::SolidPaint{Color{0.1, 0.1, 0.3, 1}}, 1.0, 5.0};
    model::Group box{"box",
                     {{model::shape::Rect{Vec2{0, 0}, Vec2{40, 24}, 4.0}},
                      {outline},
                      {fill(model::SolidPaint{Color{0.8, 0.2, 0.1, 1}})}}};
    model::Layer card = layer(2, "Card", model::content::Shape{{{box}}});
    animation::Key<Vec3> from = key(0.0, Vec3{30, 25, 0}, Interp::Bezier);
    from.ease_out = {0, 0.5};
    animation::Key<Vec3> to = key(59.0 / 30, Vec3{115, 55, 0}, Interp::Bezier);
    to.ease_in = {0, 0.5};
    card.transform.position.value = model::AnimVec3(test::keyed<Vec3>({from, to}));
    card.transform.rotation.value = model::Angle{20};
    card.transform.scale.value = Vec3{1.25, 1.25, 1};

    model::Gradient linear{model::GradientKind::Linear,
                           Vec2{-20, 0},
                           Vec2{20, 0},
                           {{0, Color{0.1, 0.6, 0.2, 1}}, {1, Color{0.2, 0.3, 0.9, 1}}}};
    model::Layer dot = layer(3, "Dot", model::content::Shape{{{ellipse(Vec2{40, 30})}, {fill(linear)}}});
    dot.transform.position.value = Vec3{125, 22, 0};
    dot.transform.opacity.value = test::keyed<double>({key(0.0, 0.0, Interp::Hold), key(1.5, 1.0)});

    model::Gradient radial{model::GradientKind::Radial,
                           Vec2{0, 0},
                           Vec2{18, 0},
                           {{0, Color{1, 0.9, 0.3, 1}}, {0.6, Color{0.9, 0.4, 0.1, 1}}, {1, Color{0.5, 0.1, 0.3, 1}}}};
    model::Layer glow = layer(4, "Glow", model::content::Shape{{{ellipse(Vec2{36, 36})}, {fill(radial)}}});
    glow.transform.position.value = Vec3{80, 22, 0};

    model::Layer inset = layer(5, "Inset", model::content::Precomp{2});
    inset.transform.position.value = Vec3{8, 50, 0};
    inset.start = 0.5;
    model::Layer child = layer(
        6, "Child", model::content::Shape{{{ellipse(Vec2{12, 12})}, {fill(model::SolidPaint{Color{1, 1, 1, 1}})}}});
    child.parent = 2;
    child.transform.position.value = Vec3{20, 12, 0};

    model::shape::Star star;
    star.points = 5.0;
    star.outer_radius = 14.0;
    star.inner_radius = 6.0;
    star.rotation = model::Angle{10};
    model::Layer spiky =
        layer(7, "Star", model::content::Shape{{{star}, {fill(model::SolidPaint{Color{0.2, 0.7, 0.7, 1}})}}});
    spiky.transform.position.value = Vec3{60, 70, 0};
    spiky.transform.anchor.value = Vec3{5, 5, 0};
    spiky.transform.scale.value = Vec3{1.5, 0.8, 1};
    model::Layer matte = layer(
        8, "Matte", model::content::Shape{{{ellipse(Vec2{30, 30})}, {fill(model::SolidPaint{Color{1, 1, 1, 1}})}}});
    matte.transform.position.value = Vec3{140, 70, 0};
    model::Layer masked = layer(9, "Masked", model::content::Solid{40, 30, Color{0.1, 0.5, 0.1, 1}});
    masked.transform.position.value = Vec3{118, 52, 0};
    masked.matte = model::Matte{8, model::MatteMode::Alpha};
    std::vector<model::Layer> layers{back, inset, glow, dot, card, child, spiky, masked, matte};  // bottom first
    for (model::Layer& l : layers) l.out_point = 2;
    model::Composition main = test::comp(1, "Main", std::move(layers));
    main.width = 160;
    main.height = 90;

    model::Layer tile = layer(1, "Tile", model::content::Solid{20, 16, Color{0.3, 0.1, 0.5, 1}});
    tile.transform.position.value =
        model::AnimVec3(test::keyed<Vec3>({key(0.0, Vec3{0, 0, 0}), key(1.0, Vec3{20, 16, 0})}));
    tile.out_point = 2;
    model::Composition inner = test::comp(2, "Inner", {tile});
    inner.width = 40;
    inner.height = 32;
    inner.background = Color{0, 0, 0, 0};  // we draw a nested background; the file has no place for it

    auto project = std::make_shared<model::Project>();
    project->comps = {main, inner};
    return project;
}

// Our own frame at `t`, straight sRGB RGBA.
Rgba our_frame(const std::shared_ptr<const model::Project>& project, double t) {
    const model::Composition& comp = project->comps[0];
    render::RenderSession session =
        render::open_render_session(project, comp.id, std::nullopt, comp.width, comp.height, {});
    auto picture = render::render_offscreen_frame(session, t);
    EXPECT_TRUE(picture) << picture.error();
    if (!picture) return {};
    return Rgba{comp.width, comp.height, model::scene::frame_to_rgba8(*picture)};
}

// A pixel sits on an edge when some channel in its 3×3 neighbourhood, in our frame or in
// the player's, spans more than this many levels: there the two anti-aliasings may differ.
// A gradient's step from one pixel to the next stays well below it.
constexpr int edge_span = 24;
constexpr int tolerance = 3;

bool on_edge(const Rgba& picture, std::uint32_t x, std::uint32_t y) {
    for (int c = 0; c < 4; ++c) {
        int low = 255, high = 0;
        for (std::uint32_t ny = y ? y - 1 : 0; ny <= std::min(y + 1, picture.height - 1); ++ny)
            for (std::uint32_t nx = x ? x - 1 : 0; nx <= std::min(x + 1, picture.width - 1); ++nx) {
                const int v = picture.pixels[(std::size_t(ny) * picture.width + nx) * 4 + c];
                low = std::min(low, v);
                high = std::max(high, v);
            }
        if (high - low > edge_span) return true;
    }
    return false;
}

struct Difference {
    std::size_t edges = 0;  // pixels left out as edges
    std::size_t outside = 0;  // pixels off the edges beyond the tolerance
    std::string first;  // where the first of those is, and its two colours
};

Difference compare(const Rgba& ours, const Rgba& theirs) {
    Difference d;
    for (std::uint32_t y = 0; y < ours.height; ++y)
        for (std::uint32_t x = 0; x < ours.width; ++x) {
            if (on_edge(ours, x, y) || on_edge(theirs, x, y)) {
                ++d.edges;
                continue;
            }
            const std::size_t at = (std::size_t(y) * ours.width + x) * 4;
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(int(ours.pixels[at + c]) - int(theirs.pixels[at + c])));
            if (worst <= tolerance) continue;
            if (d.outside++ == 0) {
                d.first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): ours";
                for (int c = 0; c < 4; ++c) d.first += " " + std::to_string(ours.pixels[at + c]);
                d.first += ", the player's";
                for (int c = 0; c < 4; ++c) d.first += " " + std::to_string(theirs.pixels[at + c]);
            }
        }
    return d;
}

class LottiePlayers : public ::testing::Test {
protected:
    void SetUp() override {
        const auto missing = platform::testing::missing_node_packages(
            node_modules, {"@lottie-animation-community/lottie-specs", "ajv", "canvaskit-wasm"});
        if (missing) FAIL() << *missing;
        folder_ = testing::fresh_folder();
        FormatExport job;
        job.project = project_;
        job.composition = &project_->comps[0];
        job.settings.path = (folder_ / "players.json").string();
        job.settings.format = ExportFormat::Lottie;
        job.progress = &progress_;
        const ExportResult written = export_lottie(job);
        ASSERT_TRUE(written) << written.error().text;
        file_ = *written;
    }

    std::shared_ptr<const model::Project> project_ = players_project();
    fs::path folder_, file_;
    testing::RecordedProgress progress_;
};

TEST_F(LottiePlayers, TheFileMeetsTheFormatsSchema) {
    const CommandResult check = run("node " + shell_quoted(node_scripts / "lottie_schema_check.js") + " " +
                                    shell_quoted(node_modules) + " " + shell_quoted(file_));
    EXPECT_EQ(check.status, 0) << check.output;
    // Warnings only for the keys every player reads that the schema does not list.
    const std::regex known(R"(warning \S+: [A-Za-z ]+ has unknown property '(v|ddd|bm|sr|st|td)')");
    std::istringstream lines(check.output);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(std::regex_match(line, known)) << line;
}

// Frames 0, the middle one and the last one, drawn by Skia's player, against ours; both
// pictures of each are left in the test's folder.
TEST_F(LottiePlayers, SkiasPlayerDrawsTheFramesWeDraw) {
    const model::Composition& comp = project_->comps[0];
    const int last = int(comp.duration * 30) - 1;
    const std::vector<int> frames{0, last / 2, last};
    std::string command = "node " + shell_quoted(node_scripts / "lottie_render.js") + " " + shell_quoted(node_modules) +
                          " " + shell_quoted(file_) + " " + shell_quoted(folder_);
    for (int f : frames) command += " " + std::to_string(f);
    const CommandResult render = run(command);
    ASSERT_EQ(render.status, 0) << render.output;

    for (int f : frames) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const Rgba ours = our_frame(project_, f / 30.0);
        ASSERT_TRUE(
            raster_core::testing::write_png_file((folder_ / ("ours_" + std::to_string(f) + ".png")).string(), ours));
        const auto theirs =
            raster_core::testing::read_png_file((folder_ / ("frame_" + std::to_string(f) + ".png")).string());
        ASSERT_TRUE(theirs) << "the player wrote no picture";
        ASSERT_EQ(theirs->width, ours.width);
        ASSERT_EQ(theirs->height, ours.height);
        const Difference d = compare(ours, *theirs);
        EXPECT_EQ(d.outside, 0u) << "first at " << d.first << "; pictures in " << folder_;
        EXPECT_LT(d.edges, ours.pixels.size() / 4 / 3) << "edges cover too much to compare";
    }
}

}  // namespace
}  // namespace exports
