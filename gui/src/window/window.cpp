/*
 * Builds a window's frames and answers questions about the last one built. refresh only marks the
 * window dirty and asks the platform for a frame; draw or draw_now then runs build_frame, which
 * takes the root element and its overlays through layout, prepaint and paint, fills next_ and
 * swaps it into rendered_. Elements add hitboxes, cursors and tab stops to next_ on the way, while
 * hover updates, the cursor and find read rendered_. The stacks of ids, clips, groups and text
 * styles rely on each push being matched by a pop.
 */
#include "gui/window/window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "gui/text/text_system.hpp"

namespace gui {

void Window::Frame::clear() {
    scene.clear();
    hitboxes.clear();
    mouse_listeners.clear();
    cursors.clear();
    drops.clear();
    tab_stops.clear();
    dispatch.clear();
    input.reset();
    records.clear();
    views.clear();
    hovered.clear();
}

Window::Window(App& app, WindowHandle handle) : app_(app), handle_(handle) {
    // The base style stays at the bottom of the stack, since push_text_style and defer_draw read
    // back() without a check.
    text_styles_.emplace_back();
    rendered_.dispatch.clear();
}

Window::~Window() = default;

bool Window::open(const WindowOptions& options, std::function<AnyView(Window&, App&)> build_root) {
    platform_ = app_.platform().open_window(options, *this);
    if (!platform_) return false;
    title_ = options.title;
    // platform_ is already set here, so the builder of the root may ask for size, scale or
    // appearance.
    root_ = build_root(*this, app_);
    refresh();
    return true;
}

Size Window::viewport_size() const { return platform_->content_size(); }
float Window::scale_factor() const { return platform_->scale_factor(); }
WindowAppearance Window::appearance() const { return platform_->appearance(); }
bool Window::is_active() const { return platform_->is_active(); }
void Window::set_title(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    platform_->set_title(title);
}
void Window::activate() { platform_->activate(); }
void Window::minimize() { platform_->minimize(); }
void Window::zoom() { platform_->zoom(); }
bool Window::is_maximized() const { return platform_->is_maximized(); }
void Window::toggle_fullscreen() { platform_->toggle_fullscreen(); }
bool Window::is_fullscreen() const { return platform_->is_fullscreen(); }
void Window::start_window_move() {
    ++window_moves_started_;
    platform_->start_system_move();
}
void Window::titlebar_double_click() { platform_->titlebar_double_click(); }
TextSystem& Window::text_system() { return app_.text_system(); }

Subscription Window::observe_appearance(std::function<void(Window&, App&)> f) {
    return appearance_observers_.insert(0, [f = std::move(f)](Window& w, App& a) {
        f(w, a);
        return true;
    });
}

tl::expected<Task<std::size_t>, GuiError> Window::prompt(PromptLevel level, const std::string& message,
                                                         const std::string& detail,
                                                         const std::vector<std::string>& buttons) {
    if (buttons.empty() || buttons.size() > 3) return tl::unexpected(GuiError::bad_buttons());
    auto [task, state] = make_task<std::size_t>();
    // The platform's callback only posts the answer; the task is resolved later, when the app runs
    // the posted function inside an UpdateScope.
    app_.platform().prompt(platform_.get(), level, message, detail, buttons,
                           [post = app_.poster(), state = state](std::size_t i) {
                               post([state, i](App& app) {
                                   App::UpdateScope scope(app);
                                   state->resolve(std::size_t(i), app);
                               });
                           });
    return std::move(task);
}

void Window::request_close() { platform_->close(); }  // the platform asks `should_close`

void Window::refresh() {
    // A refresh in the middle of a build is remembered, and build_frame turns it into a request
    // for another frame at its end.
    if (drawing_) {
        redraw_after_frame_ = true;
        return;
    }
    dirty_ = true;
    if (platform_) platform_->request_frame();
}

void Window::draw_now() {
    // A build during a dispatch would swap out the listeners being run, so it is put off; dirty_
    // stays set for a later call.
    if (!dirty_ || drawing_ || dispatching_) return;
    build_frame();
    platform_->request_frame();
}

const Scene& Window::draw() {
    if (dirty_ && !drawing_ && !dispatching_) build_frame();
    return rendered_.scene;
}

void Window::build_frame() {
    drawing_ = true;
    ++frame_number_;
    redraw_after_frame_ = false;
    App::UpdateScope scope(app_);
    app_.set_drawing_window(this);
    next_.clear();
    layout_.clear();
    deferred_.clear();
    const Size vp = viewport_size();
    // The viewport is the bottom clip, and later clips are intersected with it, so no hitbox
    // reaches outside the window.
    clips_.assign(1, Bounds{{}, vp});
    if (root_) {
        AnyElement root(*root_);
        const LayoutId id = root.request_layout(*this, app_);
        layout_.compute(id, vp);
        const Bounds root_bounds = layout_bounds(id, {});
        root.prepaint(root_bounds, *this, app_);
        // Overlays lay out on their own, lowest priority first; they may defer more.
        std::vector<DeferredDraw> overlays;
        // The limit of eight rounds ends the loop even if overlays keep deferring others. Priority
        // counts within one round: overlays deferred with 2, 0, 0 are handled as 0, 0, 2, equal
        // ones in the order they were deferred. Those of a later round paint above all earlier
        // ones, whatever their priority.
        for (std::size_t round = 0; !deferred_.empty() && round < 8; ++round) {
            std::vector<DeferredDraw> batch = std::move(deferred_);
            deferred_.clear();
            std::stable_sort(batch.begin(), batch.end(),
                             [](const auto& a, const auto& b) { return a.priority < b.priority; });
            for (DeferredDraw& d : batch) {
                // The overlay runs outside the tree, so the ids, hashes and text style of the
                // place that deferred it are put back first.
                ids_ = d.ids;
                id_hashes_ = d.hashes;
                text_styles_.push_back(d.text);
                d.root = d.element.request_layout(*this, app_);
                layout_.compute(d.root, vp);
                d.element.prepaint(layout_bounds(d.root, d.offset), *this, app_);
                text_styles_.pop_back();
                overlays.push_back(std::move(d));
            }
        }
        ids_.clear();
        id_hashes_.assign(1, 0);
        // Prepaint of the root and overlays is over, so their hitboxes are known. Testing before
        // paint lets is_hovered answer for this frame's layout instead of the last one's.
        next_.hovered = hit_test(next_, mouse_position_);
        root.paint(root_bounds, *this, app_);
        for (DeferredDraw& d : overlays) {
            ids_ = d.ids;
            id_hashes_ = d.hashes;
            text_styles_.push_back(d.text);
            d.element.paint(layout_bounds(d.root, d.offset), *this, app_);
            text_styles_.pop_back();
        }
        ids_.clear();
        id_hashes_.assign(1, 0);
    }
    app_.set_drawing_window(nullptr);
    // From here on input and queries see the new frame. The old one stays in next_ until the next
    // build clears it.
    std::swap(rendered_, next_);
    // A state survives only if its frame number was brought up to this build's number.
    std::erase_if(states_, [&](const auto& e) { return e.second.frame != frame_number_; });
    text_cache_.finish_frame();
    drawing_ = false;
    dirty_ = redraw_after_frame_;
    if (dirty_) platform_->request_frame();
    update_cursor();
    report_input();
}

// Tells the platform about the focused text input only when something changed: the focus id,
// selection, marked range or text. The text is compared by its hash, so no copy of it is kept
// between frames. Two frames without an input compare equal and report nothing.
void Window::report_input() {
    std::optional<InputReport> now;
    if (InputHandler* h = input_handler()) {
        now = InputReport{
            rendered_.input->first, h->selected_range(), h->marked_range(),
            std::hash<std::string>{}(h->text_for_range(TextRange{0, std::numeric_limits<std::size_t>::max()}))};
    }
    if (now == reported_input_) return;
    reported_input_ = now;
    ++input_reports_;
    platform_->input_changed();
}

void Window::push_id(const ElementId& id) {
    ids_.push_back(id);
    // Each hash combines the parent's hash with the id, so the last one stands for the whole path.
    // id_hashes_ is one longer than ids_: two ids give three hashes, the first being the base 0.
    id_hashes_.push_back(combine_id_hash(id_hashes_.back(), id.hash()));
}

void Window::pop_id() {
    ids_.pop_back();
    id_hashes_.pop_back();
}

std::string Window::current_id_path() const {
    std::string out;
    for (const ElementId& id : ids_) {
        if (!out.empty()) out += '/';
        out += id.text();
    }
    return out;
}

// The depth is raised even when the answer is false. Only the first element that goes too deep
// sets tree_error_ and prints it; later ones are refused silently while the error is kept.
bool Window::enter_element() {
    if (++element_depth_ <= kMaxElementDepth) return true;
    if (!tree_error_) {
        tree_error_ = GuiError::too_deep();
        std::fprintf(stderr, "%s\n", tree_error_->display().c_str());
    }
    return false;
}

void Window::push_text_style(const TextStyleRefinement& r) {
    TextStyle s = text_styles_.back();
    r.apply_to(s);
    text_styles_.push_back(std::move(s));
}

void Window::pop_text_style() { text_styles_.pop_back(); }

HitboxId Window::insert_hitbox(Bounds bounds, HitboxBehavior behavior) {
    if (hidden_depth_ > 0) return 0;
    // Ids start at 1 and follow the order of insertion within one frame, which leaves 0 for no
    // hitbox. They are numbered anew in each frame, so an id must not be carried over to the next.
    const HitboxId id = static_cast<HitboxId>(next_.hitboxes.size() + 1);
    next_.hitboxes.push_back({id, bounds.intersect(clips_.back()), behavior});
    return id;
}

bool Window::is_hovered(HitboxId id) const {
    if (id == 0) return false;
    // During a build this reads the new frame, whose hovered list stays empty until the hit test
    // between prepaint and paint.
    const Frame& f = drawing_ ? next_ : rendered_;
    return std::find(f.hovered.begin(), f.hovered.end(), id) != f.hovered.end();
}

bool Window::hovers_range(HitboxId first, HitboxId end) const {
    const Frame& f = drawing_ ? next_ : rendered_;
    // The range is half open: first 3 and end 6 cover hitboxes 3, 4 and 5.
    return std::any_of(f.hovered.begin(), f.hovered.end(), [&](HitboxId h) { return h >= first && h < end; });
}

void Window::push_clip(Bounds bounds, Corners) { clips_.push_back(bounds.intersect(clips_.back())); }

void Window::pop_clip() {
    // The viewport clip at the bottom is kept, because push_clip and insert_hitbox need a back()
    // to intersect with.
    if (clips_.size() > 1) clips_.pop_back();
}

void Window::push_group(const std::string& name, Bounds bounds) {
    groups_.emplace_back(name, bounds.intersect(clips_.back()));
}

void Window::pop_group() { groups_.pop_back(); }

bool Window::group_hovered(const std::string& name) const {
    // Searching from the back makes the innermost open group win when names are nested.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        if (it->first == name) return it->second.contains(mouse_position_);
    }
    return false;
}

