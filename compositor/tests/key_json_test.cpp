/*
 * Pins the JSON text of effect operations character by character, because a cache key is the
 * BLAKE3 digest of that text and a changed spelling means a changed key. An operation is written
 * into a KeyWriter, which keeps the text, or into the writer of a KeyHasher, which yields only the
 * digest. The tests start with chosen operations and edge values, go on to number forms and the
 * helper types, then compare one full text for each active operation. The last test ties the two
 * routes together: hashing while writing must equal digesting the finished text.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "compositor/cache/key_json.hpp"
#include "sample_ops.hpp"

namespace compositor::cache {
namespace {

using namespace ops;

// Starts from a fresh writer on each call, so nothing carries over from an earlier operation and
// two calls with the same operation can be compared directly. The text is returned by value
// because the writer ends with the call.
std::string op_text(const EffectOp& op) {
    KeyWriter w;
    write_effect_op_json(op, w);
    return w.text();
}

// Covers the variants and edge values that a single text per kind can't show. An absent optional
// is written as null while a present but empty list is written as [], so Curves with no red and
// Curves with an empty blue get different keys. The order in the text is the writer's own and not
// that of the initializers: Glow takes its colour first but writes it last, and Noise takes the
// seed before the colour flag but writes it after.
TEST(KeyJson, EffectOperationTexts) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    // The two small times show that double fields switch to exponents earlier than floats do: 1e-6
    // in Particles becomes "1e-6" and 0.00001 in Timecode stays "0.00001", whereas the float 1e-6f
    // in the NumberForms test is still "0.000001".
    const struct {
        EffectOp op;
        const char* text;
    } cases[] = {
        {Blur{2.5f}, R"({"kind":"blur","radius":2.5})"},
        {Blur{kNan}, R"({"kind":"blur","radius":null})"},
        {Blur{-INFINITY}, R"({"kind":"blur","radius":null})"},
        {Timing{}, R"({"kind":"timing"})"},
        {Curves{{}, std::nullopt, std::nullopt, std::nullopt},
         R"({"kind":"curves","master":[],"red":null,"green":null,"blue":null})"},
        {Curves{{{0, 0}, {1, 0.5f}}, CurvePoints{{0.25f, 1}}, std::nullopt, CurvePoints{}},
         R"({"kind":"curves","master":[[0.0,0.0],[1.0,0.5]],"red":[[0.25,1.0]],"green":null,"blue":[]})"},
        {ToneMap{{}, 1}, R"({"kind":"tone-map","colors":[],"amount":1.0})"},
        {ToneMap{{{1, 0, 0}, {0, 0.5f, 1}}, 0.1f},
         R"({"kind":"tone-map","colors":[[1.0,0.0,0.0],[0.0,0.5,1.0]],"amount":0.1})"},
        {Puppet{}, R"({"kind":"puppet","pins":[]})"},
        {Puppet{{{{1, 2}, {3, 4}}}}, R"({"kind":"puppet","pins":[[[1.0,2.0],[3.0,4.0]]]})"},
        {Glow{std::nullopt, 0.5f, 2, 1},
         R"({"kind":"glow","threshold":0.5,"radius":2.0,"intensity":1.0,"color":null})"},
        {Glow{Rgba{1, 0, 0, 1}, 0.5f, 2, 1},
         R"({"kind":"glow","threshold":0.5,"radius":2.0,"intensity":1.0,"color":[1.0,0.0,0.0,1.0]})"},
        {Paint{RampLook{true, {0, 0}, {10, 0}, {1, 1, 1}, {0, 0, 0}}},
         R"({"kind":"paint","look":"ramp","start":[0.0,0.0],"end":[10.0,0.0],"from":[1.0,1.0,1.0],"to":[0.0,0.0,0.0],)"
         R"("radial":true})"},
        {Paint{FourCornersLook{}},
         R"({"kind":"paint","look":"four-corners","colors":[[0.0,0.0,0.0],[0.0,0.0,0.0],[0.0,0.0,0.0],[0.0,0.0,)"
         R"(0.0]]})"},
        {Paint{NoiseLook{4, 1, 0, 3, 0.5f, 7}},
         R"({"kind":"paint","look":"noise","size":4.0,"contrast":1.0,"brightness":0.0,"octaves":3,"evolution":0.5,)"
         R"("seed":7})"},
        {Paint{CheckersLook{8, {1, 1, 1}, {0, 0, 0}}},
         R"({"kind":"paint","look":"checkers","size":8.0,"a":[1.0,1.0,1.0],"b":[0.0,0.0,0.0]})"},
        {Wipe{BlockWipe{16, 42}, 0.5f}, R"({"kind":"wipe","wipe":"blocks","completion":0.5,"block":16.0,"seed":42})"},
        {Wipe{LinearWipe{90, 0}, 1}, R"({"kind":"wipe","wipe":"linear","completion":1.0,"angle":90.0,"feather":0.0})"},
        {Wipe{RadialWipe{-45, {1, 2}}, 0},
         R"({"kind":"wipe","wipe":"radial","completion":0.0,"start":-45.0,"center":[1.0,2.0]})"},
        {Particles{.time = 1e-6, .seed = 3},
         R"({"kind":"particles","rate":0.0,"life":0.0,"producer":[0.0,0.0],"velocity":0.0,"spread":0.0,)"
         R"("direction":0.0,"gravity":0.0,"size":0.0,"color":[0.0,0.0,0.0,0.0],"end_color":[0.0,0.0,0.0,0.0],"seed":3,)"
         R"("time":1e-6})"},
        {Timecode{{0, 0, 0, 1}, {5, 6}, 0.00001, 12, 25},
         R"({"kind":"timecode","size":12.0,"position":[5.0,6.0],"color":[0.0,0.0,0.0,1.0],"fps":25.0,"time":0.00001})"},
        {Noise{0.5f, 4000000000u, true}, R"({"kind":"noise","amount":0.5,"color":true,"seed":4000000000})"},
        {CornerPin{{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}},
         R"({"kind":"corner-pin","corners":[[0.0,0.0],[1.0,0.0],[0.0,1.0],[1.0,1.0]]})"},
        {Reposition{{1, 2}, {3, 4}, 1, 0, 1},
         R"({"kind":"reposition","anchor":[1.0,2.0],"position":[3.0,4.0],"scale":1.0,"rotation":0.0,"opacity":1.0})"},
        {ChromaKey{{0, 1, 0}, 0.25f, 0.125f, 0},
         R"({"kind":"chroma-key","key":[0.0,1.0,0.0],"tolerance":0.25,"softness":0.125,"spill":0.0})"},
    };
    // The left side is a std::string, so this compares characters and not pointers.
    for (const auto& c : cases) EXPECT_EQ(op_text(c.op), c.text);
}

// Numbers get the shortest digits that still read back as the same float. So 0.1f is "0.1" and not
// the longer decimal value it really holds, and 123456789.0f, which is stored as 123456792, needs
// only the digits 12345679 and is filled up to "123456790.0". Whole numbers keep a ".0", and
// negative zero keeps its sign, which gives it a different text from zero.
TEST(KeyJson, NumberForms) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1, "1.0"},
        {0.1f, "0.1"},
        {-0.0f, "-0.0"},
        {1e-6f, "0.000001"},
        {1e-7f, "1e-7"},
        {1e13f, "1e+13"},
        {123456789.0f, "123456790.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {INFINITY, "null"},
    };
    for (const auto& c : cases) {
        KeyWriter w;
        put(w, c.value);
        EXPECT_EQ(w.text(), c.text);
    }
    // Doubles must keep their own range: 5e-324 would become zero if it passed through a float on
    // the way. The writer supplies the comma between the two values, as the calls here never write
    // one.
    KeyWriter wide;
    wide.begin_array();
    put(wide, 1e16);
    put(wide, 5e-324);
    wide.end_array();
    EXPECT_EQ(wide.text(), "[1e+16,5e-324]");
}

// Exercises the writer directly, with values whose form the operations don't all show: enums
// become lower-case names, an absent optional becomes null, and a colour with its width becomes a
// nested array without field names.
TEST(KeyJson, ObjectsAndDigests) {
    KeyWriter w;
    w.begin_object();
    put(w.key("align"), model::scene::Align::Center);
    put(w.key("direction"), model::scene::Direction::Down);
    put(w.key("box_width"), std::optional<double>());
    // The same key is written a second time on purpose for the comparison: the writer doesn't
    // merge or reject repeated keys, so both appear in the text, and keeping names distinct is up
    // to its caller.
    put(w.key("box_width"), std::optional<double>(2.5));
    put(w.key("outline"), std::optional<ColorWidth>());
    put(w.key("background"), std::optional<ColorWidth>(ColorWidth{{0, 0, 0, 1}, 4}));
    // Integers are written without ".0", and 2^40 needs more than 32 bits, so a narrower path
    // would lose it. The cast comes before the shift because shifting a 32-bit int by 40 is
    // undefined.
    w.key("visible_chars").integer(std::uint64_t{1} << 40);
    // Only the component that isn't finite turns into null; the point stays an array of two.
    put(w.key("at"), animation::Vec2{0.5, NAN});
    w.end_object();
    EXPECT_EQ(w.text(), R"({"align":"center","direction":"down","box_width":null,"box_width":2.5,"outline":null,)"
                        R"("background":[[0.0,0.0,0.0,1.0],4.0],"visible_chars":1099511627776,"at":[0.5,null]})");

    // A digest is written as an array of 32 decimal numbers, not as hex. The expected text is "[0"
    // followed by 31 times ",0" and the closing bracket.
    KeyWriter zeros;
    put(zeros, platform::Blake3Digest{});
    std::string want = "[0";
    for (int i = 1; i < 32; ++i) want += ",0";
    EXPECT_EQ(zeros.text(), want + "]");
    // Marking the first and last bytes fixes the order, byte 0 first, and 255 shows that bytes are
    // written as unsigned values.
    platform::Blake3Digest bytes{};
    bytes[0] = 255;
    bytes[31] = 7;
    KeyWriter some;
    put(some, bytes);
    EXPECT_EQ(some.text().substr(0, 6), "[255,0");
    EXPECT_EQ(some.text().substr(some.text().size() - 3), ",7]");
}

// One text per kind, in kind order: every field's key, order and form.
TEST(KeyJson, EveryOperationKindHasItsText) {
    // The position in this table is the position in active_ops(), so a new kind needs its text
    // inserted at the matching place and not just appended. Paint and wipe appear with one variant
    // each, noise and linear; the other looks and wipes are covered by EffectOperationTexts.
    const char* const texts[] = {
        R"({"kind":"blur","radius":1.5})",
        R"({"kind":"directional-blur","angle":30.0,"length":4.0})",
        R"({"kind":"color-correct","exposure":0.5,"temperature":20.0,"tint":-10.0,"brightness":10.0,"contrast":30.0,)"
        R"("saturation":20.0,"hue":40.0,"gamma":1.2})",
        R"({"kind":"levels","input_black":0.1,"input_white":0.9,"gamma":1.3,"output_black":0.05,"output_white":0.95})",
        R"({"kind":"curves","master":[[0.0,0.1],[0.5,0.6],[1.0,0.9]],"red":[[0.0,0.0],[1.0,0.8]],"green":null,)"
        R"("blue":null})",
        R"({"kind":"drop-shadow","color":[0.0,0.0,0.0,1.0],"opacity":0.8,"direction":135.0,"distance":2.0,)"
        R"("softness":2.0})",
        R"({"kind":"glow","threshold":0.3,"radius":1.5,"intensity":1.2,"color":null})",
        R"({"kind":"sharpen","amount":1.0,"radius":1.5})",
        R"({"kind":"chroma-key","key":[0.2,0.8,0.2],"tolerance":0.3,"softness":0.2,"spill":0.5})",
        R"({"kind":"lut","id":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"amount":0.7,)"
        R"("perceptual":true})",
        R"({"kind":"fill","color":[0.3,0.1,0.2,0.6],"opacity":0.5})",
        R"({"kind":"mosaic","size":3.0})",
        R"({"kind":"posterize","levels":4.0})",
        R"({"kind":"find-edges","amount":5.0})",
        R"({"kind":"noise","amount":0.5,"color":true,"seed":7})",
        R"({"kind":"black-white","amount":0.7})",
        R"({"kind":"sepia","amount":0.7})",
        R"({"kind":"invert","amount":0.7})",
        R"({"kind":"colorize","hue":200.0,"amount":0.7})",
        R"({"kind":"luma-key","threshold":0.3,"softness":0.2,"invert":false})",
        R"({"kind":"twirl","angle":90.0,"radius":5.0,"center":[4.0,3.0]})",
        R"({"kind":"bulge","amount":0.6,"radius":5.0,"center":[4.0,3.0]})",
        R"({"kind":"mirror","center":[4.0,3.0],"angle":30.0})",
        R"({"kind":"vignette","amount":0.8,"size":0.5})",
        R"({"kind":"letterbox","height":0.2})",
        R"({"kind":"blur-area","center":[4.0,3.0],"size":[6.0,4.0],"block":2.0})",
        R"({"kind":"tone","highlights":0.3,"shadows":0.2,"whites":0.1,"blacks":-0.1,"vibrance":0.4,"faded":0.2})",
        R"({"kind":"radial-blur","amount":0.5,"center":[4.0,3.0],"zoom":true})",
        R"({"kind":"box-blur","radius":1.5})",
        R"({"kind":"tone-map","colors":[[0.1,0.0,0.2],[0.9,0.8,0.1]],"amount":0.8})",
        R"({"kind":"photo-filter","color":[1.0,0.6,0.2],"density":0.6})",
        R"({"kind":"dizore-tile","width":3.0,"height":2.0,"mirror":true})",
        R"({"kind":"outline","color":[1.0,0.0,0.0,1.0],"width":1.5})",
        R"({"kind":"wave-warp","height":1.5,"width":5.0,"direction":45.0,"phase":0.3})",
        R"({"kind":"turbulence","amount":2.0,"size":3.0,"evolution":0.5,"seed":11})",
        R"({"kind":"offset","shift":[2.0,1.0]})",
        R"({"kind":"corner-pin","corners":[[0.5,0.2],[7.0,0.0],[0.0,6.0],[8.0,5.5]]})",
        R"({"kind":"puppet","pins":[[[1.0,1.0],[2.0,1.0]],[[6.0,4.0],[6.0,5.0]]]})",
        R"({"kind":"reposition","anchor":[4.0,3.0],"position":[4.5,3.0],"scale":0.8,"rotation":20.0,"opacity":0.9})",
        R"({"kind":"paint","look":"noise","size":2.0,"contrast":1.2,"brightness":0.1,"octaves":3,"evolution":0.4,)"
        R"("seed":5})",
        R"({"kind":"particles","rate":20.0,"life":2.0,"producer":[4.0,3.0],"velocity":3.0,"spread":60.0,)"
        R"("direction":90.0,"gravity":1.0,"size":1.5,"color":[1.0,0.5,0.2,1.0],"end_color":[0.0,0.0,1.0,1.0],"seed":3,)"
        R"("time":1.0})",
        R"({"kind":"timecode","size":4.0,"position":[4.0,3.0],"color":[1.0,1.0,1.0,1.0],"fps":25.0,"time":3725.5})",
        R"({"kind":"lens-flare","center":[2.0,2.0],"brightness":1.5,"color":[1.0,0.8,0.6]})",
        R"({"kind":"choker","amount":1.0})",
        R"({"kind":"bevel","thickness":2.0,"angle":45.0,"intensity":0.8})",
        R"({"kind":"median","radius":1.0})",
        R"({"kind":"denoise","amount":0.6})",
        R"({"kind":"timing"})",
        R"({"kind":"wipe","wipe":"linear","completion":0.5,"angle":30.0,"feather":2.0})",
    };
    const std::vector<EffectOp> ops = testing::active_ops();
    // This has to stop the test and not merely record a failure, since the loop below indexes the
    // table by the number of operations and would read past its end if there were more of them.
    ASSERT_EQ(ops.size(), std::size(texts));
    for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(op_text(ops[i]), texts[i]);
}

// Checks properties that must hold for each active operation whatever its exact text: writing
// twice gives the same result, there are no spaces, the kind comes first, and no two texts are
// equal, since equal texts would share one key.
TEST(KeyJson, EveryOperationHasADistinctStableText) {
    const std::vector<EffectOp> ops = testing::active_ops();
    std::vector<std::string> texts;
    for (const EffectOp& op : ops) {
        const std::string text = op_text(op);
        EXPECT_EQ(text, op_text(op));
        EXPECT_EQ(text.find(' '), std::string::npos) << text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The name is looked up by the variant's index, which means kEffectOpNames
        // must list its names in the order of the variant's alternatives.
        EXPECT_EQ(text.rfind(std::string(R"({"kind":")") + std::string(kEffectOpNames[op.index()]) + "\"", 0), 0u)
            << text;
        texts.push_back(text);
    }
    // std::unique drops only neighbouring duplicates, so the texts must be sorted first. It
    // returns the end of the list only if nothing was dropped.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end());
}

// A key made by streaming must equal one made from the stored text, or the same operation would be
// found under two different keys depending on the route.
TEST(KeyJson, HashedTextIsTheDigestOfTheWholeText) {
    KeyHasher hashed;
    KeyWriter text;
    const EffectOp op = Paint{RampLook{false, {1, 2}, {3, 4}, {1, 0, 0}, {0, 0, 1}}};
    write_effect_op_json(op, hashed.writer());
    write_effect_op_json(op, text);
    EXPECT_EQ(hashed.finalize(), platform::blake3_digest(text.text()));
    // Operations that differ only among NaN and the infinities share their key.
    KeyHasher nan, inf;
    // Both radii are written as null, so both hashers receive {"kind":"blur","radius":null}.
    write_effect_op_json(Blur{NAN}, nan.writer());
    write_effect_op_json(Blur{INFINITY}, inf.writer());
    EXPECT_EQ(nan.finalize(), inf.finalize());
}

}  // namespace
}  // namespace compositor::cache
