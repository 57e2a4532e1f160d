/*
 * Checks the JSON that lottie_path_value builds, as printed text and as a tree, then feeds it to
 * read_lottie_path to show that a closed path survives the round trip exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lottie/path_value.hpp"
#include "lottie/property_readers.hpp"

using namespace lottie;
using animation::Path;
using platform::json::Value;

namespace {

Path triangle() {
    return {{{{0, 0}, {-1, 0.5}, {1, -0.5}}, {{100, 0}, {0, 0}, {0, 0}}, {{50, 86.6}, {2.25, 1e-7}, {-3, 4}}}, true};
}

}  // namespace

TEST(LottiePathValue, WritesTheClosedFlagAndThreePointListsInOrder) {
    EXPECT_EQ(platform::json::dump(lottie_path_value(triangle())),
              R"({"c":true,"v":[[0.0,0.0],[100.0,0.0],[50.0,86.6]],"i":[[-1.0,0.5],[0.0,0.0],[2.25,1e-7]],)"
              R"("o":[[1.0,-0.5],[0.0,0.0],[-3.0,4.0]]})");
    EXPECT_EQ(platform::json::dump(lottie_path_value(Path{})), R"({"c":false,"v":[],"i":[],"o":[]})");

    // Each of the three lists gets one non-finite coordinate next to a finite one, so the test
    // shows that only the bad number turns to null while its neighbour is kept.
    Path odd{{{{std::numeric_limits<double>::infinity(), 5},
               {std::nan(""), 1},
               {0, -std::numeric_limits<double>::infinity()}}},
             false};
    const Value written = lottie_path_value(odd);
    EXPECT_TRUE(written["v"][0][0].is_null());  // null in the tree itself, not only when printed
    EXPECT_EQ(platform::json::dump(written), R"({"c":false,"v":[[null,5.0]],"i":[[null,1.0]],"o":[[0.0,null]]})");
}

TEST(LottiePath, ReadsBackWhatIsWritten) {
    EXPECT_EQ(read_lottie_path(lottie_path_value(triangle())), triangle());
    // Path keys wrap their shape in a one-element array, and the reader has to accept that form as
    // well.
    const Value as_key = Value::array({lottie_path_value(triangle())});
    EXPECT_EQ(read_lottie_path(as_key), triangle());
}
