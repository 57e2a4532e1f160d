#include <gtest/gtest.h>

#include "shell/update/update_source.hpp"
#include "test_app.hpp"
#include "update_settings.hpp"

namespace shell::update {
namespace {

// A valid Ed25519 public key, and variants of its text.
constexpr const char* kKey = "q7JLtI1DJdlbfguh5QquYY7A2smXBn4NTQJdrFjfKNI=";
constexpr const char* kTrailingBits = "q7JLtI1DJdlbfguh5QquYY7A2smXBn4NTQJdrFjfKNJ=";
constexpr const char* kNoPadding = "q7JLtI1DJdlbfguh5QquYY7A2smXBn4NTQJdrFjfKNI";
constexpr const char* k31Bytes = "q7JLtI1DJdlbfguh5QquYY7A2smXBn4NTQJdrFjfKA==";
constexpr const char* k33Bytes = "q7JLtI1DJdlbfguh5QquYY7A2smXBn4NTQJdrFjfKNIA";
constexpr const char* kUrlAlphabet = "q7JLtI1DJdlbfguh5QquYY7A2smXBn4NTQJdrFjfKNI_";
// The identity and a point of order 4: small order. y = 2^255 - 1: not canonical.
constexpr const char* kIdentity = "AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
constexpr const char* kOrderFour = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
constexpr const char* kNotCanonical = "/////////////////////////////////////////38=";

std::vector<std::string> ids_of(std::string_view text) {
    const auto keys = parse_key_list(text);
    if (!keys) return {"none"};
    std::vector<std::string> ids;
    for (const auto& key : *keys) ids.push_back(key.id);
    return ids;
}

TEST(KeyList, ReadsItsLines) {
    using Ids = std::vector<std::string>;
    const auto line = [](const char* id, const char* key) { return std::string(id) + ":" + key; };
    const std::pair<std::string, Ids> rows[] = {
        {line("kinema-update", kKey), {"kinema-update"}},
        {"\n# comment\r\n  \t\n " + line("a", kKey) + "\r\n" + line("b", kKey) + "\n", {"a", "b"}},
        {line("  spaced  ", "  ") + kKey + " \u3000", {"spaced"}},
        {line("same", kKey) + "\n" + line("same", kKey), {"same", "same"}},
        {line("", kKey), {""}},
        // Any bad line, or no key at all, makes the list unusable.
        {"", {"none"}},
        {"# only a comment\n\n", {"none"}},
        {line("a", kKey) + "\nno colon here", {"none"}},
        {line("a:b", kKey), {"none"}},  // the key is the text after the first colon
        {line("a", kTrailingBits), {"none"}},
        {line("a", kNoPadding), {"none"}},
        {line("a", k31Bytes), {"none"}},
        {line("a", k33Bytes), {"none"}},
        {line("a", kUrlAlphabet), {"none"}},
        {line("a", kIdentity), {"none"}},
        {line("a", kOrderFour), {"none"}},
        {line("a", kNotCanonical), {"none"}},
        {line("a", kKey) + "\r\r\n", {"a"}},  // a second carriage return is white space
    };
    for (const auto& [text, ids] : rows) EXPECT_EQ(ids_of(text), ids) << text;
}

TEST(KeyList, DecodesTheKeyBytes) {
    const auto keys = parse_key_list(std::string("a:") + kKey);
    ASSERT_TRUE(keys);
    EXPECT_EQ((*keys)[0].key[0], 0xab);
    EXPECT_EQ((*keys)[0].key[31], 0xd2);
}

TEST(KeyList, TheBuiltInListIsUsable) {
    const auto keys = parse_key_list(update_key_list_text());
    ASSERT_TRUE(keys);
    EXPECT_FALSE(keys->empty());
    EXPECT_EQ(signing_context().size(), 30u);
}

TEST(KeyList, GivesNoSourceWithoutAnEndpoint) {
    shell::testing::test_app();  // its update_url gives no text
    EXPECT_FALSE(trusted_update_keys());
}

}  // namespace
}  // namespace shell::update
