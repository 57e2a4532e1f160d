#pragma once
// The application context: owns the entities, the typed globals, the windows, the key
// bindings and the executors, and runs the UI thread's loop through the platform.
//
// Everything here runs on the UI thread. Changes (`notify`, `emit`, global updates,
// `defer`) are queued as effects and run when the outermost update ends, so observers
// never see a half-done change; then the windows that show a changed view redraw on their
// next frame.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "gui/app/asset_source.hpp"
#include "gui/app/entity.hpp"
#include "gui/app/menu.hpp"
#include "gui/app/subscription.hpp"
#include "gui/app/task.hpp"
#include "gui/error.hpp"
#include "gui/input/focus.hpp"
#include "gui/input/keymap.hpp"
#include "gui/platform/platform.hpp"
#include "platform/expected.hpp"

namespace gui {

class App;
class Window;
class AnyView;
class TextSystem;

template <class T>
class Context;

struct WindowHandle {
    std::uint64_t id = 0;
    bool operator==(const WindowHandle&) const = default;
};

class BackgroundExecutor;

// Posts closures to the UI thread from any thread; a closure that arrives after its app
// is gone is dropped unrun.
class Poster {
public:
    Poster(std::function<void(std::function<void()>)> post, std::weak_ptr<App*> app)
        : post_(std::move(post)), app_(std::move(app)) {}
    void operator()(std::function<void(App&)> f) const {
        post_([app = app_, f = std::move(f)] {
            if (auto a = app.lock()) f(**a);
        });
    }

private:
    std::function<void(std::function<void()>)> post_;
    std::weak_ptr<App*> app_;
};

class App {
public:
    explicit App(std::unique_ptr<Platform> platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the loop until `quit`; `started` runs first, on the loop.
    void run(std::function<void(App&)> started);
    // Runs the quit hooks, waits for the tasks they return, closes the windows and ends the loop.
    void quit();
    // Whether `quit` was called: from then on the app is only ending.
    bool quitting() const { return quitting_; }
    Subscription on_quit(std::function<Task<void>(App&)> hook);
    // Runs the loop until `done` holds or `timeout` passes; returns whether it held (tests).
    bool run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout);

    // Entities.
    template <class T, class F>
    Entity<T> new_entity(F&& build);
    // Runs `f(T&, Context<T>&)`. Inside an update of the same entity it is refused: `f`
    // does not run and a value-initialised result comes back.
    template <class T, class F>
    decltype(auto) update(const Entity<T>& entity, F&& f);
    template <class T>
    const T& read(const Entity<T>& entity) {
        note_access(entity.id());
        return entity.value();
    }
    // Reads without making the window being drawn redraw on the entity's notifies: for a
    // detail that another path tells that window about.
    template <class T>
    static const T& peek(const Entity<T>& entity) {
        return entity.value();
    }
    void notify(EntityId id);
    template <class E>
    void emit(EntityId emitter, E event);
    // `f(App&)` after each notify of the entity.
    template <class T>
    Subscription observe(const Entity<T>& entity, std::function<void(App&)> f);
    // `f(const E&, App&)` for each event of type E the entity emits.
    template <class E, class T>
    Subscription subscribe(const Entity<T>& entity, std::function<void(const E&, App&)> f);
    Subscription observe_id(EntityId id, std::function<bool(App&)> f) { return observers_.insert(id, std::move(f)); }

    // Typed globals: one value per type.
    template <class G>
    void set_global(G value);
    template <class G>
    G* try_global();
    template <class G>
    G& default_global();
    template <class G>
    bool has_global() const {
        return globals_.count(typeid(G)) != 0;
    }
    // Changes the global (created when missing) and notifies its observers.
    template <class G, class F>
    decltype(auto) update_global(F&& f);
    template <class G>
    void notify_global() {
        queue(GlobalNotified{typeid(G)});
    }
    template <class G>
    Subscription observe_global(std::function<void(App&)> f) {
        return global_observers_.insert(typeid(G), [f = std::move(f)](App& a) {
            f(a);
            return true;
        });
    }

