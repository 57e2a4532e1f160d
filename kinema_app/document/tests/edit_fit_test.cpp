/*
 * Checks the form of check_edit_fits that is given one project and nothing to compare it with. A
 * small project must pass without a log line; each edit that breaks a limit must give the same
 * refusal and a single Info line naming the limit.
 */
#include "document/edit_fit.hpp"

#include <gtest/gtest.h>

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

model::Project small_project() {
    model::Project project = fixtures::project_of(fixtures::comp(1, 100, 100));
    project.assets = {model::Asset{.id = 10, .name = "a.png", .path = "/a.png"}};
    return project;
}

TEST(EditFit, AProjectWithinTheLimitsFits) {
    CapturedLog::instance().take();
    EXPECT_THAT(check_edit_fits(small_project()), Succeeded());
    EXPECT_TRUE(CapturedLog::instance().take().empty());
}

// The 1001 compositions are copies that also share id 1, yet the expected line names their number
// and not the repeated id.
TEST(EditFit, EveryBrokenLimitGivesTheOneRefusalAndLogsWhich) {
    const struct {
        std::function<void(model::Project&)> edit;
        const char* logged;
    } cases[] = {
        {[](model::Project& p) { p.comps.resize(1001, p.comps[0]); },
         "an edit would not open again: the project is too large: the project has too many compositions"},
        {[](model::Project& p) { model::mut(p.comps, 0).width = 16385; },
         "an edit would not open again: the project is too large: a composition is too large"},
        {[](model::Project& p) { p.assets.push_back(p.assets[0]); },
         "an edit would not open again: the project is invalid: two files share an id"},
    };
    CapturedLog::instance().take();
    for (const auto& c : cases) {
        // Every case edits a new project, so one broken limit can't hide the next.
        model::Project project = small_project();
        c.edit(project);
        EXPECT_THAT(check_edit_fits(project), FailsWith("That change would make the project too large to save."))
            << c.logged;
        // take() also empties the log, which keeps each comparison to the line of its own case.
        EXPECT_EQ(CapturedLog::instance().take(),
                  (std::vector<LogLine>{{Level::Info, "kinema_app::document", c.logged}}));
    }
}

}  // namespace
}  // namespace document
