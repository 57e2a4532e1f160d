// The assistant's tool executors: what each call changes in the document it named, the
// undo step it makes, what the user and the assistant are told, and the render call's
// export.

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animation/kind_functions.hpp"
#include "editor/commands/assistant_tools.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/commands/testing/editor_fixture.hpp"

namespace editor::commands {
namespace {

using testing::EditorFixture;
using testing::locked;
using testing::project_with;
using testing::solid_layer;
using testing::spanning;

// The error side of a reply, with the code `Failed`; the plain `ToolReply("...")` used elsewhere
// in the tests is the success side.
ToolReply failure(std::string message) { return tl::unexpected(ToolError{ToolErrorCode::Failed, std::move(message)}); }

// One text for every reason a call's document is not the current one; the call makes no
// distinction between them.
const std::string kGone = "The project named in the question is no longer the one in view; nothing was changed.";

// Case and trailing spaces count, so "Fade-in" and "fade-in " find nothing. Since 0 is a real
// preset, a failed lookup has to be an empty optional and not a number.
TEST(AssistantPresets, NamesMatchByteForByteAndLabelsComeFromTheCatalogue) {
    const struct {
        const char* name;
        std::optional<std::uint8_t> preset;
    } cases[] = {
        {"fade-in", 0},    {"slide-left", 3}, {"loop", 19}, {"Fade-in", std::nullopt}, {"fade-in ", std::nullopt},
        {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ai_preset_by_name(c.name), c.preset) << c.name;
    EXPECT_EQ(ai_preset_label(6), "Drop and bounce");
    EXPECT_EQ(ai_preset_label(13), "Letters close up");
}

// Composition 1 holding layers 3 (from 2 s, its own time starting there), 7 (locked)
// and nothing else; every call names it.
struct AssistantTools : EditorFixture {
    // Layer 7 is the highest id, so the next layer added gets 8. Layer 3 starts at 2 s, so a
    // composition time of 5 s is 3 s in its own time; many expectations below rest on these two
    // numbers.
    void SetUp() override { open(project_with({spanning(solid_layer(3), 2, 10, 2), locked(solid_layer(7))})); }
    // Reads the view at the moment it is called. A test about a question asked earlier has to
    // store the result before it changes the document or composition shown.
    std::optional<CompView> asked() { return current_view(editor); }
    // Every reply is appended, so comparing the whole list also catches a call that answers twice
    // or not at all.
    PendingCall call() {
        return [this](ToolReply reply) { replies.push_back(std::move(reply)); };
    }
    // A valid set of arguments for layer 3, from which the refusal cases change one aspect at a
    // time. The value is a list so that a wrong count of numbers can be passed.
    SetKeyframeArguments opacity_at(double time, std::vector<double> value) {
        return {3, "/transform/opacity", animation::Kind::Number, time, std::move(value), animation::Interp::Linear};
    }
    // Looks in the composition in view, and the times returned are the layer's own, not the
    // composition's.
    std::vector<double> opacity_keys(std::uint64_t id) {
        return animation::animated_key_times_number(layer(id).transform.opacity.value);
    }
    std::vector<ToolReply> replies;
};

TEST_F(AssistantTools, AddLayerPutsTheKindOnTopWithTheNextIdSelectedAlone) {
    const struct {
        const char* kind;
        model::ContentKind content;
    } cases[] = {{"null", model::ContentKind::Null},
                 {"solid", model::ContentKind::Solid},
                 {"shape", model::ContentKind::Shape},
                 {"camera", model::ContentKind::Camera},
                 {"adjustment", model::ContentKind::Adjustment},
                 {"light", model::ContentKind::Light}};
    // The layers pile up from case to case, so the expected id rises by one each time: 8 for the
    // first kind, 13 for the last.
    std::uint64_t id = 8;
    for (const auto& c : cases) {
        run_add_layer_tool(editor, host, asked(), call(), {c.kind, std::nullopt, model::Color{0, 1, 0, 1}});
        // Stops the test on a mismatch, because `layer(id)` below needs the id to be present.
        ASSERT_EQ(layer_ids().back(), id) << c.kind;
        // Relies on the content variant listing its alternatives in the same order as
        // `ContentKind`; reordering either one breaks this comparison.
        EXPECT_EQ(layer(id).content.index(), static_cast<std::size_t>(c.content)) << c.kind;
        EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{id}) << c.kind;
        EXPECT_EQ(replies.back(), ToolReply("Layer added with id " + std::to_string(id) + ".")) << c.kind;
        EXPECT_EQ(last_label(), "AI: Add layer");
        ++id;
    }
    // One undo step and one reply for each of the six calls.
    EXPECT_EQ(steps(), 6u);
    EXPECT_EQ(replies.size(), 6u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(AssistantTools, AShapeIsACentredSquareNamedRectangleAndAGivenNameReplacesTheLayers) {
    run_add_layer_tool(editor, host, asked(), call(), {"shape", std::nullopt, model::Color{0, 1, 0, 1}});
    // This reference points into the project of the current undo step, so it is used only before
    // the next tool call makes another step.
    const model::Layer& shape = layer(8);
    EXPECT_EQ(shape.name, "Rectangle");
    const auto& items = std::get<model::content::Shape>(shape.content).items;
    ASSERT_EQ(items.size(), 1u);
    const auto& group = std::get<model::Group>(items[0].v);
    // Half of 1920 x 1080. The centring sits on the group inside the shape, not on the layer's own
    // transform.
    EXPECT_EQ(animation::animated_value_at_vec2(group.transform.position, 0), (animation::Vec2{960, 540}));
    const auto& rect = std::get<model::shape::Rect>(group.items.at(0).v);
    EXPECT_EQ(animation::animated_value_at_vec2(rect.size, 0), (animation::Vec2{324, 324}));  // 0.3 x 1080

    run_add_layer_tool(editor, host, asked(), call(), {"solid", "Sky", model::Color{0, 0, 1, 1}});
    EXPECT_EQ(layer(9).name, "Sky");
    const auto& solid = std::get<model::content::Solid>(layer(9).content);
    // With no size among the arguments, a solid takes that of the composition.
    EXPECT_EQ(solid.width, 1920u);
    EXPECT_EQ(solid.height, 1080u);
}

TEST_F(AssistantTools, TheFirstLayerOfAnEmptyCompositionGetsId1) {
    // Opened beside the fixture's document, whose layers 3 and 7 have no influence on the id given
    // here.
    open(project_with({}));
    run_add_layer_tool(editor, host, asked(), call(), {"null", std::nullopt, {}});
    EXPECT_EQ(layer_ids(), std::vector<std::uint64_t>{1});
    EXPECT_EQ(replies, std::vector<ToolReply>{ToolReply("Layer added with id 1.")});
}

TEST_F(AssistantTools, AddTextStandsExactlyAtThePointInTheGivenSizeAndColour) {
    // A fractional and a negative coordinate show that the point is neither rounded nor kept
    // inside the composition.
    run_add_text_tool(editor, host, asked(), call(), {"Hello", 900, model::Color{0, 0, 1, 1}, 12.5, -40});
    ASSERT_EQ(layer_ids().back(), 8u);
    const model::Layer& text_layer = layer(8);
    EXPECT_EQ(text_layer.name, "Hello");
    EXPECT_EQ(animation::animated_value_at_vec3(text_layer.transform.position.value, 0),
              (animation::Vec3{12.5, -40, 0}));
    const auto& text = std::get<model::TextLayer>(text_layer.content);
    EXPECT_EQ(animation::animated_value_at_number(text.style.size, 0), 900);  // beyond the default's 400
    EXPECT_EQ(text.fill, model::AnimColor(model::Color{0, 0, 1, 1}));
    EXPECT_EQ(last_label(), "AI: New text");
    EXPECT_EQ(replies, std::vector<ToolReply>{ToolReply("Text added with id 8.")});
}

TEST_F(AssistantTools, SetKeyframeKeysTheValueInLayerTimeAndReplacesAKeyAtTheSameTime) {
    // Selected beforehand so that the check below can show the edit leaves the selection as it
    // was.
    select({3});
    run_set_keyframe_tool(editor, host, asked(), call(), opacity_at(5, {0.25}));
    EXPECT_EQ(opacity_keys(3), std::vector<double>{3});  // composition 5 s is 3 s into the layer
    EXPECT_EQ(animation::animated_value_at_number(layer(3).transform.opacity.value, 3), 0.25);
    EXPECT_EQ(last_label(), "AI: Keyframe");
    EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{3});

    // The same time again: the key count stays at one and the value changes, yet this is an undo
    // step of its own, which makes two.
    run_set_keyframe_tool(editor, host, asked(), call(), opacity_at(5, {0.75}));
    EXPECT_EQ(opacity_keys(3), std::vector<double>{3});
    EXPECT_EQ(animation::animated_value_at_number(layer(3).transform.opacity.value, 3), 0.75);
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(replies, (std::vector<ToolReply>{ToolReply("Keyframe set."), ToolReply("Keyframe set.")}));
}

// Each case must leave the history alone, show exactly one toast with the reason, and give the
// assistant the same short failure. The functions capture nothing and receive the fixture, so
// building the table runs no tool.
TEST_F(AssistantTools, RefusedEditsTellTheUserWhyAndTheAssistantNothingChanged) {
    const std::string kValue = "That value cannot be used.";
    const std::string kNothing = "There is nothing to do here.";
    const struct {
        const char* name;
        std::function<void(AssistantTools&)> run;
        std::string toast;
    } cases[] = {
        {"too many numbers",
         [](AssistantTools& t) {
             // Opacity is a single number, so two values do not fit it.
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), t.opacity_at(5, {1, 2}));
         },
         kValue},
        {"not finite",
         [](AssistantTools& t) {
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), t.opacity_at(5, {NAN}));
         },
         kValue},
        {"beyond 1e9",
         [](AssistantTools& t) {
             // Finite, but past the 1e9 limit, so this refusal is separate from the one for NaN.
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), t.opacity_at(5, {2e9}));
         },
         kValue},
        {"a property a flat layer does not list",
         [](AssistantTools& t) {
             SetKeyframeArguments a = t.opacity_at(5, {30});
             a.path = "/transform/rotation_x";
             // Changed together with the path, so that the refusal comes from the layer not
             // listing the property and not from a mismatch of kinds.
             a.kind = animation::Kind::Angle;
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), a);
         },
         kNothing},
        {"a property of another kind",
         [](AssistantTools& t) {
             // Here the path stays on opacity and only the kind is wrong, the reverse of the case
             // above.
             SetKeyframeArguments a = t.opacity_at(5, {2});
             a.kind = animation::Kind::Angle;
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), a);
         },
         kNothing},
        {"missing layer",
         [](AssistantTools& t) {
             SetKeyframeArguments a = t.opacity_at(5, {0.5});
             // No layer 4 exists in the composition; the user gets the same toast as for having
             // nothing selected.
             a.layer = 4;
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), a);
         },
         "Select a layer first."},
        {"locked layer",
         [](AssistantTools& t) {
             SetKeyframeArguments a = t.opacity_at(5, {0.5});
             a.layer = 7;
             run_set_keyframe_tool(t.editor, t.host, t.asked(), t.call(), a);
         },
         "This layer is locked. Unlock it to change it."},
        {"preset on a locked layer",
         [](AssistantTools& t) {
             run_apply_preset_tool(t.editor, t.host, t.asked(), t.call(), {7, 0, 0, 1});
         },
         "This layer is locked. Unlock it to change it."},
        {"text preset on a solid",
         [](AssistantTools& t) {
             // Preset 11 works on text, and layer 3 is a solid.
             run_apply_preset_tool(t.editor, t.host, t.asked(), t.call(), {3, 11, 0, 1});
         },
         "Select a text layer first."},
        {"composition gone",
         [](AssistantTools& t) {
             // The session is the current one and only the composition is unknown, so the call
             // passes the document check and the user gets a toast. A wrong session instead ends
             // in `kGone` without a toast.
             run_add_layer_tool(t.editor, t.host, CompView{t.session().session_number, 99}, t.call(),
                                {"null", std::nullopt, {}});
         },
         "That composition is gone."},
        {"render of a composition gone",
         [](AssistantTools& t) {
             run_render_tool(t.editor, t.host, CompView{t.session().session_number, 99}, t.call(),
                             {exports::ExportFormat::Gif, true});
         },
         "That composition is gone."},
        {"text size not finite",
         [](AssistantTools& t) {
             run_add_text_tool(t.editor, t.host, t.asked(), t.call(), {"Hi", NAN, {}, 10, 20});
         },
         kValue},
        {"text position not finite",
         [](AssistantTools& t) {
             run_add_text_tool(t.editor, t.host, t.asked(), t.call(), {"Hi", 30, {}, 10, INFINITY});
         },
         kValue},
    };
    for (const auto& c : cases) {
        // Replies and toasts are emptied for each case, so the comparisons below see only what
        // this case produced.
        replies.clear();
        host.documents.toasts.clear();
        const std::size_t before = steps();
        c.run(*this);
        EXPECT_EQ(steps(), before) << c.name;
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast}) << c.name;
        EXPECT_EQ(replies, std::vector<ToolReply>{failure("Nothing changed.")}) << c.name;
        // Matters for the render case: the refusal has to come before the user is asked for a
        // file.
        EXPECT_TRUE(host.documents.save_dialogs.empty()) << c.name;
    }
}

