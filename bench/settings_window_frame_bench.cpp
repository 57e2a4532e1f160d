// One frame of the Settings window at 760 by 540, built, laid out and painted, on each of
// its pages that the shell draws itself: General, Appearance, AI Connect (on, with an
// assistant connected; the assistants' files are read at most every three seconds),
// On-device models and About.
// Each is timed against the empty frame of a window of the same size (x_empty_frame is our
// time over its time); "allocs_per_frame" counts the heap allocations of one Settings frame.
// Run as `taskset -c 0 ...` for one core.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bench_reference.hpp"
#include "counting_store.hpp"
#include "event_driver.hpp"
#include "fake_tool_host.hpp"
#include "fake_content.hpp"
#include "gui-kit/root.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"
#include "shell/ai/session.hpp"
#include "shell/host.hpp"
#include "shell/ml/models_folder.hpp"
#include "shell/settings/settings_window.hpp"
#include "support/alloc_meter.hpp"
#include "support/paired.hpp"
#include "test_app.hpp"

namespace {

using namespace gui;
using shell::SettingsPage;

std::optional<std::string> any_icon(std::string_view name) {
    if (!name.starts_with("icons/")) return std::nullopt;
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                       R"(stroke="currentColor" stroke-width="2"><rect x="4" y="4" width="16" height="16" rx="3"/>)"
                       R"(<path d="M8 12h8M12 8v8"/></svg>)");
}

struct Blank {
    AnyElement render(Window&, Context<Blank>&) { return AnyElement(div().size_full()); }
};

// The shell's Settings window over a host with documents and guides, with the models the
// editor asks for.
struct Setup {
    App app{(testing::use_offscreen_platform(), make_platform())};
    shell::home::testing::FakeContent content;
    std::shared_ptr<int> saves = std::make_shared<int>(0);
    std::optional<Entity<shell::ai::Session>> session;
    Window* settings = nullptr;
    Window* empty = nullptr;

    explicit Setup(SettingsPage::Kind page) {
        shell::testing::test_app();
        gui_kit::init(app);
        app.set_asset_source(any_icon);
        content.welcome = true;
        shell::install_host(app, std::make_shared<shell::home::testing::ContentHost>(&content));
        app.set_global(
            shell::PreferencesGlobal{std::make_shared<shell::testing::CountingStore>(shell::ShellPrefs{}, saves)});
        shell::ml::models_state(app).wanted = {"people", "subject"};
        session.emplace(shell::ai::start_session(
            app, std::make_shared<shell::ai::testing::FakeHost>(),
            [](shell::ai::BridgeStart) -> tl::expected<std::shared_ptr<shell::ai::BridgeServer>, std::string> {
                return std::make_shared<shell::ai::testing::FakeServer>();
            }));
        shell::ai::set_ai_connect(true, app);
        app.update(*session, [](shell::ai::Session& s, Context<shell::ai::Session>&) { s.clients = {{1, "Claude"}}; });
        shell::settings::open_settings_page({page}, app);
        settings = app.window(app.try_global<shell::settings::SettingsWindow>()->window);
        WindowOptions options;
        options.size = {760, 540};
        auto blank = app.open_window(options, [](Window&, App& a) {
            return AnyView(a.new_entity<Blank>([](Context<Blank>&) { return Blank{}; }));
        });
        empty = app.window(*blank);
    }
};

void frame(Window& w) {
    w.refresh();
    w.draw_now();
    testing::paint_frame(w);
}

void run(benchmark::State& state, SettingsPage::Kind page, const char* shown) {
    Setup setup(page);
    for (int i = 0; i < 3; ++i) frame(*setup.settings);  // the first frames fill the caches
    frame(*setup.empty);
    if (!setup.settings->find(shown)) {
        state.SkipWithError((std::string("the frame does not show ") + shown).c_str());
        return;
    }
    std::size_t ours = 0;
    bench::run_paired(
        state, "empty_frame",
        [&] {
            bench::reset_alloc_peak();
            frame(*setup.settings);
            ours += bench::alloc_stats().allocations;
        },
        [&] { frame(*setup.empty); });
    state.counters["allocs_per_frame"] = static_cast<double>(ours) / static_cast<double>(state.iterations());
}

void BM_SettingsGeneral(benchmark::State& state) { run(state, SettingsPage::Kind::General, "show-guides"); }
BENCHMARK(BM_SettingsGeneral)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SettingsAppearance(benchmark::State& state) { run(state, SettingsPage::Kind::Appearance, "appearance-2"); }
BENCHMARK(BM_SettingsAppearance)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SettingsAiConnect(benchmark::State& state) {
    run(state, SettingsPage::Kind::AiConnect, "ai-copy-settings");
}
BENCHMARK(BM_SettingsAiConnect)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SettingsModels(benchmark::State& state) { run(state, SettingsPage::Kind::Models, "settings-Models"); }
BENCHMARK(BM_SettingsModels)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SettingsAbout(benchmark::State& state) { run(state, SettingsPage::Kind::About, "open-logs"); }
BENCHMARK(BM_SettingsAbout)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
