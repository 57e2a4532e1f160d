/*
 * Runs the learned guide ids through learned.json and back, with the data folder pointed at a
 * private folder for each test. Loading fills an optional that the caller owns and returns the set
 * inside it, so a test that wants the file read again passes a fresh optional. Saving first merges
 * in the ids the file already holds, then writes the result. Unusable files load as an empty set.
 */
#include "shell/learned_guides.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/small_file.hpp"
#include "test_app.hpp"

namespace shell::learn {
namespace {

namespace fs = std::filesystem;

class LearnedGuidesFile : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so XDG_DATA_HOME already names the private
    // folder here.
    LearnedGuidesFile() { shell::testing::test_app(); }
    // A failed ASSERT leaves this helper but not the test that called it.
    void store(std::string_view text) { ASSERT_TRUE(write_small_file(*data_dir() / "learned.json", text)); }

    platform::PrivateFolder folder_ = platform::PrivateFolder::create("learned").value();
    // Built from the path of folder_, so it has to stay declared after it.
    platform::testing::ScopedEnv xdg_{"XDG_DATA_HOME", folder_.path().c_str()};
};

TEST_F(LearnedGuidesFile, ReadsAnArrayOfStringsOrNothing) {
    struct Case {
        const char* text;
        LearnedGuides guides;
    };
    // One bad element or any text after the array rejects the whole file: ["a", 1] gives no ids at
    // all, not "a". Duplicates collapse and surrounding whitespace is allowed.
    const Case cases[] = {
        {"[\"a\", \"b\", \"a\"]", {"a", "b"}},
        {" \n[\"tab\\tbed\", \"\\u00e9\"]\r\n", {"tab\tbed", "\xC3\xA9"}},
        {"[]", {}},
        {"{\"a\": \"b\"}", {}},
        {"[\"a\", 1]", {}},
        {"[\"a\"] x", {}},
        {"[\"a\"", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store(c.text);
        std::optional<LearnedGuides> owner;
        EXPECT_EQ(load_learned_guides(owner), c.guides);
        // The owner is filled even when the file was unusable, so the empty result is remembered
        // too.
        EXPECT_TRUE(owner.has_value());
    }
}

TEST_F(LearnedGuidesFile, MissingFileGivesAnEmptySet) {
    std::optional<LearnedGuides> owner;
    EXPECT_TRUE(load_learned_guides(owner).empty());
}

TEST_F(LearnedGuidesFile, ReadsOncePerOwner) {
    store("[\"a\"]");
    std::optional<LearnedGuides> owner;
    // The insert goes through the returned reference into the owner's set. The next load must
    // therefore show it, and must not show the "b" stored in between.
    load_learned_guides(owner).insert("learned-meanwhile");
    store("[\"b\"]");
    EXPECT_EQ(load_learned_guides(owner), (LearnedGuides{"a", "learned-meanwhile"}));
    EXPECT_EQ(&load_learned_guides(owner), &*owner);
}

TEST_F(LearnedGuidesFile, WritesIdsInByteOrderAndReadsThemBack) {
    struct Case {
        LearnedGuides guides;
        const char* text;
    };
    const Case cases[] = {
        {{}, "[]"},
        {{"start", "easing"}, "[\n  \"easing\",\n  \"start\"\n]"},
        {{"Zed", "a\"b\\c", "\b\f\n\r\t\x01\x1f", "\xC3\xA9t\xC3\xA9"},
         "[\n  \"\\b\\f\\n\\r\\t\\u0001\\u001f\",\n  \"Zed\",\n  \"a\\\"b\\\\c\",\n  \"\xC3\xA9t\xC3\xA9\"\n]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Saving merges with the file's ids, so the previous case's file would add its own ids to
        // this one.
        fs::remove(*data_dir() / "learned.json");
        LearnedGuides guides = c.guides;
        ASSERT_TRUE(save_learned_guides(guides));
        EXPECT_EQ(read_small_file(*data_dir() / "learned.json"), c.text);
        std::optional<LearnedGuides> owner;
        EXPECT_EQ(load_learned_guides(owner), c.guides);
    }
}

// Another window may have added ids since the set was read: a write keeps them, unless the
// file holds no array of strings.
TEST_F(LearnedGuidesFile, SavingAddsTheIdsTheFileHoldsNow) {
    struct Case {
        const char* file;
        LearnedGuides saved;
    };
    const Case cases[] = {
        {"[\"a\", \"b\"]", {"a", "b", "c"}},
        {"[\"c\"]", {"c"}},
        {"[\"a\", 1]", {"c"}},
        {"{}", {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        store(c.file);
        LearnedGuides guides{"c"};
        ASSERT_TRUE(save_learned_guides(guides));
        // Saving also updates the caller's set: {"c"} saved over ["a", "b"] becomes {"a", "b",
        // "c"}.
        EXPECT_EQ(guides, c.saved);
        std::optional<LearnedGuides> owner;
        EXPECT_EQ(load_learned_guides(owner), c.saved);
    }
}

// An id that is not UTF-8 is written readable, so the other read marks survive it.
TEST_F(LearnedGuidesFile, AnIdThatIsNotUtf8KeepsTheFileReadable) {
    LearnedGuides guides{"start", "bad\xff"};
    ASSERT_TRUE(save_learned_guides(guides));
    std::optional<LearnedGuides> owner;
    EXPECT_EQ(load_learned_guides(owner).count("start"), 1u);
}

// The file is the user's to spoil: a deep, huge or garbled one reads as no guide read.
TEST_F(LearnedGuidesFile, AHostileFileReadsAsEmpty) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Well-formed JSON that is just past the size limit, so its length is the one reason to refuse
    // it.
    std::string huge = "[";
    while (huge.size() <= kSmallFileLimit) huge += "\"start\",";
    huge += "\"start\"]";
    // The last three are a lone surrogate, an escape JSON does not have, and a raw byte that is
    // not UTF-8.
    const std::string texts[] = {deep, huge, "[\"\\ud800\"]", "[\"\\x41\"]", "[\"\xff\"]"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        store(text);
        std::optional<LearnedGuides> owner;
        EXPECT_TRUE(load_learned_guides(owner).empty());
    }
}

}  // namespace
}  // namespace shell::learn
