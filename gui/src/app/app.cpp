/*
 * Keeps the application's state and carries changes through it: notifications, events and deferred
 * calls are queued as effects and drained in rounds once no update is in progress, and observers
 * and windows react from there. Windows are opened, looked up and dropped here, and dropping waits
 * for a later turn of the loop so that no window dies under its own handler. Timers, file panels
 * and the appearance callback hold a weak reference to `alive_` and do nothing once it has
 * expired. The thread pool at the end shares one queue between its workers, guarded by a mutex and
 * a condition variable.
 */
#include "gui/app/app.hpp"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "gui/element/view.hpp"
#include "gui/text/text_system.hpp"
#include "gui/window/window.hpp"

namespace gui {

// `alive_` holds this App's address on the heap, so the App must stay where it was built. The pool
// gets half the hardware threads but at least two: 16 give 8, while 2, or an unknown count of 0,
// give 2.
App::App(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)), alive_(std::make_shared<App*>(this)),
      poster_(std::make_unique<Poster>(platform_->poster(), alive_)),
      background_(std::make_unique<BackgroundExecutor>(std::max(2u, std::thread::hardware_concurrency() / 2))) {
    platform_->on_appearance_changed([weak = std::weak_ptr<App*>(alive_)] {
        auto a = weak.lock();
        if (!a) return;
        App& app = **a;
        for (auto& [handle, w] : app.windows_) w->appearance_changed();
    });
}

App::~App() {
    // Given up before the workers are joined and the windows go: a callback that locks its weak
    // reference after it has expired leaves the App alone.
    alive_.reset();
    background_.reset();  // workers finish before the entities they may feed go
    windows_.clear();
    globals_.clear();
}

void App::run(std::function<void(App&)> started) {
    platform_->run([this, started = std::move(started)] {
        UpdateScope scope(*this);
        started(*this);
    });
}

Subscription App::on_quit(std::function<Task<void>(App&)> hook) {
    // Ids only grow, so the subscription finds its own hook whatever was erased from the vector
    // before it.
    const std::uint64_t id = ++next_quit_hook_;
    quit_hooks_.emplace_back(id, std::move(hook));
    return Subscription([weak = std::weak_ptr<App*>(alive_), id] {
        if (auto a = weak.lock()) std::erase_if((*a)->quit_hooks_, [id](const auto& h) { return h.first == id; });
    });
}

// The App quits when the task of the last hook has resolved: `pending` starts at the number of
// hooks, and the continuation that counts it down to zero calls finish_quit. With three hooks it
// goes 3, 2, 1, 0, in whatever order they finish. A hook whose task does not resolve holds the
// quit open. `quitting_` makes further calls return at once, so the hooks run a single time.
void App::quit() {
    if (quitting_) return;
    quitting_ = true;
    auto pending = std::make_shared<std::size_t>(quit_hooks_.size());
    if (*pending == 0) {
        finish_quit();
        return;
    }
    // A copy, because a hook may drop a subscription while it runs, which erases from
    // `quit_hooks_` and would upset the loop.
    const auto hooks = quit_hooks_;
    for (const auto& [id, hook] : hooks) {
        hook(*this)
            .then(
                [pending](App& app) {
                    if (--*pending == 0) app.finish_quit();
                },
                *this)
            .detach();
    }
}

void App::finish_quit() {
    // Like close_window: the caller may be a handler of one of these windows.
    post_from_any_thread([](App& app) {
        // The windows go before the platform is told to quit. Unlike close_window, this calls no
        // closed-window observers.
        app.windows_.clear();
        app.platform_->quit();
    });
}

// Pumps the loop in slices of up to 5 ms and draws the windows after each. The condition is tested
// before the deadline, so one that already holds gives true even with a timeout of zero.
bool App::run_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() >= end) return false;
        platform_->process_events(std::chrono::milliseconds(5));
        for (auto& [handle, w] : windows_) w->draw_now();
    }
    return true;
}

void App::notify(EntityId id) { queue(Notified{id}); }

// Only reads made while a window draws are recorded. They tie the entity to that window, so that a
// later notification of the entity refreshes it.
void App::note_access(EntityId id) {
    if (drawing_) drawing_->record_view(id);
}

void App::defer(std::function<void(App&)> f) { queue(Deferred{std::move(f)}); }

// Inside an update the effect waits for the drain that follows; at depth zero no drain is due, so
// it is run at once.
void App::queue(Effect effect) {
    effects_.push_back(std::move(effect));
    if (update_depth_ == 0) flush_effects();
}

void App::refuse_nested_update() {
    std::fputs("an entity was updated inside its own update: the inner update is skipped\n", stderr);
}

