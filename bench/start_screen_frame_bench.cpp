// One frame of the start screen in a 1440 by 900 window, built, laid out and painted: the
// Home page with 8 recent files whose pictures are stored, the results of the query "logo",
// the Samples page with its pictures decoded, and the Learn page's guide list and one guide.
// Each is timed against the empty frame of a window of the same size (x_empty_frame is our
// time over its time); "allocs_per_frame" counts the heap allocations of one start screen
// frame, "empty_allocs_per_frame" those of the empty one.
// Run as `taskset -c 0 ...` for one core.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bench_reference.hpp"
#include "event_driver.hpp"
#include "fake_content.hpp"
#include "fake_guides.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "platform/private_folder.hpp"
#include "shell/home/view/start_screen.hpp"
#include "shell/host.hpp"
#include "shell/learn/view/learn_panel.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"
#include "test_app.hpp"

namespace {

using namespace gui;
using shell::home::view::StartPage;
using shell::home::view::StartScreen;
using shell::home::view::ThumbnailEntry;

// The home benchmark waits for "recent-7", the last of these counted from zero, so the two change
// together.
constexpr std::size_t kRecentFiles = 8;
// Likewise tied to "sample-sample-5" in the samples benchmark.
constexpr std::size_t kSamples = 6;

// One drawing answers for every name under "icons/", so the bench needs no real icon files; other
// names yield nothing.
std::optional<std::string> any_icon(std::string_view name) {
    if (!name.starts_with("icons/")) return std::nullopt;
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                       R"(stroke="currentColor" stroke-width="2"><rect x="4" y="4" width="16" height="16" rx="3"/>)"
                       R"(<path d="M8 12h8M12 8v8"/></svg>)");
}

// An opaque picture of one grey: all four bytes of each pixel get the shade, then every fourth
// byte, the alpha, is set to 255. The size is computed in size_t, so 480 by 300 gives 576000 bytes
// without passing through 32-bit arithmetic.
std::shared_ptr<const BgraImage> picture(std::uint32_t width, std::uint32_t height, std::uint8_t shade) {
    BgraImage image{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4, shade)};
    for (std::size_t i = 3; i < image.bytes.size(); i += 4) image.bytes[i] = 0xFF;
    return std::make_shared<const BgraImage>(std::move(image));
}

shell::StartItem item(std::string id, std::string title, std::string description) {
    return {.id = std::move(id),
            .title = std::move(title),
            .description = std::move(description),
            .keywords = "motion animate",
            .action = {},
            .icon = "icons/hexagon.svg"};
}

// Content like the editor's: tasks, sizes and templates with a few that match "logo", the
// recent files in `folder`, and samples.
void fill(shell::home::testing::FakeContent& content, const std::filesystem::path& folder) {
    content.accent = rgba(0x3b82f6ff);
    // Two of the four tasks, "logo" and "reveal", speak of a logo; the others leave the query
    // something to reject.
    content.task_items = {item("logo", "Animate a logo", "Draws your logo on, stroke by stroke."),
                          item("lower-third", "Make a lower third", "A name and title that slide in."),
                          item("captions", "Add captions", "Words timed to the voice."),
                          item("reveal", "Logo reveal", "A logo that builds from light.")};
    content.size_items = {item("hd", "HD video", "1920 x 1080, 30 fps"), item("4k", "4K video", "3840 x 2160"),
                          item("square", "Square", "1080 x 1080, 30 fps"), item("story", "Story", "1080 x 1920")};
    content.template_items = {item("logo-sting", "Logo sting", "Five seconds for your logo."),
                              item("title-card", "Title card", "A big title over a gradient."),
                              item("countdown", "Countdown", "Ten to zero, with a ring.")};
    content.custom_hint = "Your own size, frame rate and length";
    for (std::size_t i = 0; i < kRecentFiles; ++i) {
        const std::filesystem::path path = folder / ("Project " + std::to_string(i) + ".bkinema");
        // The file must exist on disk for its status to carry a modification time, which Setup
        // waits for. The temporary stream closes at the end of this statement, so the byte is
        // written before the path is listed.
        std::ofstream(path, std::ios::binary) << "x";
        content.recent.push_back(path);
    }
    for (std::size_t i = 0; i < kSamples; ++i) {
        content.samples.push_back({.id = "sample-" + std::to_string(i),
                                   .title = "Sample " + std::to_string(i),
                                   .description = "A finished project to take apart.",
                                   .note = "1920 x 1080 · 8 s",
                                   .file_name = "sample.bkinema"});
    }
    content.guide_items = shell::learn::testing::small_catalogue();
}

