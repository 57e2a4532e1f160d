#pragma once
// The editor's own state: the open documents and what the editing screens show beside
// them (tool, panel tabs, typing on the canvas, the drawn layers of the frame in view, the
// preview store). Main thread only; the commands read and change it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/jobs/export_jobs.hpp"
#include "document/jobs/job_progress.hpp"
#include "document/preview_frame_cache.hpp"
#include "document/sessions/documents.hpp"
#include "editor/canvas_drag.hpp"
#include "editor/clipboard.hpp"
#include "editor/editor_host.hpp"
#include "gpu_view/viewer_frame_slot.hpp"
#include "gui/app/app.hpp"
#include "gui/app/entity.hpp"
#include "gui/app/task.hpp"
#include "gui/geometry.hpp"
#include "gui/input/focus.hpp"
#include "gui/platform/platform.hpp"
#include "platform/geometry/point.hpp"
#include "render/frame_placement.hpp"
#include "render/preview_renderer.hpp"

namespace canvas::surface {
struct GpuCanvas;
}

namespace gui_kit {
class InputState;
}

namespace ui::components::tour {
class Tour;
}

namespace shell::home::view {
class StartScreen;
}

namespace editor {

// The window the editor lives in and the child views it shows or hands to it; none
// without a window.
struct EditorViews {
    std::optional<gui::WindowHandle> window;
    std::optional<gui::Entity<canvas::surface::GpuCanvas>> canvas;  // the viewer canvas
    std::optional<gui::Entity<ui::components::tour::Tour>> tour;  // the guided tour overlay
    // The window's body while no document is current.
    std::optional<gui::Entity<shell::home::view::StartScreen>> start_screen;
    // Held by the timeline area; typing on the canvas and the area's keys need it focused.
    std::optional<gui::FocusHandle> canvas_focus;
    // The project panel's search text; made when the panel first shows, kept across tabs
    // and documents.
    std::optional<gui::Entity<gui_kit::InputState>> project_search;
    // The effect list's search text; made when the list first shows, kept across tabs.
    std::optional<gui::Entity<gui_kit::InputState>> effect_search;
};

// A composition shown by one open document: layer ids are unique only within it.
struct CompView {
    std::uint32_t session = 0;  // the document's session number
    std::uint64_t comp = 0;
    bool operator==(const CompView&) const = default;
};

// The viewer's tools.
enum class Tool : std::uint8_t {
    Select = 0,
    Hand = 1,
    Zoom = 2,
    Rotate = 3,
    Orbit = 4,
    PanBehind = 5,
    Pin = 6,
    Rectangle = 7,
    Ellipse = 8,
    Polygon = 9,
    Star = 10,
    Pen = 11,
    Type = 12,
};

// Typing into a text layer on the canvas. Offsets are bytes into the text the layer shows
// at the playhead, always on character boundaries.
struct TextEdit {
    CompView view;  // where the layer lies; in any other view the edit has no text
    std::uint64_t layer = 0;
    std::size_t caret = 0;
    std::size_t anchor = 0;  // the other end of the selection
    std::optional<std::pair<std::size_t, std::size_t>> marked;  // the input method's composition
    bool operator==(const TextEdit&) const = default;
};

// A property of one layer: what the value graph shows and the wiggler falls back on.
struct GraphProperty {
    std::uint64_t layer = 0;
    std::string path;
    bool operator==(const GraphProperty&) const = default;
};

// The timeline's rename of a layer in place: which layer, and the name it started from.
struct LayerRename {
    std::uint64_t layer = 0;
    std::string name;
    bool operator==(const LayerRename&) const = default;
};

// A point in composition units.
using CompPoint = platform::geometry::Point;

// The open menu of a layer, at a window position.
struct LayerMenu {
    float x = 0, y = 0;
    std::uint64_t layer = 0;
    CompView view;  // where it was opened; in any other view the menu does not apply
    bool operator==(const LayerMenu&) const = default;
};

// What an inspector card's menu acts on: a mask, effect or text animator by its index in
// the layer's list, or a shape item by its index path.
struct CardTarget {
    enum class Kind : std::uint8_t { Mask, Effect, Animator, ShapeItem };
    Kind kind = Kind::Mask;
    std::uint64_t layer = 0;
    std::vector<std::size_t> index;  // one index, or the shape item's index path
    CompView view;  // where it was opened; in any other view it names no item
    bool operator==(const CardTarget&) const = default;
};

// The open menu of an inspector card, at a window position.
struct CardMenu {
    float x = 0, y = 0;
    CardTarget target;
    // The document's content revision when it opened: the indexes of its target name items
    // of that content only, so after any change it names none.
    std::uint64_t revision = 0;
    bool operator==(const CardMenu&) const = default;
};

// What a text layer's input stands for: the layer's text it was last filled from or set,
// and the composition time that text was at.
struct TextBasis {
    double time = 0;
    std::string text;
};

// A text input whose typed text sets a text layer's text, the input's own text as it was
// last filled or typed (filling it reports a change as typing does), and its basis.
// Dropping it ends the subscription.
struct TypedTextInput {
    gui::Entity<gui_kit::InputState> input;
    std::shared_ptr<std::string> filled;
    std::shared_ptr<TextBasis> basis;
    gui::Subscription changes;
};

// The text inspector's input: made for one layer of one composition of one document, while
// that document's selection stood as `selection` (its replacement count).
struct InspectorTextInput {
    CompView view;
    std::uint64_t layer = 0;
    std::uint64_t selection = 0;
    TypedTextInput typed;
};

// The layer inspector's input for the expression of the property at `path` of one layer of
// one composition of one document. `source` is the expression source it stands for (empty
// for none): the one it was last filled from or set. Dropping it ends the subscription.
struct ExpressionInput {
    CompView view;
    std::uint64_t layer = 0;
    std::string path;
    std::string source;
    gui::Entity<gui_kit::InputState> input;
    gui::Subscription changes;
};

// The follow-movement set-up on the canvas: the marked square around the first point and
// the further points the chosen mode follows, in the composition it was made in.
struct TrackerSetup {
    std::uint64_t layer = 0;  // the followed layer
    double size = 0;  // the square's side, composition units
    std::array<CompPoint, 4> points{};  // the square's centre, then up to three more
    std::uint8_t mode = 255;  // 0 one point, 1 two points, 2 four corners; 255 nothing marked
    std::array<std::uint8_t, 7> settings{};
    CompView view;  // the document and composition of `layer`
    bool operator==(const TrackerSetup&) const = default;
};

// The follow-movement job in progress.
struct Following {
    std::uint64_t job = 0;
    float progress = 0.0f;  // 0..1
};

struct Editor {
    // The window side the editor was made with: what its updates hand the commands; none
    // outside a window. First, so that it outlives everything that holds on to it.
    std::unique_ptr<EditorHost> host;
    document::Documents documents;
    std::optional<Clipboard> clipboard;  // what Copy put there last; survives every document