void Window::defer_draw(AnyElement element, Point offset, int priority) {
    if (hidden_depth_ > 0) return;
    // The last field is the layout id, filled in when build_frame lays the overlay out.
    deferred_.push_back({std::move(element), offset, priority, ids_, id_hashes_, text_styles_.back(), 0});
}

void Window::set_cursor(CursorStyle cursor, HitboxId hitbox) { next_.cursors.push_back({hitbox, cursor}); }

void Window::on_file_drop(HitboxId hitbox, std::function<void(const std::vector<std::string>&, Window&, App&)> f) {
    next_.drops.push_back({hitbox, std::move(f)});
}

void Window::add_tab_stop(const FocusHandle& handle) { next_.tab_stops.push_back({handle, next_.tab_stops.size()}); }

void Window::handle_input(const FocusHandle& handle, std::shared_ptr<InputHandler> handler) {
    // Handlers of unfocused elements are ignored. If the focused handle registers twice in a
    // frame, the later handler replaces the earlier.
    if (is_focused(handle.id())) next_.input.emplace(handle.id(), std::move(handler));
}

void Window::record_element(ElementRecord record) { next_.records.push_back(std::move(record)); }

const ElementRecord* Window::find(std::string_view path) const {
    for (const ElementRecord& r : rendered_.records) {
        const std::string_view p = r.path;
        // Matches a full path or whole trailing parts of it: "b/c" finds "a/b/c" but not "a/xb/c",
        // where the character before the match is x. The first record that fits wins, and the
        // pointer is into the last frame's records, so it should not be kept across frames.
        if (p == path || (p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/'))
            return &r;
    }
    return nullptr;
}

BgraImage Window::render_image() { return platform_->render(rendered_.scene); }

std::optional<BgraImage> Window::grab_screen() { return platform_->grab_screen(); }

std::vector<HitboxId> Window::hit_test(const Frame& frame, Point p) const {
    std::vector<HitboxId> out;
    // Later hitboxes lie on top, so the result runs from the topmost down. A BlockMouse hitbox is
    // still included but hides those below: with 1, 2, 3 under the point and 2 blocking, the
    // result is 3, 2.
    for (auto it = frame.hitboxes.rbegin(); it != frame.hitboxes.rend(); ++it) {
        if (!it->bounds.contains(p)) continue;
        out.push_back(it->id);
        if (it->behavior == HitboxBehavior::BlockMouse) break;
    }
    return out;
}

void Window::update_hover() {
    std::vector<HitboxId> now = hit_test(rendered_, mouse_position_);
    // Both lists come from the same frame, so their ids can be compared. A move within the same
    // hitboxes asks for no redraw.
    if (now != rendered_.hovered) {
        rendered_.hovered = std::move(now);
        refresh();
    }
    update_cursor();
}

void Window::update_cursor() {
    CursorStyle cursor = CursorStyle::Arrow;
    // The topmost hovered hitbox that asks for a cursor decides.
    for (HitboxId h : rendered_.hovered) {
        // Searching backwards lets the cursor set last for a hitbox win over earlier ones.
        auto it = std::find_if(rendered_.cursors.rbegin(), rendered_.cursors.rend(),
                               [&](const auto& c) { return c.hitbox == h; });
        if (it != rendered_.cursors.rend()) {
            cursor = it->cursor;
            break;
        }
    }
    if (cursor != cursor_) {
        cursor_ = cursor;
        platform_->set_cursor(cursor);
    }
}

}  // namespace gui
