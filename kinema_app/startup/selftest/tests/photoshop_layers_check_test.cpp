// The layered-file check in a temporary folder of the test's own, with the check's layers
// and with a document that lost one.

#include "startup/selftest/photoshop_layers_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "startup/selftest/checks.hpp"

namespace startup::selftest {
namespace {

using platform::testing::FailsWith;
using platform::testing::Succeeded;

class PhotoshopLayers : public ::testing::Test {
protected:
    // Nothing is left in the temporary folder once the check has run.
    void TearDown() override { EXPECT_TRUE(std::filesystem::is_empty(temporary_.path())) << temporary_.path(); }

    platform::PrivateFolder temporary_ = platform::PrivateFolder::create("photoshop-layers-test").value();
    platform::testing::ScopedEnv tmpdir_{"TMPDIR", temporary_.path().c_str()};
};

TEST_F(PhotoshopLayers, BothLayersComeBack) { EXPECT_THAT(check_photoshop_layers(), Succeeded()); }

TEST_F(PhotoshopLayers, ADocumentOfOneLayerFails) {
    EXPECT_THAT(import_filled_layers(photoshop_check_layers().first(1)), FailsWith("1 layers came in"));
}

}  // namespace
}  // namespace startup::selftest