    Tool tool = Tool::Select;
    std::vector<CompPoint> pen_points;  // the pen path being drawn
    std::optional<CanvasDrag> drag;  // the pointer gesture under way on the viewer or the timeline
    CompView drag_of;  // where `drag` started; in any other view it is dropped
    bool drag_refused = false;  // `drag` has shown a refusal, which it shows no more
    // Where the pointer is over the viewer, whole composition pixels; none outside it.
    std::optional<CompPoint> pointer_position;
    std::optional<TrackerSetup> tracker;
    bool region_mode = false;  // the next press in the viewer draws `region`
    bool loop_playback = true;  // playback wraps at the end of the work area instead of stopping
    std::optional<render::FrameRect> region;  // the region of interest, composition units
    bool show_grid = false;
    bool show_safe_areas = false;
    bool show_checkerboard = true;
    bool show_graph = false;  // the timeline shows the value graph
    bool show_learn_panel = false;
    bool fit_pending = true;  // the viewer fits the composition at its next layout
    std::optional<LayerMenu> layer_menu;
    bool layer_menu_keys = false;  // `layer_menu` offers the keyframe commands
    std::optional<CardMenu> card_menu;
    // The timeline canvas's bounds at its last layout, window pixels; none before.
    std::optional<gui::Bounds> timeline_bounds;
    std::uint8_t left_tab = 1;  // 0 project, 1 animations, 2 effects
    std::uint8_t inspector_tab = 0;  // 0 layer, 1 text, 2 effects
    std::uint8_t preset_category = 1;  // 0 text, 1 anything, 2 loops
    std::uint8_t preset_ease = 1;  // movement of applied presets: 0 even, 1 smooth, 2 bouncy
    double preset_duration = 1.0;  // seconds
    // The transform property whose expression the layer inspector shows.
    std::string_view inspector_property = "/transform/position";
    std::optional<ExpressionInput> expression_input;  // the inspector's, kept while it shows its property
    std::optional<GraphProperty> graph_property;
    // The system's font families, sorted by bytes; none until the text inspector starts listing
    // them, empty until the names arrive. Shared with the font menu's options.
    std::shared_ptr<const std::vector<std::string>> font_families;
    std::optional<InspectorTextInput> text_input;
    bool refocus = false;  // the canvas takes the keyboard focus at the next render

