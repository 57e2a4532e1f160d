/*
 * Supplies the start screen with the editor's own content: guided tasks, new sizes, recent files
 * and the actions behind them. The cards are built from fixed tables and the text catalogue, and
 * their actions carry an index back into those tables. Clicking one runs a step on the editor in
 * the main window, while the recent files are read and changed directly on the editor found
 * through the app. Without an editor the recent list is empty and removing does nothing.
 */
#include "editor/controller/editor_content.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "document/package_reader.hpp"
#include "document/sessions/comp_preset_texts.hpp"
#include "document/sessions/opening.hpp"
#include "editor/commands/file_commands.hpp"
#include "editor/commands/new_documents.hpp"
#include "editor/controller/editor_window_route.hpp"
#include "editor_action.hpp"
#include "model/file_kinds.hpp"
#include "model/ui_strings.hpp"

namespace editor::controller {

namespace {

using model::UiRow;

// What the start screen shows of each guided task besides its id and title, by the task's index.
struct TaskCard {
    UiRow description;
    std::string_view keywords;
    std::string_view icon;
};

// Paired with `commands::kGuidedTasks` by index, so both lists must be reordered together. The
// assertion below compares only their lengths and does not notice a swapped pair.
constexpr std::array<TaskCard, 6> kTaskCards{{
    {UiRow::TaskLogoAbout, "logo reveal brand sting", "icons/hexagon.svg"},
    {UiRow::TaskLowerThirdAbout, "lower third name title bar caption", "icons/rectangle-horizontal.svg"},
    {UiRow::TaskVideoTitleAbout, "title opener headline text", "icons/type.svg"},
    {UiRow::TaskSocialAbout, "instagram post story social reel", "icons/smartphone.svg"},
    {UiRow::TaskIntroAbout, "intro kinetic typography words", "icons/clapperboard.svg"},
    {UiRow::TaskLottieAbout, "lottie json web bodymovin", "icons/globe.svg"},
}};
static_assert(kTaskCards.size() == commands::kGuidedTasks.size());

// The presets the start screen offers: the first five.
constexpr std::size_t kOfferedSizes = 5;
// Shared by all the size cards, so a search for one of these words matches them alike.
constexpr std::string_view kSizeKeywords = "new composition size";

// Chooses by preset id: "vertical" and "post" get the phone, "square" the square, and any other
// id, including a new one, the monitor.
std::string_view size_icon(std::string_view id) {
    if (id == "square") return "icons/square.svg";
    if (id == "vertical" || id == "post") return "icons/smartphone.svg";
    return "icons/monitor-play.svg";
}

// A package that cannot be read gives no thumbnail, and the reason is dropped.
std::optional<std::vector<std::uint8_t>> read_thumbnail(const std::filesystem::path& package) {
    auto thumbnail = document::read_package_thumbnail(package, document::kPackageLimits);
    if (!thumbnail) return std::nullopt;
    return std::move(*thumbnail);
}

}  // namespace

std::string EditorContent::app_icon() const { return "icons/orbit.svg"; }

gui::Hsla EditorContent::app_accent() const { return gui::Hsla{0.9333333f, 0.7327587f, 0.5450980f, 1.0f}; }

std::string EditorContent::craft_name() const { return model::ui_string(UiRow::CraftName); }

std::vector<shell::StartItem> EditorContent::tasks() const {
    std::vector<shell::StartItem> items;
    items.reserve(kTaskCards.size());
    for (std::size_t i = 0; i < kTaskCards.size(); ++i) {
        const commands::GuidedTask& task = commands::kGuidedTasks[i];
        const TaskCard& card = kTaskCards[i];
        // The action captures the index, not the card, and `start_guided_task` gets that same
        // index, so the card and the task it starts stay in step.
        items.push_back({std::string(task.id), model::ui_string(task.title), model::ui_string(card.description),
                         std::string(card.keywords),
                         editor_action([i](Editor& e, EditorHost& h) { commands::start_guided_task(e, h, i); }),
                         std::string(card.icon)});
    }
    return items;
}

std::vector<shell::StartItem> EditorContent::new_sizes() const {
    // Keeps the loop below inside the preset list if presets are ever removed.
    static_assert(kOfferedSizes <= document::kCompPresets.size());
    std::vector<shell::StartItem> items;
    items.reserve(kOfferedSizes);
    for (std::size_t i = 0; i < kOfferedSizes; ++i) {
        // The card shows preset `i` and its action passes the same `i`, so the order of
        // `kCompPresets` decides both which five are offered and what each click makes.
        const document::CompPreset& preset = document::kCompPresets[i];
        items.push_back({std::string(preset.id), document::comp_preset_label(preset.id),
                         document::comp_preset_summary(preset), std::string(kSizeKeywords),
                         editor_action([i](Editor& e, EditorHost& h) { commands::new_from_size(e, h, i); }),
                         std::string(size_icon(preset.id))});
    }
    return items;
}

// Opens the same sheet, in the same mode, as the `NewProject` action.
shell::StartAction EditorContent::custom_size() const {
    return editor_action([](Editor& e, EditorHost& h) { commands::open_comp_sheet(e, h, CompSheetMode::NewProject); });
}

std::string EditorContent::custom_size_hint() const { return model::ui_string(UiRow::OwnSizeHint); }

std::vector<std::filesystem::path> EditorContent::recent_files(gui::App& app) const {
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!editor) return {};
    // Returns a copy, so the caller's list does not follow later changes.
    return app.read(*editor).documents.recent_files;
}

void EditorContent::remove_recent_file(const std::filesystem::path& path, gui::App& app) {
    const std::optional<EditorEntity> editor = find_editor(app);
    if (!editor) return;
    // Capturing `path` by reference works because `update_editor` runs the step before it returns.
    const bool removed = update_editor(app, editor->downgrade(), [&path](Editor& e, EditorHost& h) {
        document::forget_recent_file(e.documents, h, path);
    });
    // `removed` says that the step ran, not that the path was in the list. The notice is sent here
    // because `update_editor` sends none itself.
    if (removed) app.notify(editor->id());
}

// The given window is ignored: the files open in the editor's main window. The paths are moved
// into the step because it runs after this call has returned.
void EditorContent::open_paths(std::vector<std::filesystem::path> paths, gui::WindowHandle, gui::App& app) {
    run_in_editor_window(app,
                         [paths = std::move(paths)](Editor& e, EditorHost& h) { commands::open_paths(e, h, paths); });
}

shell::AppContent::ThumbnailReader EditorContent::thumbnail_reader() const { return &read_thumbnail; }

std::vector<std::string> EditorContent::file_extensions() const { return model::openable_extensions(); }

}  // namespace editor::controller
