// The learn guides: their texts from the catalogue, their pictures from those built into
// the program, and their demonstrations.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/content_files.hpp"
#include "editor/commands/help_topics.hpp"
#include "editor/controller/editor_content.hpp"
#include "editor/controller/editor_window_route.hpp"
#include "gui/window/window.hpp"
#include "model/help_step_texts.hpp"
#include "model/ui_strings.hpp"
#include "shell/home/sample_install.hpp"

namespace editor::controller {

namespace {

using commands::kKeepChoice;
using model::UiRow;
namespace hints = model::help_step_texts;

// Where a guide's demonstration takes the editor, once its sample is open.
struct ShowMe {
    // Also decides what the other fields may say: `layer` and `time` refer to this sample's
    // content.
    std::string_view sample;
    std::string_view layer;  // empty: the selection stays
    double time = 0;  // seconds
    // `kKeepChoice` stands for no change, so a guide names a tool or tab only where its
    // demonstration needs one.
    std::uint8_t tool = kKeepChoice;
    std::uint8_t left_tab = kKeepChoice;
    // Becomes `inspector_tab` in the place handed to the command.
    std::uint8_t right_tab = kKeepChoice;
    bool open_export = false;
    std::string_view target;  // the element pointed at; empty: none
    // Null when the guide points at nothing, as "export" does.
    model::HelpStepTexts bubble = nullptr;
};

struct GuideCard {
    // Also the name under which the guide's own picture is looked up when `card_of` is empty.
    std::string_view id;
    // Without a value the guide has no section, as with the first four.
    std::optional<UiRow> section;
    // The nine rows must follow one another in `UiRow`, in this order. A row inserted among them
    // shifts every later text of that guide.
    UiRow first_row;  // of its nine catalogue rows: steps 1 to 5, introduction, summary, tip, title
    std::string_view keywords;
    std::string_view card_of;  // the sample whose card picture it shows; empty: its own picture
    ShowMe show_me;
};

// Steps take the offsets 0 to 4, so the introduction comes next at 5. Changing the number of steps
// means moving the four offsets below as well.
constexpr std::size_t kStepCount = 5;
constexpr std::size_t kIntroduction = 5;
constexpr std::size_t kSummary = 6;
constexpr std::size_t kTip = 7;
constexpr std::size_t kTitle = 8;

// Cast to the type of `ShowMe::tool`, which has to hold `kKeepChoice` as well as a tool.
constexpr auto kRectangleTool = static_cast<std::uint8_t>(Tool::Rectangle);
constexpr auto kTextTool = static_cast<std::uint8_t>(Tool::Type);

// In the order listed.
const std::array<GuideCard, 12> kGuideCards{{
    {"start",
     std::nullopt,
     UiRow::LearnStart,
     "new project composition size template sample workspace timeline viewer",
     "title",
     {"title", "", 3.4, kKeepChoice, 0, kKeepChoice, false, "presets", hints::project}},
    {"keyframes",
     std::nullopt,
     UiRow::LearnKeyframes,
     "keyframe stopwatch animate diamond position",
     "",
     {"chart", "Bar 7", 1.3, kKeepChoice, kKeepChoice, 0, false, "inspector", hints::keyframes}},
    {"presets",
     std::nullopt,
     UiRow::LearnPresets,
     "preset ready-made animation fade slide pop bounce",
     "",
     {"social", "Details", 4.0, kKeepChoice, 1, kKeepChoice, false, "presets", hints::animations}},
    {"export",
     std::nullopt,
     UiRow::LearnExport,
     "export render mp4 gif lottie prores transparent png queue",
     "chart",
     {"chart", "", 4.5, kKeepChoice, kKeepChoice, kKeepChoice, true, "", nullptr}},
    {"text",
     UiRow::LearnSectionText,
     UiRow::LearnText,
     "type tool title font size tracking leading",
     "",
     {"social", "Line 1", 4.0, kTextTool, kKeepChoice, 1, false, "tools", hints::text}},
    {"text-animators",
     UiRow::LearnSectionText,
     UiRow::LearnTextAnimators,
     "text animator range selector per character typewriter reveal",
     "",
     {"title", "Title", 0.95, kKeepChoice, kKeepChoice, 1, false, "inspector", hints::animate_text}},
    {"shapes",
     UiRow::LearnSectionShapes,
     UiRow::LearnShapes,
     "shape layer rectangle ellipse pen path trim paths draw on stroke fill repeater",
     "",
     {"logo", "Ring", 0.95, kRectangleTool, kKeepChoice, 0, false, "tools", hints::rectangle}},
    {"follow",
     UiRow::LearnSectionShapes,
     UiRow::LearnFollow,
     "parent pick whip track matte stencil precompose nested composition",
     "lower_third",
     {"lower_third", "Name", 2.4, kKeepChoice, kKeepChoice, 0, false, "inspector", hints::stencil}},
    {"effects",
     UiRow::LearnSectionShapes,
     UiRow::LearnEffects,
     "effect glow blur drop shadow colour look keying",
     "title",
     {"title", "Harbour lights", 4.0, kKeepChoice, 2, 2, false, "presets", hints::effects}},
    {"easing",
     UiRow::LearnSectionTiming,
     UiRow::LearnEasing,
     "easy ease bezier interpolation graph editor curves hold keyframe speed",
     "",
     {"logo", "Mark", 1.3, kKeepChoice, kKeepChoice, kKeepChoice, false, "timeline", hints::movement}},
    {"timing",
     UiRow::LearnSectionTiming,
     UiRow::LearnTiming,
     "trim in out point split layer work area timeline bar",
     "",
     {"lower_third", "Job title", 0.75, kKeepChoice, kKeepChoice, kKeepChoice, false, "timeline",
      hints::when_layers_show}},
    {"expressions",
     UiRow::LearnSectionTiming,
     UiRow::LearnExpressions,
     "expression wiggle loopout time script javascript",
     "",
     {"countdown", "Ring", 1.45, kKeepChoice, kKeepChoice, 0, false, "inspector", hints::expression}},
}};

// Adds the offset to the number of the first row. If a guide's first row were number 200, its
// third step would be row 202 and its title, at offset 8, row 208. Nothing checks the range, so
// `offset` must stay below 9.
std::string row_text(UiRow first, std::size_t offset) {
    return model::ui_string(static_cast<UiRow>(static_cast<std::uint16_t>(first) + offset));
}

// Shows the introduction first, then the steps, then the tip, although the catalogue keeps the
// steps first. Title and summary are left out because `guides` puts them in fields of their own.
std::vector<shell::learn::GuideBlock> blocks_of(UiRow first) {
    shell::learn::Steps steps;
    for (std::size_t i = 0; i < kStepCount; ++i) steps.texts.push_back(row_text(first, i));
    return {shell::learn::Paragraph{row_text(first, kIntroduction)}, std::move(steps),
            shell::learn::Aside{row_text(first, kTip)}};
}

// "start" borrows the card of the sample "title", while "keyframes" has a picture of its own. An
// unknown sample, or one with an empty card, gives no picture. The result is a view of the bytes,
// not a copy.
std::optional<std::span<const std::uint8_t>> picture_of(const GuideCard& card) {
    if (card.card_of.empty()) return content::guide_picture(card.id);
    const std::optional<content::SampleFiles> files = content::sample_files(card.card_of);
    if (!files || files->card.empty()) return std::nullopt;
    return files->card;
}

// Turns the table's empty strings into unset values, so the command can tell "leave alone" from a
// name. For "export" the time is 4.5 and `open_export` is true, while the layer name and the hint
// target stay unset; for "timing" the layer is "Job title" and the target "timeline".
commands::HelpPlace place_of(const ShowMe& show_me) {
    commands::HelpPlace place;
    place.time = show_me.time;
    if (!show_me.layer.empty()) place.layer_name = std::string(show_me.layer);
    place.tool = show_me.tool;
    place.left_tab = show_me.left_tab;
    place.inspector_tab = show_me.right_tab;
    place.open_export = show_me.open_export;
    if (!show_me.target.empty()) place.hint_target = std::string(show_me.target);
    place.hint_texts = show_me.bubble;
    return place;
}

// Opens a copy of the sample, then, once the current update is over, takes the main
// window's editor to the place, whatever document it shows by then.
shell::learn::ShowMeAction show_me_action(const ShowMe& show_me) {
    // The entry is copied into the action, but its string views still point at the text they were
    // made from. That works for `kGuideCards`, whose strings are literals; an entry built from
    // temporary strings would not outlive them.
    return std::make_shared<const std::function<void(gui::Window&, gui::App&)>>(
        [show_me](gui::Window& window, gui::App& app) {
            // The sample has to be opened before the step is handed over, since the layer and time
            // in the place belong to it.
            shell::learn::open_sample(show_me.sample, window.handle(), app);
            // The place is worked out at the click and owns its strings, so the waiting step does
            // not depend on this action still existing.
            run_in_editor_window(
                app, [place = place_of(show_me)](Editor& e, EditorHost& h) { commands::show_help_topic(e, h, place); });
        });
}

}  // namespace

// Builds the whole list anew on each call, in table order, so the texts are the ones the catalogue
// gives at that moment. The demonstrations are only prepared here; no sample is opened until an
// action runs.
std::vector<shell::learn::Guide> EditorContent::guides() const {
    std::vector<shell::learn::Guide> guides;
    guides.reserve(kGuideCards.size());
    for (const GuideCard& card : kGuideCards) {
        shell::learn::Guide guide;
        guide.id = card.id;
        // Left at its default for guides without a section.
        if (card.section) guide.section = model::ui_string(*card.section);
        guide.title = row_text(card.first_row, kTitle);
        guide.summary = row_text(card.first_row, kSummary);
        guide.keywords = card.keywords;
        // May be empty, and the guide is listed all the same.
        guide.picture = picture_of(card);
        guide.blocks = blocks_of(card.first_row);
        guide.show_me = show_me_action(card.show_me);
        guides.push_back(std::move(guide));
    }
    return guides;
}

}  // namespace editor::controller
