// The Lottie export: the file written whole at the composition's own size and range,
// the notes logged once each in order, failures as the I/O error's text, and a project
// that comes back the same through the Lottie reader.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/animated_ops.hpp"
#include "captured_log.hpp"
#include "expected_matchers.hpp"
#include "export/format_export.hpp"
#include "file_contents.hpp"
#include "lottie/project_reader.hpp"
#include "lottie_writer_fixtures.hpp"
#include "model/ui_strings.hpp"
#include "platform/temporary_folder.hpp"

namespace exports {
namespace {

namespace fs = std::filesystem;
using model::Layer;
using platform::testing::FailsWith;
using platform::testing::LogLine;
using platform::testing::Succeeded;
using test::comp;
using test::layer;
using ::testing::StartsWith;

// Unlike a count of frames, the cancel flag here is set by the test before the export starts,
// since the complete file is reported in a single step.
class Progress final : public ExportProgress {
public:
    bool cancelled() const override { return cancel; }
    void report(double fraction) override { reports.push_back(fraction); }
    bool cancel = false;
    std::vector<double> reports;
};

class LottieExport : public ::testing::Test {
protected:
    // mkdtemp fills in the name in place, so the folder is taken from the string only after the
    // call.
    void SetUp() override {
        std::string name = (platform::temporary_folder() / "lottie-export-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
        // The captured log is shared by all tests in the process. Taking its lines here throws
        // away what earlier tests logged, so each test sees its own notes only.
        platform::testing::CapturedLog::instance().take();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Exports the project's first composition to `name` in the test's folder.
    ExportResult run(const model::Project& project, const std::string& name) {
        // The project is copied and the composition pointer is then taken from the copy, not from
        // the argument. The job thus owns what it points at, even after the caller's project is
        // gone. At least one composition is needed. Fields not set here keep what the test put
        // into job_ before the call.
        job_.project = std::make_shared<const model::Project>(project);
        job_.composition = &job_.project->comps[0];
        job_.settings.path = (folder_ / name).string();
        job_.settings.format = ExportFormat::Lottie;
        job_.progress = &progress_;
        return export_lottie(job_);
    }

    fs::path folder_;
    // Kept as a member so that a test can set the range, size or scale before run() fills in the
    // rest.
    FormatExport job_;
    Progress progress_;
};

// Taking the lines also empties the log, so a second call returns only what was logged in between.
// Lines from other parts of the program are dropped, which keeps the comparisons independent of
// them.
std::vector<LogLine> notes_logged() {
    std::vector<LogLine> lines = platform::testing::CapturedLog::instance().take();
    std::erase_if(lines, [](const LogLine& l) { return l.target != "kinema_app::export"; });
    return lines;
}

// Builds the complete expected line, level and target included, so a note logged as a warning
// would not match.
LogLine note(std::string text) {
    return {platform::log::Level::Info, "kinema_app::export", "the Lottie file leaves out: " + std::move(text)};
}

// Each setting that would narrow or shrink another format is given here and must have no effect.
// The half second from 0.5 to 1.0 would be 15 frames at 30 a second and the size 50 × 25, but the
// file has 60 frames at 200 × 100.
TEST_F(LottieExport, WritesTheWholeCompositionWhateverTheRangeAndSize) {
    model::Composition main = comp(1, "Main", {layer(1, "N")});
    main.work_area = {{0.5, 1.0}};
    model::Project project;
    project.comps = {main};
    job_.settings.scale = 0.25;
    job_.settings.use_work_area = true;
    job_.start = 0.5;
    job_.end = 1.0;
    job_.width = 50;
    job_.height = 25;
    const ExportResult result = run(project, "out.json");
    ASSERT_THAT(result, Succeeded());
    EXPECT_EQ(*result, (folder_ / "out.json").string());
    const auto parsed = platform::json::parse(platform::testing::text_of(*result));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(test::text((*parsed)["w"]) + " " + test::text((*parsed)["h"]) + " " + test::text((*parsed)["op"]),
              "200 100 60.0");
    // The document is written in one piece, so there is a single report, at the end.
    EXPECT_EQ(progress_.reports, std::vector<double>{1.0});
    EXPECT_TRUE(notes_logged().empty());  // everything translated
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The layers meet the text note first and twice, yet the log has it once and last: notes are
// collected without duplicates and sorted before they are logged. The video layer falls under the
// note on sound, light and adjustment layers.
TEST_F(LottieExport, NotesAreLoggedSortedAndOnce) {
    Layer with_effect = layer(4, "fx");
    // An effect with default values is enough, because its presence alone causes the note.
    with_effect.effects.emplace_back();
    model::Project project;
    project.comps = {comp(1, "Main",
                          {layer(1, "t1", model::TextLayer{}), layer(2, "v", model::content::Video{1}),
                           layer(3, "t2", model::TextLayer{}), with_effect})};
    ASSERT_THAT(run(project, "notes.json"), Succeeded());
    EXPECT_EQ(notes_logged(), (std::vector<LogLine>{note("layer effects were left out"),
                                                    note("sound, light and adjustment layers were left out"),
                                                    note("text layers were left out")}));
}

// A directory stands where the file should go, so the write must fail. The composition has no
// layers, which leaves the target as the only cause.
TEST_F(LottieExport, AFailedWriteEndsWithTheFileErrorAndLeavesNothing) {
    fs::create_directory(folder_ / "taken");
    model::Project project;
    project.comps = {comp(1, "Main", {})};
    EXPECT_THAT(run(project, "taken"), FailsWith(StartsWith("the target is a folder")));
    // The one entry is the directory made above, so no temporary file stays beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    EXPECT_TRUE(progress_.reports.empty());
}

TEST_F(LottieExport, ACancelledExportWritesNothing) {
    model::Project project;
    project.comps = {comp(1, "Main", {layer(1, "N")})};
    // Set before the export starts, so the flag must be looked at before the file is put in place.
    // Neither a file nor a report of completion may follow.
    progress_.cancel = true;
    EXPECT_THAT(run(project, "cancelled.json"),
                FailsWith(std::string(model::ui_strings().text(model::UiRow::ExportCancelled))));
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_TRUE(progress_.reports.empty());
}

// A small project of every kind the file carries, read back by the Lottie reader.
model::Project round_trip_project() {
    using animation::Interp;
    model::Layer back = layer(1, "Back", model::content::Solid{200, 100, model::Color{0.2, 0.4, 0.6, 1}});
    back.out_point = 2;

    model::Gradient gradient{model::GradientKind::Linear,
                             model::Vec2{0, 0},
                             model::Vec2{40, 0},
                             {{0, model::Color{1, 0, 0, 1}}, {1, model::Color{0, 0, 1, 1}}}};
    model::Group box{"box",
                     {{model::shape::Rect{model::Vec2{0, 0}, model::Vec2{40, 20}, 2.0}},
                      {model::FillItem{gradient, 1.0, model::FillRule::NonZero}}}};
    box.transform.position = model::Vec2{5, 5};
    model::StrokeItem outline{model::SolidPaint{model::Color{0, 0, 0, 1}}, 1.0, 3.0};
    model::Layer card = layer(2, "Card", model::content::Shape{{{box}, {outline}}});
    // The two keys have different easing, and the test samples at 0.25 and 0.5 s, between them. A
    // curve lost or mirrored on its way through the file would show there even if both end values
    // were right.
    animation::Key<model::Vec3> from = test::key(0.0, model::Vec3{20, 30, 0}, Interp::Bezier);
    from.ease_out = {50, 0.4};
    animation::Key<model::Vec3> to = test::key(1.0, model::Vec3{120, 60, 0}, Interp::Bezier);
    to.ease_in = {0, 0.6};
    auto path = animation::track_from_keys(std::vector{from, to});
    path->set_spatial(true);  // as the reader reads positions
    card.transform.position.value = model::AnimVec3(std::move(*path));
    card.transform.rotation.value = model::Angle{15};
    card.transform.scale.value = model::Vec3{0.5, 0.5, 1};
    // Opacity is keyed while rotation and scale are fixed, so one layer covers both the animated
    // and the constant form of a property.
    card.transform.opacity.value = test::keyed<double>({test::key(0.0, 0.0), test::key(2.0, 1.0, Interp::Hold)});

    model::Layer inset = layer(4, "Inset", model::content::Precomp{2});
    // The layer starts late and ends early, and its content is shifted by the same half second.
    // With start left at 0, a lost time offset would go unnoticed.
    inset.in_point = 0.5;
    inset.out_point = 1.5;
    inset.start = 0.5;
    model::Layer child = layer(5, "Child");
    // This refers to the card by its id. The reader may number layers anew, so the test compares
    // with the id of the card it finds by name.
    child.parent = 2;
    child.transform.position.value = model::Vec3{10, 0, 0};
    model::Layer masked = layer(6, "Masked", model::content::Solid{50, 50, model::Color{1, 1, 1, 1}});
    // The matte is layer 7, which comes later in the list, so the reference has to be resolved
    // after all the layers are known.
    masked.matte = model::Matte{7, model::MatteMode::AlphaInverted};
    model::Layer stencil =
        layer(7, "Stencil", model::content::Shape{{{model::shape::Ellipse{model::Vec2{25, 25}, model::Vec2{30, 30}}}}});

    // The text layer stands in the middle on purpose for the checks: it cannot be carried, and the
    // layers around it must keep their order and their references. The last two layers share one
    // asset.
    model::Composition main =
        comp(1, "Main",
             {back, card, layer(3, "Title", model::TextLayer{}), inset, child, masked, stencil,
              layer(8, "Pic", model::content::Image{5}), layer(9, "Pic 2", model::content::Image{5})});
    model::Composition inner = comp(2, "Inner", {layer(1, "Dot", model::content::Solid{10, 10, {}})});
    inner.width = 120;
    inner.height = 60;

    model::Asset picture;
    picture.id = 5;
    picture.width = 2;
    picture.height = 1;
    // These five bytes are not a real PNG. Neither the export nor the reader needs to decode them;
    // they only have to come back unchanged.
    picture.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(model::Bytes{1, 2, 3, 4, 5})};
    model::Project project;
    project.comps = {main, inner};
    project.assets = {picture};
    return project;
}

// Returns the first layer of that name, or null, so names must be unique within a composition. The
// pointer leads into the given composition and is valid only as long as its layer list stays
// unchanged.
const Layer* named(const model::Composition& comp, const std::string& name) {
    const auto it =
        std::find_if(comp.layers.begin(), comp.layers.end(), [&](const Layer& l) { return l.name == name; });
    return it == comp.layers.end() ? nullptr : &*it;
}

// Layers are matched by name and their animation by sampled values, since ids and the way keys are
// stored may differ after the file has been read. What must be equal as a whole, such as shapes
// and the picture's bytes, is compared directly.
TEST_F(LottieExport, AProjectComesBackThroughTheLottieReader) {
    const model::Project project = round_trip_project();
    const ExportResult written = run(project, "round.json");
    ASSERT_THAT(written, Succeeded());
    const std::string bytes = platform::testing::text_of(*written);
    const auto read = lottie::read_lottie_project(bytes, folder_.string());
    ASSERT_THAT(read, Succeeded());
    const model::Composition& original = project.comps[0];
    const model::Composition& main = read->project.comps[0];
    ASSERT_EQ(read->project.comps.size(), 2u);
    EXPECT_EQ(read->project.comps[1].width, 120u);

    std::vector<std::string> names;
    for (const Layer& l : main.layers) names.push_back(l.name);
    // The order is the original one without the text layer, so the reversal of the layers in the
    // file is undone by the reader.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Card", "Inset", "Child", "Masked", "Stencil", "Pic", "Pic 2"}));
    for (const Layer& back : main.layers) {
        const Layer* before = named(original, back.name);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(model::content_kind(back.content), model::content_kind(before->content)) << back.name;
        EXPECT_DOUBLE_EQ(back.in_point, before->in_point) << back.name;
        EXPECT_DOUBLE_EQ(back.out_point, before->out_point) << back.name;
        EXPECT_DOUBLE_EQ(back.start, before->start) << back.name;
        // The times include the keys at 0, 1 and 2 s, points between them, and 1.5 s, where the
        // position has passed its last key and must hold its value.
        for (double t : {0.0, 0.25, 0.5, 1.0, 1.5, 2.0}) {
            const auto near = [&](model::Vec3 a, model::Vec3 b) {
                // The small tolerance allows for the rounding that comes from turning seconds into
                // frames and back.
                EXPECT_NEAR(a.x, b.x, 1e-9) << back.name << " at " << t;
                EXPECT_NEAR(a.y, b.y, 1e-9) << back.name << " at " << t;
                EXPECT_NEAR(a.z, b.z, 1e-9) << back.name << " at " << t;
            };
            const model::Transform3& x = back.transform;
            const model::Transform3& y = before->transform;
            near(animation::animated_value_at(x.position.value, t), animation::animated_value_at(y.position.value, t));
            near(animation::animated_value_at(x.scale.value, t), animation::animated_value_at(y.scale.value, t));
            near(animation::animated_value_at(x.anchor.value, t), animation::animated_value_at(y.anchor.value, t));
            EXPECT_NEAR(animation::animated_value_at(x.rotation.value, t).degrees,
                        animation::animated_value_at(y.rotation.value, t).degrees, 1e-9);
            EXPECT_NEAR(animation::animated_value_at(x.opacity.value, t),
                        animation::animated_value_at(y.opacity.value, t), 1e-9)
                << back.name << " at " << t;
        }
    }

    const Layer& card = *named(main, "Card");
    // The card is the second layer of the original, hence the index 1. Comparing the complete
    // content covers the gradient, the group's own position and the outline.
    EXPECT_EQ(std::get<model::content::Shape>(card.content),
              std::get<model::content::Shape>(original.layers[1].content));
    EXPECT_EQ(named(main, "Child")->parent, card.id);
    EXPECT_EQ(named(main, "Masked")->matte,
              (model::Matte{named(main, "Stencil")->id, model::MatteMode::AlphaInverted}));
    EXPECT_EQ(std::get<model::content::Precomp>(named(main, "Inset")->content).comp, read->project.comps[1].id);

    // The picture both image layers show is embedded once.
    ASSERT_EQ(read->project.assets.size(), 1u);
    const model::Asset& asset = read->project.assets[0];
    ASSERT_TRUE(asset.embedded);
    EXPECT_EQ(*asset.embedded->data, (model::Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::get<model::content::Image>(named(main, "Pic")->content).asset, asset.id);
    EXPECT_EQ(std::get<model::content::Image>(named(main, "Pic 2")->content).asset, asset.id);
    std::size_t urls = 0;
    // Counts the data URLs in the raw text, since the reader could also merge two equal pictures
    // and hide a second copy.
    for (std::size_t at = bytes.find("data:"); at != std::string::npos; at = bytes.find("data:", at + 1)) ++urls;
    EXPECT_EQ(urls, 1u);
    EXPECT_EQ(notes_logged(), std::vector<LogLine>{note("text layers were left out")});
}

// These parts are compared as whole values and without the tolerance used for sampled animation,
// so each field must survive the change into the file's units and back exactly.
TEST_F(LottieExport, ShapeModifiersAndMasksComeBackThroughTheLottieReader) {
    // The repeater's numbers all differ from one another, so two fields swapped by the writer or
    // the reader would make the comparison fail.
    model::Repeater repeater;
    repeater.copies = 4.0;
    repeater.offset = 0.5;
    repeater.position = model::Vec2{30, 0};
    repeater.rotation = model::Angle{45};
    repeater.start_opacity = 0.25;
    repeater.end_opacity = 0.75;
    model::StrokeItem dashed{model::SolidPaint{model::Color{0, 0.5, 1, 1}},
                             0.75,
                             2.0,
                             model::LineCap::Round,
                             model::LineJoin::Round,
                             4,
                             {6.0, 3.0, 1.0, 3.0},
                             1.5};
    // The order of the items is part of the shape, so a modifier that came back in another place
    // would fail even with all its values right. The trim has one keyed value beside fixed ones,
    // which covers both forms within a single item.
    const model::content::Shape shape{{
        {model::shape::Star{false, model::Vec2{50, 50}, 5.0, 40.0, 20.0, 0.25, 0.5, model::Angle{12}}},
        {model::shape::Trim{test::keyed<double>({test::key(0.0, 0.0), test::key(1.0, 0.5)}), 0.75, model::Angle{90},
                            true}},
        {repeater},
        {dashed},
    }};
    Layer stars = layer(1, "Stars", shape);
    model::Mask mask;
    // Only the middle vertex has handles, so the path mixes curved and straight parts, and handles
    // given to the wrong vertex would show.
    mask.path = model::AnimPath(
        animation::Path{{{{0, 0}, {0, 0}, {0, 0}}, {{100, 0}, {-10, 0}, {10, 0}}, {{100, 100}, {0, 0}, {0, 0}}}, true});
    mask.mode = model::MaskMode::Subtract;
    mask.inverted = true;
    mask.opacity = 0.5;
    mask.expansion = 4.0;
    // The second mask has default values only. It checks that masks keep their number and order,
    // and that defaults come back as defaults.
    stars.masks = {mask, model::Mask{}};
    model::Project project;
    project.comps = {comp(1, "Main", {stars})};

    const ExportResult written = run(project, "modifiers.json");
    ASSERT_THAT(written, Succeeded());
    const auto read = lottie::read_lottie_project(platform::testing::text_of(*written), folder_.string());
    ASSERT_THAT(read, Succeeded());
    ASSERT_EQ(read->project.comps.size(), 1u);
    // The sizes are asserted before the first layer is taken by index, since an empty list would
    // leave the reference without a target.
    ASSERT_EQ(read->project.comps[0].layers.size(), 1u);
    const Layer& back = read->project.comps[0].layers[0];
    EXPECT_EQ(std::get<model::content::Shape>(back.content), shape);
    EXPECT_EQ(back.masks, stars.masks);
}

}  // namespace
}  // namespace exports
