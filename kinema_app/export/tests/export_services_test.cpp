/*
 * Checks that frames left uncut are counted while the export services live and reported in one
 * warning when they are destroyed. Captured log lines are taken before, during and after each
 * lifetime, so the inner scopes matter: they decide when the destructor runs.
 */
#include "export_services.hpp"

#include <gtest/gtest.h>

#include "captured_log.hpp"

namespace exports {
namespace {

using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::LogLine;

// A cutter that finds no models folder: every frame of a cut-out layer stays uncut.
std::shared_ptr<const cutout::ModelCutter> cutter_without_models() {
    // Static because the cutter state keeps this vector's address in the catalogue, and the
    // sources function hands it out again after this function has returned.
    static const std::vector<shell::ml::Model> kNoModels;
    cutout::CutterState state;
    state.sources = [] { return cutout::ModelSources{&kNoModels, std::nullopt, std::nullopt}; };
    state.catalogue = &kNoModels;
    return std::make_shared<const cutout::ModelCutter>(std::move(state));
}

TEST(ExportServices, WarnsOnceAtTheEndOfFramesLeftUncut) {
    (void)CapturedLog::instance().take();
    const pictures::FloatImage frame{std::vector<float>(4, 1.0f), 1, 1, 4};
    {
        // Three cuts at different times each give a null mask, yet nothing is logged until this
        // scope closes.
        const ExportServices drawing(cutter_without_models());
        for (std::int64_t t = 0; t < 3; ++t) {
            EXPECT_EQ(drawing.services().cutter->cut_mask({1, t, 1, 1, false}, frame), nullptr);
        }
        EXPECT_TRUE(CapturedLog::instance().take().empty());
    }
    EXPECT_EQ(CapturedLog::instance().take(),
              (std::vector<LogLine>{{Level::Warn, "kinema_app::export",
                                     "the cut-out model is not available here: 3 frames of cut-out layers were "
                                     "exported uncut"}}));
    { const ExportServices untouched(cutter_without_models()); }
    // With no frame requested the count stays at zero, and the destructor logs nothing.
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

}  // namespace
}  // namespace exports
