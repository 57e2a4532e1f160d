// The app context: entities and their updates, notifications, events and weak handles,
// typed globals, effects after updates, the executors, timers and channels.

#include <atomic>
#include <thread>

#include "gui_fixture.hpp"

namespace {

using namespace gui;
using gui::testing::GuiTest;

// The state that nearly all the entity tests keep. It is plain data and tells no one when it
// changes: observers run only because an update calls cx.notify().
struct Counter {
    int value = 0;
};
// An event is matched by its type: cx.emit(Bumped{2}) reaches those who called subscribe<Bumped>
// on the emitting entity.
struct Bumped {
    int by;
};

using AppTest = GuiTest;

TEST_F(AppTest, UpdateNotifyAndObserve) {
    Entity<Counter> c = app.new_entity<Counter>([](Context<Counter>&) { return Counter{}; });
    int seen = 0;
    Subscription s = app.observe(c, [&](App& a) { seen = a.read(c).value; });
    app.update(c, [](Counter& x, Context<Counter>& cx) {
        x.value = 3;
        cx.notify();
        x.value = 4;  // observers run after the update, and see its end
    });
    EXPECT_EQ(seen, 4);
    // Dropping the subscription ends the observation, so the next update notifies but `seen` stays
    // at 4 instead of becoming 5.
    s.reset();
    app.update(c, [](Counter& x, Context<Counter>& cx) {
        x.value = 5;
        cx.notify();
    });
    EXPECT_EQ(seen, 4);
}

TEST_F(AppTest, AnEntityIsNotUpdatedInsideItsOwnUpdate) {
    Entity<Counter> c = app.new_entity<Counter>([](Context<Counter>&) { return Counter{}; });
    Entity<Counter> other = app.new_entity<Counter>([](Context<Counter>&) { return Counter{}; });
    app.update(c, [&](Counter& outer, Context<Counter>&) {
        // The refused update does not run its callback, and the call returns a zero int where the
        // callback would have returned 5.
        const int inner = app.update(c, [](Counter& x, Context<Counter>&) { return x.value = 5; });
        EXPECT_EQ(inner, 0);  // refused
        // Only the entity being updated is closed to a nested update; a different one can be
        // changed from inside.
        app.update(other, [](Counter& x, Context<Counter>&) { x.value = 7; });
        outer.value += 1;
    });
    // The outer update found 0 and added 1. Had the inner one run, this would be 5 + 1 = 6.
    EXPECT_EQ(app.read(c).value, 1);
    EXPECT_EQ(app.read(other).value, 7);
    app.update(c, [](Counter& x, Context<Counter>&) { x.value = 9; });  // free again afterwards
    EXPECT_EQ(app.read(c).value, 9);
}

TEST_F(AppTest, AnObserverThatKeepsNotifyingItsEntityStops) {
    Entity<Counter> c = app.new_entity<Counter>([](Context<Counter>&) { return Counter{}; });
    // Each run notifies the same entity and so asks for another run. The test can only end if the
    // app cuts this chain.
    Subscription s = app.observe(c, [&](App& a) {
        a.update(c, [](Counter& x, Context<Counter>& cx) {
            ++x.value;
            cx.notify();
        });
    });
    app.update(c, [](Counter&, Context<Counter>& cx) { cx.notify(); });
    // How many rounds are allowed is left open; the observer must have run at least once.
    EXPECT_GT(app.read(c).value, 0);
    int later = 0;
    app.defer([&](App&) { later = 1; });  // the queue still runs afterwards
    EXPECT_EQ(later, 1);
}

TEST_F(AppTest, EventsReachSubscribersWhileTheyLive) {
    Entity<Counter> emitter = app.new_entity<Counter>([](Context<Counter>&) { return Counter{}; });
    // The listener subscribes while it is being built. detach() gives up the handle, so from then
    // on the entity's own life bounds the subscription. The optional lets the test drop its strong
    // handle early.
    std::optional<Entity<Counter>> listener = app.new_entity<Counter>([&](Context<Counter>& cx) {
        cx.subscribe<Bumped>(emitter, [](Counter& self, const Bumped& e, Context<Counter>&) {
              self.value += e.by;
          }).detach();
        return Counter{};
    });
    const WeakEntity<Counter> weak = *listener;
    app.update(emitter, [](Counter&, Context<Counter>& cx) { cx.emit(Bumped{2}); });
    app.update(emitter, [](Counter&, Context<Counter>& cx) { cx.emit(Bumped{5}); });
    // Events are delivered by the time update() returns: 0 + 2 + 5 = 7.
    EXPECT_EQ(app.read(*listener).value, 7);
    listener.reset();
    EXPECT_FALSE(weak.upgrade().has_value());
    app.update(emitter, [](Counter&, Context<Counter>& cx) { cx.emit(Bumped{1}); });  // nobody left: nothing happens
}

TEST_F(AppTest, GlobalsAndTheirObservers) {
    struct Language {
        int index = 0;
    };
    EXPECT_FALSE(app.has_global<Language>());
    int changes = 0;
    Subscription s = app.observe_global<Language>([&](App&) { ++changes; });
    app.set_global(Language{2});
    EXPECT_EQ(app.try_global<Language>()->index, 2);
    app.update_global<Language>([](Language& l, App&) { l.index = 9; });
    EXPECT_EQ(app.default_global<Language>().index, 9);
    // One change for set_global and one for update_global. default_global found a value already
    // there, so it neither replaced it nor notified.
    EXPECT_EQ(changes, 2);
}

TEST_F(AppTest, DeferredWorkRunsAfterTheUpdate) {
    Entity<Counter> c = app.new_entity<Counter>([](Context<Counter>&) { return Counter{}; });
    std::vector<std::string> order;
    app.update(c, [&](Counter&, Context<Counter>& cx) {
        // Queued before "update" is pushed, yet it must come second in the order.
        cx.app().defer([&](App&) { order.push_back("deferred"); });
        order.push_back("update");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"update", "deferred"}));
}

