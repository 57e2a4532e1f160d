// The exact bytes the editor sends the helper.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "animation/track.hpp"
#include "evalbox/job_json.hpp"
#include "evalbox/request.hpp"
#include "expected_matchers.hpp"
#include "job_fixture.hpp"
#include "pipe_fixture.hpp"
#include "platform/json_writer.hpp"

using platform::testing::FailsWith;

using namespace evalbox;
using namespace evalbox::testing;

namespace {

// A job of a 640 by 480 composition of 10 s at 25 frames per second.
Job job(std::uint64_t id, std::string source, PropInput prop, std::vector<double> times) {
    // The seed and the layer keep the fixture's values, which the expected text below spells out.
    Job j = make_job(std::move(source), std::move(times), std::move(prop));
    j.id = id;
    j.comp = CompInfo{"Comp", 640, 480, 10, 0.04};
    return j;
}

// Writes one record with a writer of its own, so a part of a job can be checked without the
// message around it.
template <class Record, class Write>
std::string text_of(const Record& r, Write write) {
    platform::json::Writer w;
    write(w, r);
    return std::move(w).take();
}

std::string framed(const Request& request) {
    // Sends the request through a real pipe and gives back all bytes, header included. Reading
    // starts only after writing has ended, which works because these frames are small enough for
    // the pipe to hold.
    Pipe pipe;
    {
        // The inner scope ends the stream before the write end is closed, and the close is what
        // lets the read come to an end.
        OutputStream out(pipe.write_end());
        EXPECT_TRUE(write_frame(out, request_json(request)));
    }
    pipe.close_write();
    return pipe.read_all();
}

TEST(RequestFrames, ConstantRequests) {
    const std::string hello = framed(Hello{});
    // Four letters, then the length of the text in four bytes, lowest first: 0x1c is 28, the size
    // of the hello text, and 0x13 below is 19. The count of 8 is needed because the literal
    // contains zero bytes.
    EXPECT_EQ(hello.substr(0, 8), std::string("EXP1\x1c\0\0\0", 8));
    EXPECT_EQ(hello.substr(8), R"({"type":"hello","version":1})");
    const std::string shutdown = framed(Shutdown{});
    EXPECT_EQ(shutdown.substr(0, 8), std::string("EXP1\x13\0\0\0", 8));
    EXPECT_EQ(shutdown.substr(8), R"({"type":"shutdown"})");
    EXPECT_EQ(request_json(Evaluate{}), R"({"type":"evaluate","jobs":[]})");
}

TEST(RequestFrames, JobInFixedKeyOrder) {
    // Each time shows a rule for numbers: NaN becomes null, 1e16 gains a plus sign, 0.00001 stays
    // decimal, 0.000001 turns to 1e-6 and the sign of -0.0 is kept.
    Job j = job(42, "value\n\"x\"", constant_prop(2), {2, std::nan(""), 1e16, 0.00001, 0.000001, -0.0});
    j.layer.transform.clear();
    // Put in before anchorPoint but written after it, since the map is written in the order of its
    // names.
    j.layer.transform.emplace("position", constant_prop(1));
    // An infinite unit has no JSON number and is written as null, as NaN is.
    j.layer.transform.emplace("anchorPoint", constant_prop(0.25, 1, std::numeric_limits<double>::infinity()));
    const std::string prop = R"({"value":{"type":"number","param":{"value":2.0}},"start":0.0,"unit":1.0,"dims":1})";
    EXPECT_EQ(
        text_of(j, write_job),
        R"({"id":42,"source":"value\n\"x\"","prop":)" + prop +
            R"(,"times":[2.0,null,1e+16,0.00001,1e-6,-0.0],)"
            R"("layer":{"index":3,"name":"Layer","in_point":0.0,"out_point":10.0,"start":0.0,"transform":{)"
            R"("anchorPoint":{"value":{"type":"number","param":{"value":0.25}},"start":0.0,"unit":null,"dims":1},)"
            R"("position":{"value":{"type":"number","param":{"value":1.0}},"start":0.0,"unit":1.0,"dims":1}}},)"
            R"("comp":{"name":"Comp","width":640.0,"height":480.0,"duration":10.0,"frame_duration":0.04},)"
            R"("seed":7})");
}

TEST(RequestFrames, AnimationsInStoredForm) {
    using animation::Key;
    // Fields left at their defaults are not written: the first key has only its time and value.
    // The second changes one part of its ease, and then the ease is written whole, with its speed
    // of 0.
    std::vector<Key<double>> keys(2);
    keys[0].time = 0;
    keys[0].value = 1;
    keys[1].time = 1;
    keys[1].value = 2;
    keys[1].ease_in.influence = 0.33333334;
    keys[1].interp_out = animation::Interp::Hold;
    auto track = animation::track_from_keys(std::move(keys));
    ASSERT_TRUE(track);
    track->loop_out = animation::Loop{animation::LoopMode::PingPong, 2};
    track->wiggle = animation::Wiggle{2, 5, 3, 0.5, 9};
    PropValue keyed;
    keyed.emplace<animation::Animated<double>>(std::move(*track));
    EXPECT_EQ(text_of(keyed, write_prop_value),
              R"({"type":"number","param":{"v":1,"keys":[{"t":0.0,"v":1.0},)"
              R"({"t":1.0,"v":2.0,"interp_out":"hold","ease_in":{"speed":0.0,"influence":0.33333334}}],)"
              R"("loop_out":{"mode":"ping-pong","keys":2},)"
              R"("wiggle":{"frequency":2.0,"amount":5.0,"octaves":3,"falloff":0.5,"seed":9}}})");
    // Separate components are written as a list of params, without a type of their own.
    animation::Parts parts{animation::Animated<double>(1.0), animation::Animated<double>(2.0)};
    const PropValue separate = animation::Animated<animation::Vec2>(std::move(parts));
    EXPECT_EQ(text_of(separate, write_prop_value),
              R"({"type":"vec2","param":{"separate":[{"value":1.0},{"value":2.0}]}})");
    // A color is written with named channels, and its alpha also when it is 1.
    const PropValue colour = animation::Animated<animation::Color>(animation::Color{1, 0.5, 0, 1});
    EXPECT_EQ(text_of(colour, write_prop_value),
              R"({"type":"color","param":{"value":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}}})");
}

TEST(RequestFrames, FrameLimit) {
    // A source that makes the request text exactly the limit is sent; one byte more is not.
    Job j = job(1, "", constant_prop(2), {});
    const Job* jobs[] = {&j};
    // The size with an empty source is what everything around the source takes up. As x needs no
    // escape, each one then adds exactly one byte.
    const std::size_t frame_bytes = evaluate_request_json(jobs).size();
    j.source.assign(kMaxFrame - frame_bytes, 'x');
    EXPECT_EQ(evaluate_request_json(jobs).size(), kMaxFrame);
    Pipe pipe;
    // Reads while the frame is written, because a frame this large would fill the pipe and block
    // the writer. The total is one full frame with its 8 header bytes, so it also shows that the
    // refused frame left nothing in the pipe, not even a header.
    std::thread reader([&] { EXPECT_EQ(pipe.read_all().size(), kMaxFrame + 8u); });
    {
        OutputStream out(pipe.write_end());
        EXPECT_TRUE(write_frame(out, evaluate_request_json(jobs)));
        j.source += 'x';
        auto refused = write_frame(out, evaluate_request_json(jobs));
        ASSERT_THAT(refused, FailsWith("an expression message is too large"));
    }
    // Ends the reader's input, without which the join below would wait forever.
    pipe.close_write();
    reader.join();
}

}  // namespace