    // Runs `f` after the current update's effects, before any window redraws.
    void defer(std::function<void(App&)> f);

    // Executors.
    template <class F>
    auto background_spawn(F&& f) -> Task<std::invoke_result_t<F>>;
    // Runs `f(App&)` on a later turn of the UI thread's loop.
    template <class F>
    auto spawn(F&& f) -> Task<std::invoke_result_t<F, App&>>;
    Task<void> timer(std::chrono::milliseconds delay);
    // Posts to the UI thread from any thread; the closure is dropped unrun when the app is gone.
    void post_from_any_thread(std::function<void(App&)> f) { poster()(std::move(f)); }
    const Poster& poster() const { return *poster_; }

    // Windows.
    tl::expected<WindowHandle, GuiError> open_window(const WindowOptions& options,
                                                     std::function<AnyView(Window&, App&)> build_root);
    // A window asked to close is neither found nor listed from the moment it is asked; it goes
    // on a later turn of the loop.
    Window* window(WindowHandle handle);
    std::vector<WindowHandle> windows() const;
    void refresh_windows();
    void close_window(WindowHandle handle);
    // Called with each window opened from now on, right after it opened.
    Subscription observe_new_windows(std::function<void(Window&, App&)> f);
    // Called with the handle of each window closed from now on, once it is gone.
    Subscription observe_closed_windows(std::function<void(WindowHandle, App&)> f);

    // Keys and actions.
    void bind_keys(std::vector<KeyBinding> bindings);
    const Keymap& keymap() const { return keymap_; }
    template <class A>
    Subscription on_action(std::function<void(const A&, App&)> f) {
        return global_actions_.insert(typeid(A), [f = std::move(f)](const Action& a, App& app) {
            f(static_cast<const A&>(a), app);
            return true;
        });
    }
    // Runs the app-wide handlers of an action; returns whether there was one.
    bool dispatch_global_action(const Action& action);

    FocusHandle focus_handle();

    // Propagation of the event or action being dispatched.
    void stop_propagation() { propagate_ = false; }
    void propagate() { propagate_ = true; }
    bool propagating() const { return propagate_; }
    void set_propagating(bool on) { propagate_ = on; }

    void set_menus(std::vector<Menu> menus) { menus_ = std::move(menus); }
    const std::vector<Menu>& menus() const { return menus_; }

    void write_to_clipboard(const std::string& text);
    std::optional<std::string> read_from_clipboard();

    WindowAppearance window_appearance() const;
    void set_appearance(AppAppearance appearance);

    Task<std::optional<std::vector<std::string>>> prompt_for_paths(const PathPromptOptions& options);
    Task<std::optional<std::string>> prompt_for_new_path(const std::string& directory,
                                                         const std::string& suggested_name);

    // Assets (icons) by path; loaded once each and kept. A load that fails is written to the
    // standard error stream, and the path then shows nothing.
    void set_asset_source(std::shared_ptr<const AssetSource> source);
    // A source of owned texts, where no text means no asset.
    void set_asset_source(std::function<std::optional<std::string>(std::string_view)> source);
    std::optional<AssetBytes> asset(std::string_view path);

    // Whether animations play without movement.
    bool reduce_dizore() const { return reduce_dizore_; }
    void set_reduce_dizore(bool on) { reduce_dizore_ = on; }

    using Clock = std::chrono::steady_clock;
    Clock::time_point now() const { return Clock::now(); }

    Platform& platform() { return *platform_; }
    // The window whose frame is being built: the entities read or updated meanwhile redraw
    // it when they are notified.
    void set_drawing_window(Window* w) { drawing_ = w; }
    TextSystem& text_system();

