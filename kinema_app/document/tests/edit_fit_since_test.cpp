/*
 * Checks the form of check_edit_fits that takes an edited project together with the one it came
 * from. Each test builds a state that passes, edits a copy of it and hands over both, the edited
 * one first. The captured log is emptied before a check and read after it, so what it then holds
 * came from that check.
 */
#include "document/edit_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "captured_log.hpp"
#include "document_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/edit_access.hpp"

namespace document {
namespace {

using platform::log::Level;
using platform::testing::CapturedLog;
using platform::testing::FailsWith;
using platform::testing::LogLine;
using platform::testing::Succeeded;

// One composition of a null layer and an image layer of the project's one file.
model::Project current_state() {
    model::Layer null_layer;
    null_layer.id = 1;
    null_layer.content = model::content::Null{};
    null_layer.out_point = 10;
    // Copied after out_point is set, so both layers end at 10 and differ only in id and content.
    model::Layer image = null_layer;
    image.id = 2;
    // The 10 is the id of the asset added below; clearing the assets leaves this layer naming a
    // file that is gone.
    image.content = model::content::Image{10};
    model::Composition comp = fixtures::comp(1, 100, 100);
    comp.layers = {null_layer, image};
    model::Project project = fixtures::project_of(std::move(comp));
    project.assets = {model::Asset{.id = 10, .name = "a.png", .path = "/a.png"}};
    return project;
}

model::Layer& layer_at(model::Project& p, std::size_t position) {
    return model::mut(model::mut(p.comps, 0).layers, position);
}

TEST(EditFitSince, AnEditWithinTheLimitsFitsQuietly) {
    const model::Project current = current_state();
    model::Project next = current;
    layer_at(next, 0).name = "renamed";
    layer_at(next, 0).transform.opacity.value = 0.5;
    CapturedLog::instance().take();
    EXPECT_THAT(check_edit_fits(next, current), Succeeded());
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

// The refusal text is the same for every case, so only the log line tells which limit was broken.
// Giving layer 0 the id 2, for example, makes it clash with the image layer.
TEST(EditFitSince, ABrokenLimitGivesTheOneRefusalAndLogsWhich) {
    const struct {
        std::function<void(model::Project&)> edit;
        const char* logged;
    } cases[] = {
        {[](model::Project& p) { layer_at(p, 1).transform.opacity.value = std::nan(""); },
         "an edit would not open again: the animation is invalid: a value is not a finite number in range"},
        {[](model::Project& p) { p.assets.clear(); },
         "an edit would not open again: the project is invalid: a layer uses footage that is not in the project"},
        {[](model::Project& p) { layer_at(p, 0).id = 2; },
         "an edit would not open again: the project is invalid: two layers share an id"},
    };
    const model::Project current = current_state();
    CapturedLog::instance().take();
    for (const auto& c : cases) {
        model::Project next = current;
        c.edit(next);
        EXPECT_THAT(check_edit_fits(next, current), FailsWith("That change would make the project too large to save."))
            << c.logged;
        // The whole vector is compared, so a second line or another level fails the case too.
        EXPECT_EQ(CapturedLog::instance().take(),
                  (std::vector<LogLine>{{Level::Info, "kinema_app::document", c.logged}}));
    }
}

}  // namespace
}  // namespace document