    // The drawn layers of the frame in view, back to front, and the view they were drawn
    // for; in any other view they are not used.
    std::vector<render::LayerOutline> layer_boxes;
    CompView layer_boxes_of;
    std::optional<TextEdit> text_edit;
    std::optional<LayerRename> rename;
    CompView rename_of;  // where `rename` started; in any other view it is not shown or kept
    std::optional<Following> following;
    // The progress records of the editor's long jobs, shared with their threads.
    std::shared_ptr<document::ProgressRegistry> jobs = std::make_shared<document::ProgressRegistry>();

    // The frame the viewer shows; shared with the canvas and with saving for the thumbnail.
    std::shared_ptr<kinema_app::editor::gpu_view::ViewerFrameSlot> viewer_frame =
        std::make_shared<kinema_app::editor::gpu_view::ViewerFrameSlot>();
    std::vector<render::ExpressionFailure> expression_problems;  // of the frame in view
    std::uint32_t preview_resolution = 0;  // the preview size divisor; 0 automatic
    std::optional<std::string> render_error;  // of the last finished preview; none once one drew
    bool preview_on_gpu = false;  // the last finished preview was drawn on the GPU
    document::PreviewFrameCache preview_cache;
    std::vector<document::PreviewFrameKey> preview_requested;  // last asked of the renderer, in order
    // The document session and content revision the cache was last trimmed to.
    std::optional<std::pair<std::uint32_t, std::uint64_t>> preview_revision;
    std::unique_ptr<render::PreviewWorker> preview_renderer;  // started by the host on the first plan
    // One preview picture per effect kind id, drawn once for the effect list.
    std::map<std::string, std::shared_ptr<const gui::BgraImage>, std::less<>> effect_previews;
    bool effect_previews_started = false;  // the task drawing `effect_previews` was started
    std::unique_ptr<document::ExportJobs> export_queue;  // made by the window with its export routine

    EditorViews views;
    // Background tasks that live exactly as long as the editor; dropping them cancels them.
    std::vector<gui::Task<void>> tasks;
    // Observations that live exactly as long as the editor; dropping them ends them.
    std::vector<gui::Subscription> subscriptions;
};

// The current document, or null.
inline document::DocumentSession* current_session(Editor& editor) {
    return document::current_session(editor.documents);
}

// The current document's composition in view, or none without a document.
inline std::optional<CompView> current_view(const Editor& editor) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session) return std::nullopt;
    return CompView{session->session_number, session->comp_in_view};
}

// Forgets every drawn preview and stops the preview thread, so that the next frames are
// drawn from the files anew.
void empty_preview_caches(Editor& editor);

// The frame in the viewer frame slot, as saving takes it for the thumbnail; none when empty.
std::optional<document::ViewerPicture> viewer_picture(const Editor& editor);

}  // namespace editor
