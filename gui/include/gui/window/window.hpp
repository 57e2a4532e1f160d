#pragma once
// A window: its root view, the frame built from it, and the dispatch of the events it
// receives. A frame is built when the window is dirty: the root view renders an element
// tree, the tree is laid out, prepainted (hitboxes, measuring) and painted (display list,
// listeners, focus). Events go to the listeners of the last frame.
//
// Per-element state lives under global element ids: kept while a frame asks for it,
// dropped after a frame that did not. UI thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/element/element_id.hpp"
#include "gui/element/view.hpp"
#include "gui/input/dispatch.hpp"
#include "gui/layout/layout_tree.hpp"
#include "gui/scene/scene.hpp"
#include "gui/text/text_layout_cache.hpp"
#include "gui/text/text_style.hpp"
#include "gui/window/hitbox.hpp"

namespace gui {

// What tests and tools read of a painted element that has an id.
struct ElementRecord {
    std::string path;  // the ids from the root, joined by "/"
    std::string id;
    Bounds bounds;
    std::string role;
    std::string label;
    bool selected = false;
    bool expanded = false;
    bool focused = false;
    bool visible = true;  // false inside a hidden element
    std::optional<double> numeric_value;
};

class Window final : public PlatformWindowHandler {
public:
    Window(App& app, WindowHandle handle);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the platform window; false when that fails.
    [[nodiscard]] bool open(const WindowOptions& options, std::function<AnyView(Window&, App&)> build_root);

    WindowHandle handle() const { return handle_; }
    App& app() { return app_; }

    Size viewport_size() const;
    float scale_factor() const;
    WindowAppearance appearance() const;
    Subscription observe_appearance(std::function<void(Window&, App&)> f);
    bool is_active() const;
    // Tells the platform only when the title changes.
    void set_title(const std::string& title);
    const std::string& title() const { return title_; }
    void activate();
    void minimize();
    void zoom();
    bool is_maximized() const;
    void toggle_fullscreen();
    bool is_fullscreen() const;
    void start_window_move();
    void titlebar_double_click();
    // An alert over the window with one to three buttons; answers the chosen button's
    // index (Escape answers the last).
    tl::expected<Task<std::size_t>, GuiError> prompt(PromptLevel level, const std::string& message,
                                                     const std::string& detail,
                                                     const std::vector<std::string>& buttons);
    // Closes the window when its `should_close` agrees.
    void request_close();
    void on_should_close(std::function<bool(Window&, App&)> f) { should_close_ = std::move(f); }

    // Redraws on the next frame.
    void refresh();
    void request_animation_frame() { refresh(); }
    bool dirty() const { return dirty_; }
    // Frames built so far, counting the one being built.
    std::uint64_t frame_number() const { return frame_number_; }
    // Whether a frame is being built now.
    bool drawing() const { return drawing_; }
    // Builds the frame now if it is due.
    void draw_now();

    // Focus.
    std::optional<FocusHandle> focused() const;
    void focus(const FocusHandle& handle);
    void blur();
    bool is_focused(FocusId id) const;
    // Whether `id`'s element or one of its descendants holds focus (in the last frame).
    bool contains_focus(FocusId id) const;
    // Whether the focus came from the keyboard (focus rings show then).
    bool focus_visible() const { return focus_visible_; }
    void focus_next();
    void focus_prev();
    // The next (or, `back`, the previous) stop inside `scope`'s element; nothing moves when it
    // holds none.
    void focus_next_within(FocusId scope, bool back);
    Subscription observe_focus(FocusId id, std::function<void(bool focused, Window&, App&)> f);

    // Actions and keys.
    void dispatch_action(const Action& action);
    void dispatch_action_to(FocusId target, const Action& action);
    const KeyBinding* binding_for(const Action& action) const;
    std::vector<std::string> context_stack() const;
    // Types the key's character into the focused element's text input when the key types one:
    // a character without Control, Alt or the platform key, which make it a command. Whether
    // it did. The window's dispatch ends here with keys that no listener or binding took.
    bool type_into_input(const KeyDownEvent& e);

    Point mouse_position() const { return mouse_position_; }
    // The files dragged over the window from outside right now; empty when none are.
    const std::vector<std::string>& dragged_paths() const { return dropped_paths_; }
    CursorStyle cursor() const { return cursor_; }
    Modifiers modifiers() const { return modifiers_; }
    void prevent_default() { default_prevented_ = true; }
    bool default_prevented() const { return default_prevented_; }

    // --- During frame building ---
    LayoutTree& layout() { return layout_; }
    Bounds layout_bounds(LayoutId id, Point parent_origin) const {
        const NodeLayout& l = layout_.layout(id);
        return {parent_origin + l.location, l.size};
    }
    const NodeLayout& node_layout(LayoutId id) const { return layout_.layout(id); }
    TextSystem& text_system();
    TextLayoutCache& text_cache() { return text_cache_; }

    // The id path: the elements push their ids while they work.
    void push_id(const ElementId& id);
    void pop_id();
    std::uint64_t current_id_hash() const { return id_hashes_.back(); }
    std::string current_id_path() const;