    // Effects are flushed when the outermost update ends.
    struct UpdateScope {
        explicit UpdateScope(App& a) : app(a) { ++app.update_depth_; }
        ~UpdateScope() {
            if (--app.update_depth_ == 0) app.flush_effects();
        }
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;
        App& app;
    };

private:
    struct Notified {
        EntityId id;
    };
    struct Emitted {
        EntityId id;
        std::type_index type;
        std::shared_ptr<const void> event;
    };
    struct GlobalNotified {
        std::type_index type;
    };
    struct Deferred {
        std::function<void(App&)> f;
    };
    using Effect = std::variant<Notified, Emitted, GlobalNotified, Deferred>;

    struct GlobalBase {
        virtual ~GlobalBase() = default;
    };
    template <class G>
    struct GlobalBox final : GlobalBase {
        explicit GlobalBox(G v) : value(std::move(v)) {}
        G value;
    };

    void queue(Effect effect);
    void note_access(EntityId id);
    void flush_effects();
    void run_effect();
    void finish_quit();
    void refuse_nested_update();

    std::unique_ptr<Platform> platform_;
    Window* drawing_ = nullptr;
    std::shared_ptr<App*> alive_;  // posted closures hold it weakly
    std::unique_ptr<Poster> poster_;
    std::unique_ptr<BackgroundExecutor> background_;
    EntityId next_entity_ = 0;
    std::uint64_t next_focus_ = 0;
    std::uint64_t next_window_ = 0;
    int update_depth_ = 0;
    bool flushing_ = false;
    bool propagate_ = true;
    bool quitting_ = false;
    bool reduce_dizore_ = false;
    std::deque<Effect> effects_;
    SubscriberSet<EntityId, App&> observers_;
    SubscriberSet<std::pair<EntityId, std::type_index>, const void*, App&> event_handlers_;
    SubscriberSet<std::type_index, App&> global_observers_;
    SubscriberSet<std::type_index, const Action&, App&> global_actions_;
    SubscriberSet<int, Window&, App&> new_window_observers_;
    SubscriberSet<int, WindowHandle, App&> closed_window_observers_;
    std::vector<std::pair<std::uint64_t, std::function<Task<void>(App&)>>> quit_hooks_;
    std::uint64_t next_quit_hook_ = 0;
    std::unordered_map<std::type_index, std::unique_ptr<GlobalBase>> globals_;
    std::vector<std::pair<WindowHandle, std::unique_ptr<Window>>> windows_;
    std::vector<WindowHandle> closing_;  // asked to close, dropped on a later turn
    Keymap keymap_;
    std::vector<Menu> menus_;
    std::shared_ptr<const AssetSource> asset_source_;
    std::unordered_map<std::string, std::optional<AssetBytes>> assets_;
};

// An entity's view of the app while it is being built or updated.
template <class T>
class Context {
public:
    Context(App& app, WeakEntity<T> self) : app_(app), self_(std::move(self)) {}

    App& app() const { return app_; }
    EntityId entity_id() const { return self_.id(); }
    WeakEntity<T> weak_entity() const { return self_; }
    // The entity itself; always there while it is updated (not while it is built).
    std::optional<Entity<T>> entity() const { return self_.upgrade(); }

    void notify() { app_.notify(self_.id()); }
    template <class E>
    void emit(E event) {
        app_.emit(self_.id(), std::move(event));
    }

