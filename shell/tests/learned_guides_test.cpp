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
    LearnedGuidesFile() { shell::testing::test_app(); }
    void store(std::string_view text) { ASSERT_TRUE(write_small_file(*data_dir() / "learned.json", text)); }

    platform::PrivateFolder folder_ = platform::PrivateFolder::create("learned").value();
    platform::testing::ScopedEnv xdg_{"XDG_DATA_HOME", folder_.path().c_str()};
};

TEST_F(LearnedGuidesFile, ReadsAnArrayOfStringsOrNothing) {
    struct Case {
        const char* text;
        LearnedGuides guides;
    };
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
    load_learned_guides(owner).insert("learned-meanwhile");
    store("[\"b\"]");
    EXPECT_EQ(load_learned_guides(owner), (LearnedGuides{"a", "learned-meanwhile"}));
    EXPECT_EQ(&load_learned_guides(owner), &*owner);
}

}  // namespace
}  // namespace shell::learn