void App::flush_effects() {
    if (flushing_) return;
    flushing_ = true;
    ++update_depth_;  // effects queued meanwhile run in this same loop, a round later
    // Observers that keep notifying what they observe would never let the loop end.
    constexpr int kMaxRounds = 1000;
    // A round runs as many effects as were queued when it began, and what those add belongs to the
    // next. If three effects queue two more, round 0 runs three and round 1 runs two.
    for (int round = 0; !effects_.empty(); ++round) {
        if (round == kMaxRounds) {
            std::fprintf(stderr, "effects still queued after %d rounds are dropped\n", kMaxRounds);
            effects_.clear();
            break;
        }
        for (std::size_t n = effects_.size(); n > 0 && !effects_.empty(); --n) run_effect();
    }
    --update_depth_;
    flushing_ = false;
}

void App::run_effect() {
    // Moved out and popped before it runs, since its handlers may append to the queue.
    Effect e = std::move(effects_.front());
    effects_.pop_front();
    std::visit(
        [&](auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, Notified>) {
                // Observers come first, then the windows that rendered the entity are marked; the
                // others keep their picture.
                observers_.call(x.id, *this);
                for (auto& [handle, w] : windows_) {
                    if (w->rendered_view(x.id)) w->refresh();
                }
            } else if constexpr (std::is_same_v<X, Emitted>) {
                // Handlers are found by emitter and event type together. They get a bare pointer,
                // which the effect held in `e` keeps valid for the call.
                event_handlers_.call({x.id, x.type}, x.event.get(), *this);
            } else if constexpr (std::is_same_v<X, GlobalNotified>) {
                global_observers_.call(x.type, *this);
            } else {
                x.f(*this);
            }
        },
        e);
}

// The task resolves from the platform's loop after the delay. If the App is gone by then, it is
// left unresolved.
Task<void> App::timer(std::chrono::milliseconds delay) {
    auto [task, state] = make_task<void>();
    platform_->post_delayed(delay, [weak = std::weak_ptr<App*>(alive_), state = state] {
        if (auto a = weak.lock()) {
            UpdateScope scope(**a);
            state->resolve(Unit{}, **a);
        }
    });
    // The move is needed: `task` is a structured binding, which a return statement would copy
    // rather than move.
    return std::move(task);
}

tl::expected<WindowHandle, GuiError> App::open_window(const WindowOptions& options,
                                                      std::function<AnyView(Window&, App&)> build_root) {
    UpdateScope scope(*this);
    // The number is used up even when opening fails, so a handle is not given out twice.
    const WindowHandle handle{++next_window_};
    auto window = std::make_unique<Window>(*this, handle);
    if (!window->open(options, std::move(build_root))) return tl::unexpected(GuiError::window_failed());
    // Taken before the pointer moves into the list. It stays good because the Window itself lives
    // on the heap and does not move with the vector's elements.
    Window& opened = *window;
    windows_.emplace_back(handle, std::move(window));
    new_window_observers_.call(0, opened, *this);
    return handle;
}

Subscription App::observe_new_windows(std::function<void(Window&, App&)> f) {
    // Key 0 stands for all windows; open_window calls the observers under the same key.
    return new_window_observers_.insert(0, [f = std::move(f)](Window& w, App& app) {
        f(w, app);
        return true;
    });
}

Subscription App::observe_closed_windows(std::function<void(WindowHandle, App&)> f) {
    return closed_window_observers_.insert(0, [f = std::move(f)](WindowHandle handle, App& app) {
        f(handle, app);
        return true;
    });
}

// A window asked to close counts as gone at once, although it lives until the posted step drops
// it. Callers thus get no pointer that would dangle a turn later; windows() leaves it out in the
// same way.
Window* App::window(WindowHandle handle) {
    if (std::find(closing_.begin(), closing_.end(), handle) != closing_.end()) return nullptr;
    for (auto& [h, w] : windows_) {
        if (h == handle) return w.get();
    }
    return nullptr;
}

std::vector<WindowHandle> App::windows() const {
    std::vector<WindowHandle> out;
    for (const auto& [h, w] : windows_) {
        if (std::find(closing_.begin(), closing_.end(), h) == closing_.end()) out.push_back(h);
    }
    return out;
}

void App::refresh_windows() {
    for (auto& [h, w] : windows_) w->refresh();
}

void App::close_window(WindowHandle handle) {
    // Dropped on a later turn of the loop, never while its own handler runs.
    if (std::find(closing_.begin(), closing_.end(), handle) == closing_.end()) closing_.push_back(handle);
    // Closing twice before the loop turns posts two steps. The first drops the window, the second
    // finds nothing in the list and returns, so the observers hear of it once.
    post_from_any_thread([handle](App& app) {
        std::erase(app.closing_, handle);
        auto it =
            std::find_if(app.windows_.begin(), app.windows_.end(), [&](const auto& e) { return e.first == handle; });
        if (it == app.windows_.end()) return;
        // Out of the list before it is destroyed, so that code run by its destructor does not meet
        // it there. The observers follow when it is gone, which is why they get only the handle.
        auto window = std::move(it->second);
        app.windows_.erase(it);
        window.reset();
        app.closed_window_observers_.call(0, handle, app);
    });
}

