// Every message written by one side reads back on the other as the same message: its
// text written again is the text first written.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "animation/track.hpp"
#include "evalbox/request.hpp"
#include "evalbox/response.hpp"
#include "expected_matchers.hpp"
#include "job_fixture.hpp"
#include "response_fixture.hpp"

using platform::testing::Succeeded;

using namespace evalbox;
using namespace evalbox::testing;

namespace {

// A spatial path with eased, held and roving keys that loops and wiggles.
PropInput keyed_path() {
    using animation::Vec2;
    // Three keys, so that the middle one has neighbours on both sides and can rove.
    std::vector<animation::Key<Vec2>> keys(3);
    keys[0] = {.time = 0, .value = {0, 0}, .interp_out = animation::Interp::Bezier, .tangent_out = Vec2{5, 0}};
    // Differs on its two sides, Bezier in and Hold out, so a reader that mixed up the sides would
    // change the text.
    keys[1] = {.time = 1.5,
               .value = {300, -120},
               .interp_in = animation::Interp::Bezier,
               .interp_out = animation::Interp::Hold,
               .ease_in = {.speed = 12, .influence = 0.75},
               .roving = true,
               .tangent_in = Vec2{-5, 0}};
    keys[2] = {.time = 4, .value = {640, 360}, .auto_ = true, .continuous = true};
    auto track = animation::track_from_keys(std::move(keys));
    // An ASSERT cannot stand here, since it returns nothing and this function returns a value.
    EXPECT_TRUE(track);
    track->set_spatial(true);
    track->loop_in = animation::Loop{animation::LoopMode::Offset, 1};
    track->loop_out = animation::Loop{animation::LoopMode::PingPong, 2};
    track->wiggle = animation::Wiggle{2, 30, 3, 0.25, 11};
    PropInput prop;
    // Names the alternative outright, so the property is a vec2 whatever `value` held before.
    prop.value.emplace<animation::Animated<Vec2>>(std::move(*track));
    prop.start = 0.5;
    prop.unit = 2;
    prop.dims = 2;
    return prop;
}

// Wraps a value as a property that starts at 0; only `dims` and `unit` vary between the callers.
PropInput of(PropValue value, std::uint64_t dims, double unit = 1) { return {std::move(value), 0, unit, dims}; }

// A job touching every field with a value of its own.
Job full_job() {
    // The source holds a newline, quotes, a tab, a control character and a letter outside ASCII,
    // which JSON text treats differently. The times cover a negative zero and numbers large and
    // small enough for an exponent.
    Job job = make_job("var t = time;\n\"é\"\t\x01 + t", {0, -0.0, 1e16, 1.5e-7, 123.456}, keyed_path());
    // The largest 64-bit number has no exact double, so an id that passed through one on the way
    // would come back changed.
    job.id = std::numeric_limits<std::uint64_t>::max();
    job.seed = std::numeric_limits<std::uint32_t>::max();
    job.layer = LayerInfo{4, "", 0.25, 9.75, -1, {}};
    // Together with the keyed vec2 path, these entries bring in the other four kinds: angle,
    // number, vec3 and color. The anchor point adds a vec2 held as two separate tracks.
    job.layer.transform.emplace("rotation", of(animation::Animated<animation::Angle>(animation::Angle{45}), 1));
    job.layer.transform.emplace("opacity", of(animation::Animated<double>(100), 1, 100));
    job.layer.transform.emplace(
        "anchorPoint", of(animation::Animated<animation::Vec2>(
                              animation::Parts{animation::Animated<double>(1.0), animation::Animated<double>(2.0)}),
                          2));
    job.layer.transform.emplace("orientation",
                                of(animation::Animated<animation::Vec3>(animation::Vec3{0, 90, 180}), 3));
    job.layer.transform.emplace("color",
                                of(animation::Animated<animation::Color>(animation::Color{1, 0.5, 0, 0.25}), 4));
    // A name with letters outside ASCII, and fractions in both durations.
    job.comp = CompInfo{"Haupt·Komp", 1920, 1080, 12.5, 0.04};
    return job;
}

TEST(MessageRoundTrip, RequestsReadBackAsWritten) {
    const Job job = full_job();
    const Job second = make_job("value", {});
    struct Row {
        const char* name;
        Request request;
    } rows[] = {
        {"hello", Hello{}},
        {"hello of another version", Hello{7}},
        {"evaluate without jobs", Evaluate{}},
        {"evaluate", Evaluate{{job, second}}},
        {"shutdown", Shutdown{}},
    };
    for (const auto& row : rows) {
        const std::string text = request_json(row.request);
        auto read = parse_request(text);
        // Stops the test at the first refused row, because the lines below use the value read.
        ASSERT_THAT(read, Succeeded()) << row.name;
        EXPECT_EQ(read->index(), row.request.index()) << row.name;
        // Comparing texts needs no equality on jobs and is stricter on zeros: -0.0 and 0 compare
        // equal as doubles but are written differently.
        EXPECT_EQ(request_json(*read), text) << row.name;
    }
}

TEST(MessageRoundTrip, AnswersReadBackAsWritten) {
    Results results;
    // Mixes entries with numbers, without numbers and without a value, which must stay apart: []
    // is not null.
    results.results.push_back(
        result(std::numeric_limits<std::uint64_t>::max(), {{1, -0.0, 1e16, 1.5e-7}, {}, {0.5}}, true));
    // Quotes, backslash, control characters, DEL and a slash, of which only some are escaped in
    // the text.
    results.results.back().error = "a\tb\"c\\d\x01\x7f\u00e9/";
    results.results.push_back(result(0, {}));
    struct Row {
        const char* name;
        Response response;
    } rows[] = {
        {"hello", HelloAnswer{}}, {"hello of another version", HelloAnswer{7}}, {"results without jobs", Results{}},
        {"results", results},     {"failed", Failed{"no \"answer\"\n"}},
    };
    for (const auto& row : rows) {
        const std::string text = json_of(row.response);
        auto read = parse_response(text);
        // The error is a plain string here, so it can be printed beside the row's name.
        ASSERT_TRUE(read) << row.name << ": " << read.error();
        EXPECT_EQ(read->index(), row.response.index()) << row.name;
        EXPECT_EQ(json_of(*read), text) << row.name;
    }
}

}  // namespace