struct Blank {
    AnyElement render(Window&, Context<Blank>&) { return AnyElement(div().size_full()); }
};

// The whole fixture, built anew by each call of run() and outside the timed part. When the
// constructor returns, both windows are open, the file statuses are known and the recent files
// have their pictures, so the timed frames don't wait for any of these.
struct Setup {
    // The comma operator picks the offscreen platform before make_platform() runs; the other order
    // would come too late for this app.
    App app{(testing::use_offscreen_platform(), make_platform())};
    platform::PrivateFolder folder = platform::PrivateFolder::create("start-frame-bench").value();
    shell::home::testing::FakeContent content;
    // Empty until the window's build callback creates the entity, as a StartScreen needs its
    // Window to be constructed.
    std::optional<Entity<StartScreen>> screen;
    Window* start = nullptr;
    Window* empty = nullptr;

    Setup() {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(any_icon);
        // The content is filled and the host installed before the window opens, so the first build
        // of the screen already finds them. The host gets a pointer to the member, not a copy of
        // it.
        fill(content, folder.path());
        shell::install_host(app, std::make_shared<shell::home::testing::ContentHost>(&content));
        WindowOptions options;
        options.size = {1440, 900};
        auto handle = app.open_window(options, [this](Window& w, App& a) {
            screen = a.new_entity<StartScreen>([&](Context<StartScreen>& c) { return StartScreen(w, c); });
            return AnyView(*screen);
        });
        start = app.window(*handle);
        // Set by hand to the window's width, so the layout doesn't depend on an earlier measuring
        // pass. This already uses the screen entity, so it has to follow open_window.
        change([](StartScreen& s) { s.measured_width = 1440; });
        // The statuses of the recent files, then their pictures stored for those times.
        app.run_until(
            [&] {
                // Each poll draws a frame before it looks at the table, so the screen gets the
                // chance to ask for statuses and to take in those that arrived.
                start->refresh();
                start->draw_now();
                // An entry still being checked, or one without a modification time, means another
                // poll; the time is needed below as the stamp of the stored picture.
                for (const auto& [path, check] : app.read(*screen).file_statuses().table()) {
                    if (check.checking || !check.status.modified) return false;
                }
                // The loop above also passes on an empty or half-filled table, so the number of
                // entries is compared as well.
                return app.read(*screen).file_statuses().table().size() == kRecentFiles;
            },
            std::chrono::seconds(5));
        change([](StartScreen& s) {
            // Each picture gets its own shade, 60 for the first and 200 for the eighth, which
            // still fits in a byte. More than ten files would wrap around.
            std::uint8_t shade = 40;
            for (const auto& [path, check] : s.file_statuses().table()) {
                s.thumbnails.insert_or_assign(path, ThumbnailEntry{.stamp = check.status.modified,
                                                                   .state = ThumbnailEntry::State::Ready,
                                                                   .picture = picture(480, 300, shade += 20)});
            }
        });
        // The same options as the start window, so both frames cover the same area and their ratio
        // shows only the cost of the content.
        auto blank = app.open_window(options, [](Window&, App& a) {
            return AnyView(a.new_entity<Blank>([](Context<Blank>&) { return Blank{}; }));
        });
        empty = app.window(*blank);
    }

    template <class F>
    void change(F f) {
        // Runs f on the screen and then notifies, so callers may set plain fields without having
        // to announce the change themselves.
        app.update(*screen, [&](StartScreen& s, Context<StartScreen>& cx) {
            f(s);
            cx.notify();
        });
    }
    void search(std::string text) {
        // Sets the text on the input's own entity, so the query reaches the screen by way of its
        // search field. Moving the captured text is fine as the callback runs once.
        app.update(app.read(*screen).search_input,
                   [&](gui_kit::InputState& s, Context<gui_kit::InputState>& cx) { s.set_text(std::move(text), cx); });
    }
};

