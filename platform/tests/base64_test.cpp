#include "platform/base64.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace platform {
namespace {

TEST(Base64, DecodesOnlyStrictStandardText) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* text;
        std::optional<Bytes> bytes;
    } cases[] = {
        {"", Bytes{}},
        {"TWFu", Bytes{'M', 'a', 'n'}},
        {"TWE=", Bytes{'M', 'a'}},
        {"TQ==", Bytes{'M'}},
        {"+/8=", Bytes{0xFB, 0xFF}},
        {"TQ", std::nullopt},  // padding left out
        {"TR==", std::nullopt},  // unused bits set
        {"TW E=", std::nullopt},  // white space inside
        {"-_8=", std::nullopt},  // the URL alphabet
        {"TWFu\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decode_base64(c.text), c.bytes);
    }
}

TEST(Base64, EncodesPaddedStandardTextThatDecodesBack) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        Bytes bytes;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{'M'}, "TQ=="},
        {{'M', 'a'}, "TWE="},
        {{'M', 'a', 'n'}, "TWFu"},
        {{0xFB, 0xFF, 0xBF, 0x00}, "+/+/AA=="},  // both symbols of the standard alphabet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encode_base64(c.bytes), c.text);
        EXPECT_EQ(decode_base64(c.text), c.bytes);
    }
    // Every byte value, in a buffer whose length leaves one byte over.
    Bytes large(4096 * 3 + 1);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const std::string text = encode_base64(large);
    EXPECT_EQ(text.size(), (large.size() + 2) / 3 * 4);
    EXPECT_EQ(text.substr(text.size() - 2), "==");
    EXPECT_EQ(decode_base64(text), large);
}

}  // namespace
}  // namespace platform
