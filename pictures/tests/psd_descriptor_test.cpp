/*
 * Checks reading and writing of Photoshop descriptors, the nested key and value records inside PSD
 * files. Some tests lay out bytes by hand to pin the format and its errors; others write a
 * descriptor and read it back through round_trip. Limits on depth, value count and text length are
 * tried at or just past their edge, and the lookup helpers are checked on a descriptor built in
 * memory.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

#include "descriptor_builders.hpp"
#include "expected_matchers.hpp"
#include "pictures/psd/descriptor.hpp"
#include "pictures/psd/descriptor_writer.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "psd_builders.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace pictures;
using namespace pictures::psd;
using namespace pictures::testing;

Descriptor with_items(std::vector<std::pair<std::string, DescriptorValue>> items) {
    return descriptor("null", std::move(items));
}

Result<Descriptor> round_trip(const Descriptor& d) {
    // The static vector keeps the encoded bytes alive after the return, so whatever in the result
    // refers to them stays valid.
    static std::vector<Buffer> keep;
    keep.push_back(write_versioned_descriptor(d));
    return read_versioned_descriptor(keep.back());
}

// A descriptor nested `depth` levels below the top.
Descriptor nested(int depth) {
    Descriptor d = with_items({});
    // Builds from the inside out: each turn moves the descriptor so far into a new one under a
    // single key.
    for (int i = 0; i < depth; ++i) d = with_items({{"next", boxed(std::move(d))}});
    return d;
}

TEST(Descriptor, DepthLimits) {
    EXPECT_TRUE(round_trip(nested(32)));
    const auto deep = round_trip(nested(33));
    ASSERT_THAT(deep, FailsWith("the image is too large: descriptors are nested too deeply"));

    // Lists add to the depth just as descriptors do, so nesting can't get round the limit by
    // changing the kind of value.
    DescriptorValue lists{value::List{}};
    for (int i = 0; i < 40; ++i) lists = DescriptorValue{value::List{{lists}}};
    const auto listed = round_trip(with_items({{"list", lists}}));
    ASSERT_THAT(listed, FailsWith("the image is too large: descriptors are nested too deeply"));
}

TEST(Descriptor, ValueBudget) {
    // The count of 200001 is announced but no item follows. The message must be about the count,
    // which shows that it's checked before any value is read.
    Buffer announced;
    u32(announced, 16);
    write_unicode_string(announced, "");
    write_descriptor_id(announced, byte_string("null"));
    u32(announced, 200001);
    const auto many = read_versioned_descriptor(announced);
    ASSERT_THAT(many, FailsWith("the image is too large: a descriptor holds too many values"));

    // The list itself takes one place in the budget of 200000, so 199999 elements just fit and one
    // more is refused.
    for (const std::size_t n : {199999u, 200000u}) {
        value::List doubles;
        doubles.elements.assign(n, DescriptorValue{value::Double{1}});
        const auto r = round_trip(with_items({{"list", DescriptorValue{std::move(doubles)}}}));
        EXPECT_EQ(bool(r), n == 199999u);
    }
}

TEST(Descriptor, IdsAndStrings) {
    // A length of 0 stands for an id of exactly four bytes.
    const Buffer zero_id = bytes({0, 0, 0, 0, 'R', 'G', 'B', 'C'});
    ByteCursor c(zero_id);
    EXPECT_EQ(read_descriptor_id(c), byte_string("RGBC"));
    Buffer long_id;
    u32(long_id, 4097);
    // All 4097 bytes are there, so the id is refused for its length and not because the data ends.
    long_id.resize(4 + 4097);
    ByteCursor l(long_id);
    EXPECT_THAT(read_descriptor_id(l), FailsWith("the image is damaged: a descriptor key is too long"));

    // The count is in UTF-16 units and includes the trailing zeros, which are dropped from the
    // text.
    const Buffer ab = bytes({0, 0, 0, 4, 0, 'a', 0, 'b', 0, 0, 0, 0});
    ByteCursor s(ab);
    EXPECT_EQ(read_unicode_string(s, 100), "ab");
    // 0xD800 is half of a surrogate pair with no partner. It becomes U+FFFD, in UTF-8 EF BF BD,
    // and the x after it is kept.
    const Buffer lone = bytes({0, 0, 0, 2, 0xD8, 0x00, 0, 'x'});
    ByteCursor h(lone);
    EXPECT_EQ(read_unicode_string(h, 100), "\xEF\xBF\xBDx");
    ByteCursor over(ab);
    // The limit applies to the announced 4 units, although only two letters would remain.
    EXPECT_THAT(read_unicode_string(over, 3),
                FailsWith("the image is too large: a text string is longer than allowed"));
}

TEST(Descriptor, ValueKinds) {
    Buffer b;
    u32(b, 16);
    write_unicode_string(b, "");
    write_descriptor_id(b, byte_string("null"));
    u32(b, 3);
    write_descriptor_id(b, byte_string("glob"));
    text(b, "GlbO");
    write_descriptor(b, with_items({}));
    write_descriptor_id(b, byte_string("clas"));
    text(b, "GlbC");
    write_unicode_string(b, "n");
    write_descriptor_id(b, byte_string("Clss"));
    write_descriptor_id(b, byte_string("refr"));
    text(b, "obj ");
    // Marks the start of the reference body, just behind its type tag; the damaged variants below
    // are cut and patched relative to it.
    const std::size_t reference = b.size();
    u32(b, 2);
    text(b, "Idnt");
    u32(b, 5);
    text(b, "indx");
    u32(b, 6);
    const Buffer reference_bytes(b.begin() + std::ptrdiff_t(reference), b.end());
    const auto d = read_versioned_descriptor(b);
    ASSERT_THAT(d, Succeeded());
    ASSERT_EQ(d->items.size(), 3u);
    EXPECT_TRUE(descriptor_by_key(*d, "glob"));
    EXPECT_TRUE(std::holds_alternative<value::Class>(d->items[1].second.v));
    const auto& ref = std::get<value::Reference>(d->items[2].second.v);
    // A reference is kept as its raw bytes, count included, and not taken apart into items.
    EXPECT_EQ(ref.data, reference_bytes);
    // Written back as "obj " and exactly those bytes.
    Buffer again;
    write_descriptor_value(again, d->items[2].second);
    EXPECT_EQ(Buffer(again.begin() + 4, again.end()), reference_bytes);

    Buffer unknown = b;
    // Cuts off the reference together with its four-byte tag, so that another tag can take its
    // place.
    unknown.resize(reference - 4);
    text(unknown, "Pth ");
    EXPECT_THAT(read_versioned_descriptor(unknown), FailsWith("the image is damaged: unknown descriptor value"));
    Buffer item = b;
    // Skips the four-byte count to hit the first letter of Idnt.
    item[reference + 4] = 'X';
    EXPECT_THAT(read_versioned_descriptor(item), FailsWith("the image is damaged: unknown reference item"));
    Buffer version = b;
    // The version is a big-endian 16, so its last byte alone turns it into 15.
    version[3] = 15;
    EXPECT_THAT(read_versioned_descriptor(version), FailsWith("the image is damaged: unknown descriptor version"));
    EXPECT_FALSE(try_read_versioned_descriptor(version));
    Buffer cut(b.begin(), b.end() - 2);
    EXPECT_THAT(read_versioned_descriptor(cut), FailsWith("the image is damaged: the file ends early"));
}

TEST(Descriptor, Lookups) {
    const Descriptor d = with_items({
        {"Txt ", DescriptorValue{value::Text{"words"}}},
        {"Num ", DescriptorValue{value::Text{"not a number"}}},
        {"Num ", DescriptorValue{value::Double{2}}},
        {"Intg", DescriptorValue{value::Integer{-7}}},
        {"Larg", DescriptorValue{value::LargeInteger{1 << 20}}},
        {"Unit", DescriptorValue{value::UnitFloat{fourcc("#Ang"), 45}}},
        {"Flag", DescriptorValue{value::Bool{true}}},
    });
    // The first entry with the key decides: its text isn't a number, and the Double under the same
    // key further on isn't tried.
    EXPECT_FALSE(number_by_key(d, "Num "));
    EXPECT_EQ(number_by_key(d, "Intg"), -7.0);
    EXPECT_EQ(number_by_key(d, "Larg"), double(1 << 20));
    EXPECT_EQ(number_by_key(d, "Unit"), 45.0);
    EXPECT_EQ(text_by_key(d, "Txt "), "words");
    EXPECT_EQ(bool_by_key(d, "Flag"), true);
    EXPECT_FALSE(bool_by_key(d, "Txt "));
    EXPECT_FALSE(descriptor_by_key(d, "Txt "));
    // Fractions are cut towards zero, large values are held at the 32-bit maximum, and NaN becomes
    // 0.
    EXPECT_EQ(integer_from_number(-2.9), -2);
    EXPECT_EQ(integer_from_number(1e12), INT32_MAX);
    EXPECT_EQ(integer_from_number(std::nan("")), 0);
}

TEST(DescriptorWriter, Bytes) {
    struct Case {
        const char* label;
        std::function<void(Buffer&)> write;
        Buffer expected;
    };
    // An id that isn't four bytes long is written with its real length, a four-byte one with
    // length 0.
    Buffer use_legacy = bytes({0, 0, 0, 9});
    text(use_legacy, "useLegacy");
    Buffer bool_item = bytes({0, 0, 0, 0});
    text(bool_item, "Rvrsbool");
    bool_item.push_back(1);
    Buffer list = bytes({'V', 'l', 'L', 's', 0, 0, 0, 2});
    for (int v : {1, 2}) {
        text(list, "long");
        u32(list, std::uint32_t(v));
    }
    // Written strings end in a zero unit that is counted: "ab" gives 3. The astral character
    // U+10000 also gives 3, as it takes the surrogates D800 and DC00 plus the zero.
    const Case cases[] = {
        {"empty text", [](Buffer& b) { write_unicode_string(b, ""); }, bytes({0, 0, 0, 1, 0, 0})},
        {"ab", [](Buffer& b) { write_unicode_string(b, "ab"); }, bytes({0, 0, 0, 3, 0, 0x61, 0, 0x62, 0, 0})},
        {"astral", [](Buffer& b) { write_unicode_string(b, "\xF0\x90\x80\x80"); },
         bytes({0, 0, 0, 3, 0xD8, 0x00, 0xDC, 0x00, 0, 0})},
        {"short id", [](Buffer& b) { write_descriptor_id(b, byte_string("RGBC")); },
         bytes({0, 0, 0, 0, 0x52, 0x47, 0x42, 0x43})},
        {"long id", [](Buffer& b) { write_descriptor_id(b, byte_string("useLegacy")); }, use_legacy},
        {"empty descriptor", [](Buffer& b) { write_descriptor(b, with_items({})); },
         bytes({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x6E, 0x75, 0x6C, 0x6C, 0, 0, 0, 0})},
        {"bool item",
         [](Buffer& b) {
             const Descriptor d = with_items({{"Rvrs", DescriptorValue{value::Bool{true}}}});
             write_descriptor_id(b, d.items[0].first);
             write_descriptor_value(b, d.items[0].second);
         },
         bool_item},
        {"list",
         [](Buffer& b) {
             write_descriptor_value(b, DescriptorValue{value::List{
                                           {DescriptorValue{value::Integer{1}}, DescriptorValue{value::Integer{2}}}}});
         },
         list},
        {"u16 byte", [](Buffer& b) { push_u16_be_byte(b, 3); }, bytes({0, 3})},
    };
    for (const Case& c : cases) {
        Buffer b;
        c.write(b);
        EXPECT_EQ(b, c.expected) << c.label;
    }
    Buffer header(26, 1);
    // The return value is the position of the four new bytes, 26 here, where the length can be
    // filled in once it is known.
    EXPECT_EQ(push_length_placeholder(header), 26u);
    EXPECT_EQ(header.size(), 30u);
}

TEST(DescriptorWriter, RoundTrip) {
    Descriptor inner = with_items({{"Rd  ", DescriptorValue{value::Double{255}}}});
    inner.class_id = byte_string("RGBC");
    const Descriptor d = with_items({
        {"Clr ", boxed(inner)},
        {"Nm  ", DescriptorValue{value::Text{"Ünïcode"}}},
        {"Type", DescriptorValue{value::Enum{byte_string("GrdT"), byte_string("Lnr ")}}},
        {"comp", DescriptorValue{value::LargeInteger{-5}}},
        {"alis", DescriptorValue{value::Raw{fourcc("tdta"), bytes({1, 2, 3})}}},
        {"floats", DescriptorValue{value::UnitFloats{fourcc("#Pxl"), {1.5, -2}}}},
        {"clas", DescriptorValue{value::Class{"c", byte_string("Clss")}}},
    });
    const Buffer first = write_versioned_descriptor(d);
    const auto read = read_versioned_descriptor(first);
    ASSERT_THAT(read, Succeeded());
    // Writing the result again and comparing bytes covers every value kind at once. A mistake
    // shared by reader and writer wouldn't show here, which is why the layouts above are spelt out
    // byte by byte.
    EXPECT_EQ(write_versioned_descriptor(*read), first);
    EXPECT_EQ(text_by_key(*read, "Nm  "), "Ünïcode");
}

}  // namespace