TEST_F(AssistantTools, ApplyPresetAnimatesTheLayerUnderThePresetsLabel) {
    // The lookup result is dereferenced unchecked, so the name has to be one the catalogue knows.
    run_apply_preset_tool(editor, host, asked(), call(), {3, *ai_preset_by_name("fade-in"), 4, 1});
    EXPECT_FALSE(opacity_keys(3).empty());
    // The step carries the preset's label, "Fade in", not the name "fade-in" that the assistant
    // passes.
    EXPECT_EQ(last_label(), "AI: Fade in");
    EXPECT_EQ(replies, std::vector<ToolReply>{ToolReply("Animation applied.")});
}

// The second call finds 0.25 already keyed at that time, so no step is made. Unlike the refusals
// above, this shows no toast, as the user has nothing to put right.
TEST_F(AssistantTools, AKeyAlreadyHoldingTheValueChangesNothingAndOnlyTheAssistantHears) {
    run_set_keyframe_tool(editor, host, asked(), call(), opacity_at(5, {0.25}));
    run_set_keyframe_tool(editor, host, asked(), call(), opacity_at(5, {0.25}));
    EXPECT_EQ(replies, (std::vector<ToolReply>{ToolReply("Keyframe set."), failure("Nothing changed.")}));
    EXPECT_EQ(steps(), 1u);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(AssistantTools, EditsGoToTheNamedCompositionWhicheverOfItsDocumentIsShownNow) {
    // A copy, since the open document's project is const; the second composition is added to it
    // before it is opened as a document of its own.
    model::Project two = document::current_project(session());
    model::Composition second = testing::comp(2);
    // Both compositions hold a layer 3, so an edit that went by layer id alone could land in the
    // wrong one.
    second.layers.push_back(solid_layer(3));
    second.layers.push_back(solid_layer(8));  // the id the new layer of composition 1 gets
    two.comps.push_back(std::move(second));
    open(std::move(two));
    // Taken while composition 1 is still in view; after the next line it would name composition 2
    // and the test would prove nothing.
    const std::optional<CompView> first = asked();
    session().comp_in_view = 2;
    select({3});

    run_set_keyframe_tool(editor, host, first, call(), opacity_at(5, {0.5}));
    // The new id is 8 although composition 2 already has a layer 8: ids are counted per
    // composition, and the highest in composition 1 is 7.
    run_add_layer_tool(editor, host, first, call(), {"null", std::nullopt, {}});
    EXPECT_EQ(replies, (std::vector<ToolReply>{ToolReply("Keyframe set."), ToolReply("Layer added with id 8.")}));
    const model::Composition& comp1 = project().comps[0];
    EXPECT_EQ(animation::animated_key_times_number(comp1.layers[0].transform.opacity.value), std::vector<double>{3});
    EXPECT_EQ(comp1.layers.back().id, 8u);
    EXPECT_EQ(layer_ids(), (std::vector<std::uint64_t>{3, 8}));  // composition 2, shown, is untouched
    // Adding a layer normally selects it; here the selection belongs to the composition shown, so
    // it must stay on 3 and not become 8.
    EXPECT_EQ(session().selection.layers, std::vector<std::uint64_t>{3});
    EXPECT_TRUE(opacity_keys(3).empty());
    EXPECT_EQ(steps(), 2u);
    EXPECT_EQ(session().comp_in_view, 2u);
}

TEST_F(AssistantTools, ACallWhoseDocumentIsNotCurrentChangesNothingAndOnlyTheAssistantHears) {
    const std::optional<CompView> first = asked();
    const std::uint32_t a = first->session;
    open(project_with({solid_layer(3)}));  // another document is shown now
    // No view at all, a session number that no open document has, and a document that is still
    // open but not the one shown. All three must end alike.
    const std::optional<CompView> views[] = {std::nullopt, CompView{a + 7, 1}, first};
    for (const std::optional<CompView>& view : views) {
        replies.clear();
        run_add_layer_tool(editor, host, view, call(), {"null", std::nullopt, {}});
        run_add_text_tool(editor, host, view, call(), {"Hi", 40, {}, 0, 0});
        run_set_keyframe_tool(editor, host, view, call(), opacity_at(5, {0.5}));
        run_apply_preset_tool(editor, host, view, call(), {3, 0, 0, 1});
        run_render_tool(editor, host, view, call(), {});
        // One failure for each of the five tools, the render call included.
        EXPECT_EQ(replies, std::vector<ToolReply>(5, failure(kGone)));
    }
    // `steps()` looks only at the document shown now, so the history of the first one is checked
    // separately; a size of 1 means just the step it opened with.
    EXPECT_EQ(steps(), 0u);
    EXPECT_EQ(document::find_session(editor.documents, a)->history.steps.size(), 1u);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(host.documents.save_dialogs.empty());
}

// The render call, with an export queue whose jobs run at once and end as `outcome` says.
struct AssistantRender : AssistantTools {
    void SetUp() override {
        AssistantTools::SetUp();
        model::Project project = document::current_project(session());
        // The suggested file name is built from the composition's name, hence "Clip.gif" and
        // "Clip.mp4" below. Renaming in a copy and opening that keeps the undo count at zero.
        model::mut(project.comps, 0).name = "Clip";
        open(std::move(project));
        // The job function ignores its inputs, writes no file and returns `outcome` as it stands
        // when the job runs, so a test sets `outcome` before it picks the file. The thread starter
        // runs the job inside the call that queues it, but the result still travels through the
        // host's posted calls, which wait for `deliver`.
        editor.export_queue = std::make_unique<document::ExportJobs>(
            host, [this](const auto&, const auto&, const auto&, auto&) { return outcome; },
            [](std::string, std::function<void()> body) {
                body();
                return tl::expected<void, std::string>{};
            });
    }
    // Runs what the jobs posted to the main thread.
    void deliver() {
        // Each batch is moved out before it runs, because a posted call may post again, and
        // growing the list during the loop would invalidate its iterators. The outer loop picks up
        // those later calls.
        while (!host.documents.posted.empty())
            for (auto& posted : std::exchange(host.documents.posted, {})) posted();
    }
    document::JobOutcome outcome = document::JobOutcome::finished("/out/Clip.gif");
};

TEST_F(AssistantRender, TheChosenFileIsExportedAndTheOutcomeAnswersTheCall) {
    const struct {
        document::JobOutcome outcome;
        ToolReply reply;
    } cases[] = {
        {document::JobOutcome::finished("/out/Clip.gif"), ToolReply("Rendered Clip.gif.")},
        {document::JobOutcome::failed("disk full"), failure("The render failed: disk full")},
        {document::JobOutcome::cancelled(), failure("The render was cancelled.")},
    };
    for (const auto& c : cases) {
        replies.clear();
        outcome = c.outcome;
        // Dialogs from earlier cases stay in the list, so the check is for one more than before.
        const std::size_t asked_before = host.documents.save_dialogs.size();
        run_render_tool(editor, host, asked(), call(), {exports::ExportFormat::Gif, true});
        ASSERT_EQ(host.documents.save_dialogs.size(), asked_before + 1);
        EXPECT_EQ(host.documents.save_dialogs.back().name, "Clip.gif");
        EXPECT_EQ(host.documents.save_dialogs.back().folder, default_export_folder(session()));
        // Answers the save dialog. The job is queued and run within this call, yet the reply
        // arrives only with `deliver`.
        host.documents.save_dialogs.back().chosen(std::filesystem::path("/out/Clip.gif"));
        EXPECT_TRUE(replies.empty());  // the call waits for the export
        deliver();
        EXPECT_EQ(replies, std::vector<ToolReply>{c.reply});
    }
    // The queue keeps the settings in a `std::any`. The pointer form of the cast gives null for
    // another type instead of throwing, and the assertion below stops the test in that case.
    const auto* settings = std::any_cast<exports::ExportSettings>(&editor.export_queue->jobs().back().request.settings);
    ASSERT_NE(settings, nullptr);
    // The whole struct is compared, so fields not set here must keep their defaults in the queued
    // job too.
    exports::ExportSettings expected;
    expected.path = "/out/Clip.gif";
    expected.composition = 1;
    expected.scale = 1.0;
    expected.gif_frame_rate = 15.0;
    expected.use_work_area = false;  // the whole composition
    expected.dizore_blur = true;
    expected.include_sound = true;
    expected.format = exports::ExportFormat::Gif;
    EXPECT_EQ(*settings, expected);
    // Exporting reads the document and must leave no undo step.
    EXPECT_EQ(steps(), 0u);
}

TEST_F(AssistantRender, ACancelledPromptQueuesNothingAndSaysSo) {
    run_render_tool(editor, host, asked(), call(), {exports::ExportFormat::H264, false});
    EXPECT_EQ(host.documents.save_dialogs.back().name, "Clip.mp4");
    // An empty choice stands for a closed dialog. The reply comes from inside this call, with no
    // `deliver`, because no job was queued.
    host.documents.save_dialogs.back().chosen(std::nullopt);
    EXPECT_TRUE(editor.export_queue->jobs().empty());
    EXPECT_EQ(replies, std::vector<ToolReply>{failure("The user did not choose where to save it.")});
}

}  // namespace
}  // namespace editor::commands