    // State of type S under the current id path plus `id` (the path itself when none).
    template <class S>
    std::shared_ptr<S> element_state(const std::optional<ElementId>& id, const std::function<S()>& init);
    // An entity kept under the current path plus `id`, made by `init` the first time.
    template <class T, class F>
    Entity<T> use_keyed_state(const ElementId& id, F&& init);

    // Inherited text style while laying out and painting.
    void push_text_style(const TextStyleRefinement& r);
    void pop_text_style();
    const TextStyle& text_style() const { return text_styles_.back(); }
    void push_opacity(float o) { opacities_.push_back(opacities_.back() * o); }
    void pop_opacity() { opacities_.pop_back(); }
    float opacity() const { return opacities_.back(); }

    // Hitboxes (prepaint), later ones on top; a clip narrows those inserted inside it, and
    // inside a hidden element none is inserted (0 comes back).
    HitboxId insert_hitbox(Bounds bounds, HitboxBehavior behavior);
    void push_hidden() { ++hidden_depth_; }
    void pop_hidden() { --hidden_depth_; }
    bool is_hovered(HitboxId id) const;
    bool in_hidden() const { return hidden_depth_ > 0; }

    // Element nesting while laying out: entering fails past kMaxElementDepth levels, which
    // is reported once (to stderr, and kept in `tree_error`).
    static constexpr int kMaxElementDepth = 512;
    bool enter_element();
    void leave_element() { --element_depth_; }
    const std::optional<GuiError>& tree_error() const { return tree_error_; }
    // The id the next hitbox will get (prepaint): hitboxes of a subtree lie in a range.
    HitboxId next_hitbox_id() const { return static_cast<HitboxId>(next_.hitboxes.size() + 1); }
    // Whether the pointer is over a hitbox of the range [first, end).
    bool hovers_range(HitboxId first, HitboxId end) const;
    void push_clip(Bounds bounds, Corners radii);
    void pop_clip();
    Bounds clip() const { return clips_.back(); }
    // Named hover groups (prepaint): whether the pointer is over the group's bounds.
    void push_group(const std::string& name, Bounds bounds);
    void pop_group();
    bool group_hovered(const std::string& name) const;

    // Overlays drawn after all other content, laid out on their own at `offset`.
    void defer_draw(AnyElement element, Point offset, int priority);

    // Paint phase.
    Scene& scene() { return next_.scene; }
    template <class E>
    void on_mouse_event(std::function<void(const E&, DispatchPhase, Window&, App&)> f);
    void set_cursor(CursorStyle cursor, HitboxId hitbox);
    void on_file_drop(HitboxId hitbox, std::function<void(const std::vector<std::string>&, Window&, App&)> f);
    DispatchTree& dispatch_tree() { return next_.dispatch; }
    void add_tab_stop(const FocusHandle& handle);
    void handle_input(const FocusHandle& handle, std::shared_ptr<InputHandler> handler);
    void record_element(ElementRecord record);
    void record_view(EntityId id) { next_.views.insert(id); }
    // The tooltip shown for the element at the current id path, if it is the one hovered.
    struct Tooltip {
        std::uint64_t owner = 0;
        AnyView view;
        Point position;
    };
    std::optional<Tooltip>& tooltip() { return tooltip_; }

    // --- Tests and tools ---
    const std::vector<ElementRecord>& records() const { return rendered_.records; }
    // How many system moves `start_window_move` has started.
    std::size_t window_moves_started() const { return window_moves_started_; }
    // How often the platform's input method was told that the text input changed.
    std::size_t input_reports() const { return input_reports_; }
    // The record whose path ends with `path` ("toast-close" or "title-bar/title-bar-drag").
    const ElementRecord* find(std::string_view path) const;
    BgraImage render_image();
    std::optional<BgraImage> grab_screen();
    const Scene& rendered_scene() const { return rendered_.scene; }
    PlatformWindow* platform_window() { return platform_.get(); }
    bool rendered_view(EntityId id) const { return rendered_.views.count(id) != 0; }

    // PlatformWindowHandler
    void handle_input(const PlatformInput& input) override;
    const Scene& draw() override;
    void resized(Size size, float scale_factor) override;
    void appearance_changed() override;
    void active_changed(bool active) override;
    bool should_close() override;
    void closed() override;
    InputHandler* input_handler() override;

private:
    struct MouseListener {
        std::type_index type;
        std::function<void(const void*, DispatchPhase, Window&, App&)> f;
    };
    struct CursorRequest {
        HitboxId hitbox;
        CursorStyle cursor;
    };
    struct DropTarget {
        HitboxId hitbox;
        std::function<void(const std::vector<std::string>&, Window&, App&)> f;
    };
    struct TabStop {
        FocusHandle handle;
        std::size_t order;
    };
    struct DeferredDraw {
        AnyElement element;
        Point offset;
        int priority;
        std::vector<ElementId> ids;
        std::vector<std::uint64_t> hashes;
        TextStyle text;
        LayoutId root = 0;
    };
    struct Frame {
        Scene scene;
        std::vector<Hitbox> hitboxes;
        std::vector<MouseListener> mouse_listeners;
        std::vector<CursorRequest> cursors;
        std::vector<DropTarget> drops;
        std::vector<TabStop> tab_stops;
        DispatchTree dispatch;
        std::optional<std::pair<FocusId, std::shared_ptr<InputHandler>>> input;
        std::vector<ElementRecord> records;
        std::unordered_set<EntityId> views;
        std::vector<HitboxId> hovered;  // topmost first
        void clear();
    };
    struct StateKey {
        std::uint64_t path;
        std::type_index type;
        bool operator==(const StateKey&) const = default;
    };
    struct StateKeyHash {
        std::size_t operator()(const StateKey& k) const {
            return k.path ^ (k.type.hash_code() * 0x9e3779b97f4a7c15ull);
        }
    };