void frame(Window& w) {
    // Nothing changes between two timed frames, so the window is marked for redraw each time;
    // otherwise there might be no frame to build.
    w.refresh();
    w.draw_now();
    testing::paint_frame(w);
}

// Times the frames once `prepare` set the screen up, when the element `shown` is drawn.
void run(benchmark::State& state, const char* shown, const std::function<void(Setup&)>& prepare) {
    Setup setup;
    prepare(setup);
    frame(*setup.start);  // the first frame fills the caches
    frame(*setup.empty);
    // Guards against timing the wrong page: if the expected element isn't in the drawn frame, the
    // benchmark reports an error and returns before its loop starts.
    if (!setup.start->find(shown)) {
        state.SkipWithError((std::string("the frame does not show ") + shown).c_str());
        return;
    }
    std::size_t ours = 0, bare = 0;
    // The reset sets the allocation count to zero just before the frame, so what is read
    // afterwards belongs to that frame alone and can be summed. Both sides go through this, so the
    // small cost of metering falls on each alike.
    const auto counted = [](Window& w, std::size_t& allocations) {
        bench::reset_alloc_peak();
        frame(w);
        allocations += bench::alloc_stats().allocations;
    };
    bench::run_paired(
        state, "empty_frame", [&] { counted(*setup.start, ours); }, [&] { counted(*setup.empty, bare); });
    // Read after the run, when the count is final: 1500 allocations over 3 iterations give 500 per
    // frame.
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(ours) / iterations;
    state.counters["empty_allocs_per_frame"] = static_cast<double>(bare) / iterations;
    // Taken from the last frame drawn, outside the timing. The two counters show whether the
    // pictures really reached the scene, since a page that lost them would merely look faster.
    std::size_t pictures = 0;
    for (const Primitive& p : setup.start->rendered_scene().primitives())
        pictures += std::holds_alternative<ImagePrimitive>(p);
    state.counters["primitives"] = static_cast<double>(setup.start->rendered_scene().primitives().size());
    state.counters["pictures"] = static_cast<double>(pictures);
}

void BM_StartScreenHome(benchmark::State& state) {
    // Nothing to prepare, as Setup leaves the screen on its first page with the pictures stored.
    run(state, "recent-7", [](Setup&) {});
}
// With manual time the reported figure is the one handed over by the loop body, not the length of
// the whole loop, which also draws the empty frames.
BENCHMARK(BM_StartScreenHome)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartScreenSearch(benchmark::State& state) {
    // The first hit is enough to prove that the query was applied.
    run(state, "hit-0", [](Setup& s) { s.search("logo"); });
}
BENCHMARK(BM_StartScreenSearch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartScreenSamples(benchmark::State& state) {
    // The prefix "sample-" followed by the id "sample-5", the last of the six.
    run(state, "sample-sample-5", [](Setup& s) {
        s.change([](StartScreen& screen) {
            // Shades run from 60 to 210 in steps of 30. The pictures are put in ready-made under
            // the ids that fill() gave the samples, so no decoding falls into the timed frames.
            std::uint8_t shade = 30;
            for (std::size_t i = 0; i < kSamples; ++i) {
                screen.sample_pictures.insert_or_assign("sample-" + std::to_string(i), picture(640, 400, shade += 30));
            }
            screen.page = StartPage::Samples;
        });
    });
}
BENCHMARK(BM_StartScreenSamples)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartScreenLearn(benchmark::State& state) {
    run(state, "learn-timing", [](Setup& s) { s.change([](StartScreen& screen) { screen.page = StartPage::Learn; }); });
}
BENCHMARK(BM_StartScreenLearn)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartScreenGuide(benchmark::State& state) {
    run(state, "learn-article", [](Setup& s) {
        s.change([](StartScreen& screen) { screen.page = StartPage::Learn; });
        // The guide is chosen on the panel's own entity, after the page was switched. This update
        // sends no notify; frame() refreshes the window before it draws.
        s.app.update(s.app.read(*s.screen).learn_panel,
                     [](shell::learn::LearnPanel& panel, Context<shell::learn::LearnPanel>&) {
                         panel.current_guide = "shapes";
                     });
    });
}
BENCHMARK(BM_StartScreenGuide)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
