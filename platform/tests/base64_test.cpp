#include "platform/base64.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