    void build_frame();
    void dispatch_mouse(const void* event, std::type_index type);
    void dispatch_key_down(const KeyDownEvent& e);
    void dispatch_key_up(const KeyUpEvent& e);
    bool dispatch_action_on(const std::vector<std::size_t>& path, const Action& action);
    void handle_file_drop(const FileDropEvent& e);
    std::vector<HitboxId> hit_test(const Frame& frame, Point p) const;
    void update_hover();
    void update_cursor();
    // Tells the platform's input method when the focused text input, its text length, its
    // selection or its composition differ from what it was last told.
    void report_input();
    void focus_changed(std::optional<FocusId> before);
    void move_focus(int step, std::optional<FocusId> scope = std::nullopt);

    App& app_;
    WindowHandle handle_;
    std::unique_ptr<PlatformWindow> platform_;
    std::optional<AnyView> root_;
    Frame rendered_, next_;
    LayoutTree layout_;
    TextLayoutCache text_cache_;
    std::vector<ElementId> ids_;
    std::vector<std::uint64_t> id_hashes_{0};
    std::vector<TextStyle> text_styles_;
    std::vector<float> opacities_{1.0f};
    std::vector<Bounds> clips_;
    std::vector<std::pair<std::string, Bounds>> groups_;
    std::vector<DeferredDraw> deferred_;
    // Kept while frames ask for them: each entry remembers the last frame that did.
    struct StateEntry {
        std::shared_ptr<void> value;
        std::uint64_t frame = 0;
    };
    std::unordered_map<StateKey, StateEntry, StateKeyHash> states_;
    std::uint64_t frame_number_ = 0;
    std::size_t window_moves_started_ = 0;
    struct InputReport {
        FocusId focus = 0;
        TextRange selected;
        std::optional<TextRange> marked;
        std::size_t text = 0;  // hash of the whole text
        bool operator==(const InputReport&) const = default;
    };
    std::optional<InputReport> reported_input_;
    std::size_t input_reports_ = 0;
    WeakFocusHandle focused_;
    bool focus_visible_ = false;
    bool keyboard_input_ = false;
    std::optional<Tooltip> tooltip_;
    std::string title_;
    bool dirty_ = true;
    bool drawing_ = false;
    bool dispatching_ = false;
    int hidden_depth_ = 0;
    int element_depth_ = 0;
    std::optional<GuiError> tree_error_;
    bool redraw_after_frame_ = false;
    bool default_prevented_ = false;
    Point mouse_position_{-1e9f, -1e9f};  // outside until the pointer comes
    Modifiers modifiers_;
    CursorStyle cursor_ = CursorStyle::Arrow;
    std::vector<std::string> dropped_paths_;
    struct Press {
        Point position;
        MouseButton button;
        App::Clock::time_point at;
        int count = 0;
    };
    std::optional<Press> last_press_;
    std::function<bool(Window&, App&)> should_close_;
    SubscriberSet<int, Window&, App&> appearance_observers_;
    SubscriberSet<FocusId, bool, Window&, App&> focus_observers_;
};

template <class S>
std::shared_ptr<S> Window::element_state(const std::optional<ElementId>& id, const std::function<S()>& init) {
    const std::uint64_t path = id ? combine_id_hash(current_id_hash(), id->hash()) : current_id_hash();
    auto [it, added] = states_.try_emplace(StateKey{path, typeid(S)});
    if (added) it->second.value = std::make_shared<S>(init());
    it->second.frame = frame_number_;
    return std::static_pointer_cast<S>(it->second.value);
}

template <class T, class F>
Entity<T> Window::use_keyed_state(const ElementId& id, F&& init) {
    auto cell = element_state<std::optional<Entity<T>>>(id, [] { return std::optional<Entity<T>>(); });
    if (!*cell) cell->emplace(app_.new_entity<T>([&](Context<T>& cx) { return init(*this, cx); }));
    return **cell;
}

template <class E>
void Window::on_mouse_event(std::function<void(const E&, DispatchPhase, Window&, App&)> f) {
    next_.mouse_listeners.push_back({typeid(E), [f = std::move(f)](const void* e, DispatchPhase p, Window& w, App& a) {
                                         f(*static_cast<const E*>(e), p, w, a);
                                     }});
}

}  // namespace gui