void App::bind_keys(std::vector<KeyBinding> bindings) {
    for (KeyBinding& b : bindings) keymap_.add(std::move(b));
}

// True means that a handler is registered for the action's type, whatever the handlers then did
// with it.
bool App::dispatch_global_action(const Action& action) {
    if (!global_actions_.has(action.type())) return false;
    UpdateScope scope(*this);
    global_actions_.call(action.type(), action, *this);
    return true;
}

FocusHandle App::focus_handle() { return FocusHandle(std::make_shared<detail::FocusCell>(++next_focus_)); }

void App::write_to_clipboard(const std::string& text) { platform_->write_clipboard(text); }

std::optional<std::string> App::read_from_clipboard() { return platform_->read_clipboard(); }

WindowAppearance App::window_appearance() const { return platform_->appearance(); }

void App::set_appearance(AppAppearance appearance) {
    // The platform goes first, as window_appearance reads from it: a window told earlier could
    // still read the old value.
    platform_->set_appearance(appearance);
    for (auto& [h, w] : windows_) w->appearance_changed();
}

// Resolves with the paths once the panel is answered; an empty optional means it was cancelled.
Task<std::optional<std::vector<std::string>>> App::prompt_for_paths(const PathPromptOptions& options) {
    auto [task, state] = make_task<std::optional<std::vector<std::string>>>();
    platform_->prompt_for_paths(options, [weak = std::weak_ptr<App*>(alive_), state = state](auto paths) {
        if (auto a = weak.lock()) {
            UpdateScope scope(**a);
            state->resolve(std::move(paths), **a);
        }
    });
    return std::move(task);
}

Task<std::optional<std::string>> App::prompt_for_new_path(const std::string& directory,
                                                          const std::string& suggested_name) {
    auto [task, state] = make_task<std::optional<std::string>>();
    platform_->prompt_for_new_path(directory, suggested_name,
                                   [weak = std::weak_ptr<App*>(alive_), state = state](auto path) {
                                       if (auto a = weak.lock()) {
                                           UpdateScope scope(**a);
                                           state->resolve(std::move(path), **a);
                                       }
                                   });
    return std::move(task);
}

namespace {

// Lets a plain lookup function serve as an asset source. A text it does not have is a load without
// an asset and not an error, so asset() prints nothing for it. A function cannot be enumerated,
// hence the empty list.
class OwnedTexts final : public AssetSource {
public:
    explicit OwnedTexts(std::function<std::optional<std::string>(std::string_view)> texts) : texts_(std::move(texts)) {}
    AssetLoad load(std::string_view path) const override {
        std::optional<std::string> text = texts_(path);
        if (!text) return std::nullopt;
        return AssetBytes::owned(std::move(*text));
    }
    std::vector<std::string> list(std::string_view) const override { return {}; }

private:
    std::function<std::optional<std::string>(std::string_view)> texts_;
};

}  // namespace

void App::set_asset_source(std::shared_ptr<const AssetSource> source) {
    asset_source_ = std::move(source);
    // The cached entries, remembered misses among them, came from the previous source.
    assets_.clear();
}

void App::set_asset_source(std::function<std::optional<std::string>(std::string_view)> source) {
    // An empty function becomes a null source, under which lookups miss; wrapped, it would throw
    // when called.
    set_asset_source(source ? std::make_shared<const OwnedTexts>(std::move(source)) : nullptr);
}

// Results are cached by path, misses and failures too. A broken asset is therefore loaded and
// reported once, and tried again only after the source has been replaced.
std::optional<AssetBytes> App::asset(std::string_view path) {
    auto it = assets_.find(std::string(path));
    if (it == assets_.end()) {
        std::optional<AssetBytes> loaded;
        if (asset_source_) {
            AssetLoad load = asset_source_->load(path);
            if (load) loaded = std::move(*load);
            else std::fprintf(stderr, "%s\n", load.error().display().c_str());
        }
        it = assets_.emplace(std::string(path), std::move(loaded)).first;
    }
    return it->second;
}

TextSystem& App::text_system() { return platform_->text_system(); }

BackgroundExecutor::BackgroundExecutor(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { loop(); });
}

BackgroundExecutor::~BackgroundExecutor() {
    {
        // The flag is set under the mutex so that a worker between testing the condition and
        // falling asleep cannot miss it. Work not yet started is dropped, while work already
        // running is waited for by the joins.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void BackgroundExecutor::run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void BackgroundExecutor::loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Stopping wins over queued work.
            if (stopping_) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs after the lock's scope has ended, so that other workers and run() are not held up.
        // The work must not throw, since an exception leaving a thread's function ends the
        // process.
        work();
    }
}

}  // namespace gui