TEST_F(AppTest, BackgroundWorkContinuesOnTheUiThread) {
    const auto ui = std::this_thread::get_id();
    std::optional<int> got;
    std::thread::id worker, continued;
    // The first callback runs on a worker thread, and its result, 21, is handed to then(), which
    // runs on the thread that pumps the app. Both write to locals by reference, so the test has to
    // wait for `got` before it reads them.
    app.background_spawn([&] {
           worker = std::this_thread::get_id();
           return 21;
       })
        .then(
            [&](int v, App&) {
                continued = std::this_thread::get_id();
                got = v * 2;
            },
            app)
        .detach();
    ASSERT_TRUE(app.run_until([&] { return got.has_value(); }, std::chrono::seconds(5)));
    EXPECT_EQ(*got, 42);
    EXPECT_NE(worker, ui);
    EXPECT_EQ(continued, ui);
}

TEST_F(AppTest, DroppedTasksNeverContinue) {
    bool ran = false, other = false;
    {
        // The task is destroyed at the closing brace, long before its 10 ms are over, and its
        // continuation goes with it.
        Task<void> t = app.timer(std::chrono::milliseconds(10)).then([&](App&) { ran = true; }, app);
    }
    // This timer is due 20 ms after the dropped one, so once it has fired the dropped one has had
    // its chance to run.
    app.timer(std::chrono::milliseconds(30)).then([&](App&) { other = true; }, app).detach();
    ASSERT_TRUE(app.run_until([&] { return other; }, std::chrono::seconds(5)));
    EXPECT_FALSE(ran);
}

TEST_F(AppTest, ChannelsDeliverInOrderOnTheUiThread) {
    auto [tx, rx] = Channel<int>::make(app);
    std::vector<int> got;
    rx.on_receive([&](int&& v, App&) { got.push_back(v); });
    std::thread t([tx = tx] {
        for (int i = 0; i < 100; ++i) tx.send(i);
    });
    // Every value is sent before the UI thread starts to pump, so all 100 wait in the channel and
    // `got` is filled by run_until alone.
    t.join();
    ASSERT_TRUE(app.run_until([&] { return got.size() == 100; }, std::chrono::seconds(5)));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], i);
}

TEST_F(AppTest, QuitWaitsForTheHooksTasks) {
    bool saved = false;
    bool quitting_in_hook = false;
    Subscription hook = app.on_quit([&](App& a) {
        quitting_in_hook = a.quitting();
        // The hook returns a task that ends 20 ms later. `saved` can be true after run() only if
        // quitting waited for it.
        return a.timer(std::chrono::milliseconds(20)).then([&](App&) { saved = true; }, a);
    });
    EXPECT_FALSE(app.quitting());
    app.run([](App& a) { a.quit(); });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(quitting_in_hook);
}

}  // namespace
