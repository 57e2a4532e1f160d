// The checks of the changing tools: what they refuse and with which words, the defaults
// they fill in, the numbers a keyframe gets and the texts the user approves.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ai/edit_requests.hpp"
#include "ai/render_format.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/keyed_properties.hpp"

namespace ai {
namespace {

namespace commands = editor::commands;
namespace json = platform::json;
using bridge::ToolErrorCode;
using editor::testing::comp;
using editor::testing::layer_of;
using editor::testing::named;
using editor::testing::solid_layer;

// Composition 1 (1920 x 1080, 10 s) of "Film.kinema" in view, holding the solid "Sky" (3)
// at [0, 0, 5] and the text layer "Title" (5); the playhead at 2.5 s.
DocumentSnapshot snapshot_of(model::Composition c) {
    // Everything the snapshot points to lives in this shared project, so copies of a snapshot stay
    // valid for as long as one of them keeps the project.
    auto project = std::make_shared<const model::Project>(editor::testing::project_of({std::move(c)}));
    DocumentSnapshot s;
    s.document_id = 3;
    s.document_name = "Film.kinema";
    // The composition pointer has to be taken before the move below empties `project`. Moving the
    // shared pointer does not move the project itself, so the address stays good.
    s.comp = &project->comps[0];
    s.project = std::move(project);
    // Neither 0 nor a time used elsewhere in these tests, so a start of 2.5 can only have come
    // from the playhead.
    s.playhead = 2.5;
    return s;
}

// The height can vary because the default text size is worked out from it; at 1080 that size is
// 108.
model::Composition film(std::uint32_t height = 1080) {
    model::Composition c = comp(1, 1920, height);
    model::Layer sky = named(solid_layer(3), "Sky");
    // The z of 5 shows whether a keyframe given as [x, y] keeps the depth the layer already has or
    // resets it.
    sky.transform.position.value = animation::Vec3{0, 0, 5};
    c.layers.push_back(std::move(sky));
    // Letter presets need a text layer, and this is the one they are accepted on. The ids 3 and 5
    // leave 4 free for the missing layer cases.
    model::Layer title = named(layer_of(5, model::TextLayer{}), "Title");
    std::get<model::TextLayer>(title.content).text = "Hi";
    c.layers.push_back(std::move(title));
    return c;
}

// Pass valid JSON only: the result is unwrapped without a check.
json::Value parsed(const char* text) { return json::parse(text).value(); }

// A valid request for Sky unless the caller makes it wrong: layer 3, at 1 s, with no ease given.
// Cases that need another layer or an ease change the returned record.
KeyArgs key(std::string property, const char* value, double time = 1) {
    return {3, std::move(property), time, parsed(value), std::nullopt};
}

template <class T>
const T& payload(const Checked<EditRequest>& request) {
    // Asking for the wrong payload type throws, so reading a payload also checks which kind of
    // change was made. The reference points into the request, so a temporary request may be used
    // only within the same expression.
    return std::get<T>(request.value().payload);
}

// Shared by the tests and never changed; being at namespace scope, it can be read by the lambdas
// in the tables without a capture.
const DocumentSnapshot kFilm = snapshot_of(film());

using media_core::VideoCodec;
// With all of these on offer the encoder check cannot refuse a format, so the render cases depend
// on the format word alone.
const std::vector<VideoCodec> kAllCodecs{VideoCodec::H264, VideoCodec::Hevc, VideoCodec::HevcWithAlpha,
                                         VideoCodec::ProRes422, VideoCodec::ProRes4444};

// Apart from the fault it is named for, a case uses valid arguments, so the message shows which
// check refused it.
TEST(EditRequests, RefusalsTellTheAssistantWhatToFix) {
    const struct {
        const char* name;
        // The check is stored as a function and runs inside the loop, where a failure can be
        // reported with the name of its case.
        std::function<Checked<EditRequest>()> check;
        const char* message;
    } cases[] = {
        {"kind with a capital", [] { return check_add_layer({"Solid"}, kFilm); },
         "kind is solid, shape, null, adjustment, camera or light."},
        {"colour of a null",
         [] {
             // A null layer still has its colour checked. G is not a hexadecimal digit, so the
             // right length and the leading # are not enough.
             return check_add_layer({"null", std::nullopt, "#GG0000"}, kFilm);
         },
         "Colours are #RRGGBB."},
        {"blank text", [] { return check_add_text({" \n\t "}, kFilm); }, "Give the text some words."},
        {"wide spaces only", [] { return check_add_text({"\u3000\u00a0"}, kFilm); }, "Give the text some words."},
        {"size below 4",
         [] {
             // Just under the lower limit; 4 itself is accepted in the test of the default size.
             return check_add_text({"Hi", 3.9}, kFilm);
         },
         "size is 4 to 600 pixels."},
        {"size above 600",
         [] {
             // Just over the upper limit; 600 itself is accepted in the test of the default size.
             return check_add_text({"Hi", 600.5}, kFilm);
         },
         "size is 4 to 600 pixels."},
        {"text colour",
         [] {
             // Colour names are not understood, not even common ones.
             return check_add_text({"Hi", std::nullopt, "white"}, kFilm);
         },
         "Colours are #RRGGBB."},
        {"far position",
         [] {
             // One bad coordinate is enough to refuse the pair: x is 0 here, and y is just beyond
             // a million below zero.
             return check_add_text({"Hi", std::nullopt, std::nullopt, ArgPair{0, -1000001}}, kFilm);
         },
         "position is [x, y] in pixels."},
        {"keyframe on a missing layer",
         [] {
             // The property and value are good, so the refusal can only come from the id, which
             // falls between the two layers of the film.
             KeyArgs a = key("opacity", "50");
             a.layer = 4;
             return check_set_keyframe(a, kFilm);
         },
         "No layer has that id; call list_layers."},
        {"negative time", [] { return check_set_keyframe(key("opacity", "50", -0.001), kFilm); },
         "Times are seconds within the composition."},
        {"time past the end", [] { return check_set_keyframe(key("opacity", "50", 10.001), kFilm); },
         "Times are seconds within the composition."},
        {"property with a capital", [] { return check_set_keyframe(key("Opacity", "50"), kFilm); },
         "property is position, scale, rotation, opacity or anchor."},
        {"rotation as text", [] { return check_set_keyframe(key("rotation", R"("90")"), kFilm); }, "Give a number."},
        {"opacity too large", [] { return check_set_keyframe(key("opacity", "10000000"), kFilm); }, "Give a number."},
        {"scale as a pair", [] { return check_set_keyframe(key("scale", "[50, 50]"), kFilm); }, "scale is a percent."},
        {"position of four", [] { return check_set_keyframe(key("position", "[1, 2, 3, 4]"), kFilm); }, "Give [x, y]."},
        {"position of one number", [] { return check_set_keyframe(key("position", "5"), kFilm); }, "Give [x, y]."},
        {"anchor with a word", [] { return check_set_keyframe(key("anchor", R"([1, "2"])"), kFilm); }, "Numbers only."},
        {"ease word",
         [] {
             // The ease is checked even though everything else about the keyframe would pass.
             KeyArgs a = key("opacity", "50");
             a.ease = "fast";
             return check_set_keyframe(a, kFilm);
         },
         "ease is even, smooth or jump."},
        {"preset on a missing layer",
         [] {
             // "pop" is a known preset, so the message has to be about the layer.
             return check_apply_preset({9, "pop"}, kFilm);
         },
         "No layer has that id; call list_layers."},
        {"unknown preset",
         [] {
             // Sky exists, so the message has to be about the preset.
             return check_apply_preset({3, "wobble"}, kFilm);
         },
         "Unknown preset; see the list in the tool's description."},
        {"letters on a solid",
         [] {
             // The preset is known and the layer exists; they just do not fit together. The same
             // preset passes on layer 5, the text layer.
             return check_apply_preset({3, "typewriter"}, kFilm);
         },
         "That preset animates letters and needs a text layer."},
        {"preset past the end",
         [] {
             // The third field is the start. The composition ends at 10 s, so 10.5 lies outside
             // it.
             return check_apply_preset({3, "pop", 10.5}, kFilm);
         },
         "Times are seconds within the composition."},
        {"preset too long",
         [] {
             // The fourth field is the length. The start is left out and falls back to the
             // playhead, which is valid, so the length alone is at fault.
             return check_apply_preset({3, "pop", std::nullopt, 10.5}, kFilm);
         },
         "seconds is 0.1 to 10."},
        {"preset too short",
         [] {
             // Just under the shortest length; 0.1 itself is accepted in the test of the presets.
             return check_apply_preset({3, "pop", std::nullopt, 0.09}, kFilm);
         },
         "seconds is 0.1 to 10."},
        {"png", [] { return check_render({"png"}, kFilm, kAllCodecs); },
         "PNG sequences are rendered from the app's Export dialog."},
        {"unknown format", [] { return check_render({"H264"}, kFilm, kAllCodecs); },
         "Unknown format; see the list in the tool's description."},
    };
    for (const auto& c : cases) {
        const Checked<EditRequest> request = c.check();
        // A request that passed has no error to read, so the test stops here and names the case.
        ASSERT_FALSE(request) << c.name;
        // Code and text are compared together: all of these refusals are InvalidArguments, and the
        // assistant sees the words exactly as written in the table.
        EXPECT_EQ(request.error(), (bridge::ToolError{ToolErrorCode::InvalidArguments, c.message})) << c.name;
    }
}

TEST(EditRequests, EveryChangeNeedsACompositionInView) {
    DocumentSnapshot none = kFilm;
    // The project stays in the snapshot and only the composition goes, so the checks must look at
    // the composition, not merely at whether a project is open.
    none.comp = nullptr;
    // The arguments are valid against the film, so the missing composition is the one reason left
    // to refuse them.
    const Checked<EditRequest> requests[] = {
        check_add_layer({"solid"}, none),
        check_add_text({"Hi"}, none),
        check_set_keyframe(key("opacity", "50"), none),
        check_apply_preset({3, "pop"}, none),
        check_render({}, none, kAllCodecs),
    };
    for (const Checked<EditRequest>& request : requests) {
        ASSERT_FALSE(request);
        EXPECT_EQ(request.error().code, ToolErrorCode::NoDocument);
        // The five tools share one sentence, so the assistant gets the same advice whichever
        // change it tried.
        EXPECT_EQ(request.error().message, "Nothing is open. Ask the user to open or start a kinema project.");
    }
}

TEST(EditRequests, AddLayerAsksForTheKindAndCarriesItsColourAndName) {
    const Checked<EditRequest> plain = check_add_layer({"shape"}, kFilm);
    EXPECT_EQ(plain->texts.summary, "Add a shape layer");
    EXPECT_EQ(plain->texts.document, "Film.kinema");
    EXPECT_TRUE(plain->texts.undo_note);
    // Adding a layer has nothing more to show than its summary, so the lists of changes and the
    // preview stay empty.
    EXPECT_TRUE(plain->texts.changes.empty() && plain->texts.preview.empty());
    // With no colour given, the check fills in this one, fully opaque.
    EXPECT_EQ(payload<commands::AddLayerArguments>(plain).color, (animation::Color{0.88, 0.21, 0.48, 1.0}));
    // A missing name is passed on as missing; no default name is made up at this stage.
    EXPECT_EQ(payload<commands::AddLayerArguments>(plain).name, std::nullopt);

    // Two rules in one call: the name is longer than allowed, and the colour has eight digits.
    const Checked<EditRequest> named_red = check_add_layer({"solid", std::string(250, 'n'), "#FF000080"}, kFilm);
    // A long name is cut to 200 characters instead of being refused.
    EXPECT_EQ(payload<commands::AddLayerArguments>(named_red).name, std::string(200, 'n'));
    // The last two digits are the opacity: 80 in hexadecimal is 128, and 128 / 255 is about 0.502.
    // The refusal text mentions #RRGGBB alone, but this longer form passes.
    EXPECT_EQ(payload<commands::AddLayerArguments>(named_red).color, (animation::Color{1, 0, 0, 128 / 255.0}));
}

TEST(EditRequests, AddTextFillsInSizePlaceAndColourFromTheComposition) {
    const Checked<EditRequest> request = check_add_text({"Hello\r\nworld"}, kFilm);
    const auto& text = payload<commands::AddTextArguments>(request);
    // The line break is kept exactly as sent; shortening happens only in the summary.
    EXPECT_EQ(text.text, "Hello\r\nworld");
    // A tenth of the height: 1080 / 10 = 108.
    EXPECT_EQ(text.size, 108);
    // With no position given the text goes to the middle of the composition: 1920 / 2 = 960 and
    // 1080 / 2 = 540.
    EXPECT_EQ(text.x, 960);
    EXPECT_EQ(text.y, 540);
    EXPECT_EQ(text.color, (animation::Color{1, 1, 1, 1}));
    // The approval shows the first line only, and without the carriage return that ends it.
    EXPECT_EQ(request->texts.summary, "Add the text \"Hello\"");

    // The text has words, so it is accepted, but its first line is empty and the summary quotes
    // nothing.
    EXPECT_EQ(check_add_text({"\nBelow"}, kFilm)->texts.summary, "Add the text \"\"");
    // Two spaces and 2498 accented letters make 2500 characters. The cut at 2000 leaves the spaces
    // and 1998 letters, 2 + 1998 * 2 = 3998 bytes, so leading spaces are kept and count towards
    // the limit. A cut by bytes would keep about half as many letters.
    std::string long_text = "  ";
    for (int i = 0; i < 2498; ++i) long_text += "\u00e9";  // two bytes each: cut by characters
    EXPECT_EQ(payload<commands::AddTextArguments>(check_add_text({long_text}, kFilm)).text,
              long_text.substr(0, 2 + 1998 * 2));
}

// A tenth of the height is brought into the range a caller may ask for: 30 gives 3 and is raised
// to 4, 41 gives 4.1 and stays, 7000 gives 700 and is lowered to 600.
TEST(EditRequests, TheDefaultTextSizeFitsEveryCompositionHeight) {
    const struct {
        std::uint32_t height;
        double size;
    } cases[] = {{30, 4}, {41, 4.1}, {7000, 600}};
    for (const auto& c : cases) {
        const Checked<EditRequest> request = check_add_text({"Hi"}, snapshot_of(film(c.height)));
        ASSERT_TRUE(request) << c.height;
        // Compared with a little tolerance, since a tenth of 41 has no exact binary form.
        EXPECT_DOUBLE_EQ(payload<commands::AddTextArguments>(request).size, c.size) << c.height;
    }
    // Both ends of the range belong to it when the size is given by the caller.
    EXPECT_EQ(payload<commands::AddTextArguments>(check_add_text({"Hi", 4}, kFilm)).size, 4);
    EXPECT_EQ(payload<commands::AddTextArguments>(check_add_text({"Hi", 600}, kFilm)).size, 600);
}

TEST(EditRequests, KeyframeValuesAreScaledAndKeepTheComponentsNotGiven) {
    // Percents become fractions, so 50 is stored as 0.5 and 40 as 0.4. One scale number sets x and
    // y and leaves z at 1. A position of two numbers keeps Sky's z of 5, while an anchor of three
    // replaces everything. The rotation is passed on unscaled, and 9999999 is still accepted where
    // 10000000 is refused for opacity.
    const struct {
        const char* property;
        const char* value;
        const char* path;
        animation::Kind kind;
        std::vector<double> numbers;
    } cases[] = {
        {"scale", "50", "/transform/scale", animation::Kind::Vec3, {0.5, 0.5, 1}},
        {"position", "[10, 20]", "/transform/position", animation::Kind::Vec3, {10, 20, 5}},
        {"anchor", "[1, 2, 3]", "/transform/anchor", animation::Kind::Vec3, {1, 2, 3}},
        {"opacity", "40", "/transform/opacity", animation::Kind::Number, {0.4}},
        {"rotation", "9999999", "/transform/rotation", animation::Kind::Angle, {9999999}},
    };
    for (const auto& c : cases) {
        const Checked<EditRequest> request = check_set_keyframe(key(c.property, c.value), kFilm);
        ASSERT_TRUE(request) << c.property;
        const auto& set = payload<commands::SetKeyframeArguments>(request);
        EXPECT_EQ(set.path, c.path);
        EXPECT_EQ(set.kind, c.kind);
        // Stops before the loop below could read past the end of a value that is too short.
        ASSERT_EQ(set.value.size(), c.numbers.size()) << c.property;
        for (std::size_t i = 0; i < c.numbers.size(); ++i) EXPECT_DOUBLE_EQ(set.value[i], c.numbers[i]) << c.property;
    }
}

TEST(EditRequests, TheCurrentValueIsReadAtTheLayersOwnTime) {
    model::Composition c = film();
    // This layer's own clock starts 2 s into the composition, which makes layer time and
    // composition time differ.
    model::Layer late = editor::testing::spanning(solid_layer(8), 2, 10, 2);
    // The depth runs from 0 to 10 over the layer's first two seconds. At layer time 1 it is
    // halfway, at 5; read at composition time 3 it would be past the last key and not 5.
    late.transform.position.value = editor::testing::keyed_vec3({{0, {0, 0, 0}}, {2, {0, 0, 10}}});
    c.layers.push_back(std::move(late));
    // Only x and y are given, so z has to come from the animated position at that moment.
    KeyArgs a = key("position", "[1, 2]", 3);
    a.layer = 8;
    const Checked<EditRequest> request = check_set_keyframe(a, snapshot_of(std::move(c)));
    ASSERT_TRUE(request);
    EXPECT_EQ(payload<commands::SetKeyframeArguments>(request).value, (std::vector<double>{1, 2, 5}))
        << "composition 3 s is 1 s into the layer";
}

TEST(EditRequests, KeyframesTakeTheEaseAndTheTimeUpToTheEnd) {
    // Leaving the ease out means the same as "smooth".
    const struct {
        std::optional<std::string> ease;
        animation::Interp interp;
    } eases[] = {{std::nullopt, animation::Interp::Bezier},
                 {"smooth", animation::Interp::Bezier},
                 {"even", animation::Interp::Linear},
                 {"jump", animation::Interp::Hold}};
    for (const auto& e : eases) {
        // The end of the composition is itself a valid time; 10.001 is refused in the table of
        // refusals.
        KeyArgs a = key("scale", "50", 10);
        a.ease = e.ease;
        const Checked<EditRequest> request = check_set_keyframe(a, kFilm);
        ASSERT_TRUE(request);
        EXPECT_EQ(payload<commands::SetKeyframeArguments>(request).ease, e.interp);
        EXPECT_EQ(payload<commands::SetKeyframeArguments>(request).time, 10);
        // The user sees the layer's name instead of its id, and the time with two decimals.
        EXPECT_EQ(request->texts.summary, "Set scale of Sky at 10.00 s");
    }
}

TEST(EditRequests, PresetsStartAtThePlayheadUnlessToldAndLastASecond) {
    // Neither start nor length is given, so both defaults are seen: the playhead at 2.5 s and one
    // second.
    const Checked<EditRequest> request = check_apply_preset({3, "fade-in"}, kFilm);
    const auto& preset = payload<commands::ApplyPresetArguments>(request);
    // The request carries the preset's index, not its word. Reordering the presets therefore
    // breaks this check and the one for "typewriter" below.
    EXPECT_EQ(preset.preset, 0);
    EXPECT_EQ(preset.start, 2.5);
    EXPECT_EQ(preset.duration, 1);
    EXPECT_EQ(request->texts.summary, "Apply \"Fade in\" to Sky");

    // Both ends of the length range are accepted. Starting at 4 s, the longer one runs to 14 s,
    // past the composition's end at 10 s, so the start must lie inside the composition but the end
    // need not.
    for (const double seconds : {0.1, 10.0})
        EXPECT_EQ(payload<commands::ApplyPresetArguments>(check_apply_preset({3, "pop", 4, seconds}, kFilm)).duration,
                  seconds);
    // A start of 0 is a given value, and it is accepted like any other time within the
    // composition.
    EXPECT_EQ(payload<commands::ApplyPresetArguments>(check_apply_preset({5, "typewriter", 0}, kFilm)).preset, 11);
}

TEST(EditRequests, RenderAsksWithTheFormatsLabelAndCannotBeUndone) {
    // Leaving the format out gives the same result as "h264". The summaries use the labels a user
    // reads, not the words the assistant sends.
    const struct {
        std::optional<std::string> format;
        exports::ExportFormat chosen;
        const char* summary;
    } cases[] = {{std::nullopt, exports::ExportFormat::H264, "Render as MP4 video"},
                 {"h264", exports::ExportFormat::H264, "Render as MP4 video"},
                 {"hevc", exports::ExportFormat::Hevc, "Render as Smaller MP4"},
                 {"prores", exports::ExportFormat::ProRes, "Render as ProRes 422"},
                 {"prores4444", exports::ExportFormat::ProRes4444, "Render as ProRes 4444 with transparency"},
                 {"hevc-alpha", exports::ExportFormat::HevcAlpha, "Render as HEVC with transparency"},
                 {"gif", exports::ExportFormat::Gif, "Render as Animated GIF"},
                 {"lottie", exports::ExportFormat::Lottie, "Render as Lottie for the web"}};
    for (const auto& c : cases) {
        const std::string shown = c.format.value_or("(none)");
        const Checked<EditRequest> request = check_render({c.format, true}, kFilm, kAllCodecs);
        ASSERT_TRUE(request) << shown;
        EXPECT_EQ(request->texts.summary, c.summary) << shown;
        // A rendered file is not an edit of the project, so the approval must not promise that
        // undo takes it back.
        EXPECT_FALSE(request->texts.undo_note);
        EXPECT_EQ(payload<commands::RenderArguments>(request).format, c.chosen) << shown;
        EXPECT_TRUE(payload<commands::RenderArguments>(request).whole);
    }
    // Unless the caller asks for the whole composition, the flag stays false.
    EXPECT_FALSE(payload<commands::RenderArguments>(check_render({}, kFilm, kAllCodecs)).whole);
    // Without an encoder only the movie formats are refused.
    EXPECT_EQ(check_render({}, kFilm, {}).error().message, "This computer has no encoder for that format.");
    // A GIF passes with no codec on offer at all.
    EXPECT_TRUE(check_render({"gif"}, kFilm, {}));
}

// A movie format needs its own codec: having H.264 does not make ProRes 4444 possible. GIF and
// Lottie pass with an empty list.
TEST(EditRequests, OnlyMovieFormatsNeedAnEncoder) {
    const std::vector<VideoCodec> h264_only{VideoCodec::H264};
    const struct {
        exports::ExportFormat format;
        std::vector<VideoCodec> codecs;
        bool encodable;
    } cases[] = {{exports::ExportFormat::H264, h264_only, true},
                 {exports::ExportFormat::H264, {}, false},
                 {exports::ExportFormat::ProRes4444, h264_only, false},
                 {exports::ExportFormat::Gif, {}, true},
                 {exports::ExportFormat::Lottie, {}, true}};
    for (const auto& c : cases)
        EXPECT_EQ(render_format_encodable(c.format, c.codecs), c.encodable) << static_cast<int>(c.format);
}

TEST(EditRequests, AnUnnamedDocumentIsNotNamedInTheApproval) {
    // The field is left out altogether, so the approval has no blank name to show.
    EXPECT_EQ(new_approval_request("Add", "").document, std::nullopt);
}

}  // namespace
}  // namespace ai