    // `f(T&, Context<T>&)` after each notify of `other`, while this entity lives.
    template <class U, class F>
    Subscription observe(const Entity<U>& other, F f) {
        return app_.observe_id(other.id(), [self = self_, f = std::move(f)](App& app) mutable {
            auto me = self.upgrade();
            if (!me) return false;
            app.update(*me, [&](T& t, Context<T>& cx) { f(t, cx); });
            return true;
        });
    }
    // `f(T&, const E&, Context<T>&)` for each event E of `other`, while this entity lives.
    template <class E, class U, class F>
    Subscription subscribe(const Entity<U>& other, F f) {
        return app_.subscribe<E>(other, [self = self_, f = std::move(f)](const E& e, App& app) mutable {
            if (auto me = self.upgrade()) app.update(*me, [&](T& t, Context<T>& cx) { f(t, e, cx); });
        });
    }
    // `f(T&, Context<T>&)` after each change of global G, while this entity lives.
    template <class G, class F>
    Subscription observe_global(F f) {
        return app_.observe_global<G>([self = self_, f = std::move(f)](App& app) mutable {
            if (auto me = self.upgrade()) app.update(*me, [&](T& t, Context<T>& cx) { f(t, cx); });
        });
    }
    // An event handler that updates this entity: `f(T&, const E&, Window&, Context<T>&)`.
    template <class E, class F>
    std::function<void(const E&, Window&, App&)> listener(F f) {
        return [self = self_, f = std::move(f)](const E& e, Window& w, App& app) mutable {
            if (auto me = self.upgrade()) app.update(*me, [&](T& t, Context<T>& cx) { f(t, e, w, cx); });
        };
    }

private:
    App& app_;
    WeakEntity<T> self_;
};

template <class T, class F>
Entity<T> App::new_entity(F&& build) {
    UpdateScope scope(*this);
    auto cell = std::make_shared<detail::EntityCell<T>>(++next_entity_);
    Context<T> cx(*this, WeakEntity<T>(cell, cell->id));
    cell->value.emplace(build(cx));
    return Entity<T>(std::move(cell));
}

template <class T, class F>
decltype(auto) App::update(const Entity<T>& entity, F&& f) {
    using R = decltype(f(entity.value(), std::declval<Context<T>&>()));
    // The object is already handed out: a second mutable reference is refused.
    if (entity.updating()) {
        refuse_nested_update();
        if constexpr (std::is_void_v<R>) return;
        else return R{};
    }
    UpdateScope scope(*this);
    note_access(entity.id());
    const Entity<T> keep = entity;  // alive for the whole update
    struct Lease {
        bool& flag;
        explicit Lease(bool& f) : flag(f) { flag = true; }
        ~Lease() { flag = false; }
    } lease(keep.updating());
    Context<T> cx(*this, keep.downgrade());
    return f(keep.value(), cx);
}

template <class E>
void App::emit(EntityId emitter, E event) {
    queue(Emitted{emitter, typeid(E), std::make_shared<const E>(std::move(event))});
}

template <class T>
Subscription App::observe(const Entity<T>& entity, std::function<void(App&)> f) {
    return observers_.insert(entity.id(), [f = std::move(f)](App& app) {
        f(app);
        return true;
    });
}

template <class E, class T>
Subscription App::subscribe(const Entity<T>& entity, std::function<void(const E&, App&)> f) {
    return event_handlers_.insert({entity.id(), typeid(E)}, [f = std::move(f)](const void* e, App& app) {
        f(*static_cast<const E*>(e), app);
        return true;
    });
}

template <class G>
void App::set_global(G value) {
    globals_[typeid(G)] = std::make_unique<GlobalBox<G>>(std::move(value));
    queue(GlobalNotified{typeid(G)});
}

template <class G>
G* App::try_global() {
    auto it = globals_.find(typeid(G));
    if (it == globals_.end()) return nullptr;
    return &static_cast<GlobalBox<G>*>(it->second.get())->value;
}

template <class G>
G& App::default_global() {
    if (G* g = try_global<G>()) return *g;
    auto box = std::make_unique<GlobalBox<G>>(G{});
    G& ref = box->value;
    globals_[typeid(G)] = std::move(box);
    return ref;
}

template <class G, class F>
decltype(auto) App::update_global(F&& f) {
    UpdateScope scope(*this);
    G& g = default_global<G>();
    queue(GlobalNotified{typeid(G)});
    return f(g, *this);
}

}  // namespace gui

#include "gui/app/executor.hpp"
