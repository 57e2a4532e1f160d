/*
 * Exercises the recent-paths list in memory and on disk. remember_recent_file edits a vector owned
 * by the caller, save_recent_files writes such a list as JSON to a given folder, and
 * load_recent_files, which takes no path, reads it back. The disk tests therefore share a fixture
 * that points XDG_DATA_HOME at a private folder, and they write recent.json below data_dir().
 */
#include "shell/recent_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "scoped_env.hpp"
#include "shell/data_folder.hpp"
#include "shell/small_file.hpp"
#include "test_app.hpp"
#include "temporaries.hpp"

namespace shell::recent {
namespace {

namespace fs = std::filesystem;
using platform::testing::FailsWith;
using platform::testing::Succeeded;
using Paths = std::vector<fs::path>;

// Paths under a folder that does not exist, so that canonicalisation leaves them as they are.
fs::path gone(const std::string& name) { return "/nonexistent-kinema/" + name; }

// The range leaves out its end: gone_paths(0, 3) gives 0.bkinema, 1.bkinema and 2.bkinema, in that
// order, which the expected lists rely on.
Paths gone_paths(int first, int count) {
    Paths out;
    for (int i = first; i < first + count; ++i) out.push_back(gone(std::to_string(i) + ".bkinema"));
    return out;
}

TEST(RememberRecentFile, PutsThePathFirstOnceAndCuts) {
    struct Case {
        const char* what;
        Paths list;
        fs::path path;
        std::uint64_t limit;
        Paths expected;
    };
    const Case cases[] = {
        {"moves a known path to the front",
         {gone("a"), gone("b"), gone("c")},
         gone("c"),
         10,
         {gone("c"), gone("a"), gone("b")}},
        {"doubled and trailing separators are the same path",
         {gone("a"), "/nonexistent-kinema//b.bkinema/"},
         gone("b.bkinema"),
         10,
         {gone("b.bkinema"), gone("a")}},
        {"dot parts are the same path",
         {"/nonexistent-kinema/./x/./b"},
         "/nonexistent-kinema/x/b",
         10,
         {"/nonexistent-kinema/x/b"}},
        {"letter case differs", {gone("A")}, gone("a"), 10, {gone("a"), gone("A")}},
        {"a root differs", {"nonexistent-kinema/a"}, gone("a"), 10, {gone("a"), "nonexistent-kinema/a"}},
        {"a leading dot differs",
         {"./nonexistent-kinema"},
         "nonexistent-kinema",
         10,
         {"nonexistent-kinema", "./nonexistent-kinema"}},
        {"parent parts are kept",
         {"/nonexistent-kinema/x/../b"},
         gone("b"),
         10,
         {gone("b"), "/nonexistent-kinema/x/../b"}},
        {"cut to the limit", gone_paths(0, 5), gone("new"), 3, {gone("new"), gone("0.bkinema"), gone("1.bkinema")}},
        {"a limit of 0 empties the list", gone_paths(0, 5), gone("new"), 0, {}},
        {"never more than 20", gone_paths(0, 20), gone("new"), 50,
         [] {
             // Twenty old paths and the new one make 21, one over the cap that holds even for a
             // limit of 50. The last one, 19.bkinema, falls off, so 19 old paths follow the new
             // one.
             Paths p = gone_paths(0, 19);
             p.insert(p.begin(), gone("new"));
             return p;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function changes its argument and the table is const, so each row works on a copy.
        Paths list = c.list;
        remember_recent_file(list, c.path, c.limit);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(RememberRecentFile, CanonicalisesWhatTheSystemCanResolve) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("recent").value();
    // The private folder's path may itself pass through a link, so expected paths are built from
    // its canonical form; otherwise they would not match the resolved ones.
    const fs::path real = fs::canonical(folder.path());
    ASSERT_THAT(write_small_file(real / "doc.bkinema", ""), Succeeded());
    // The link points back at its own parent, so link/./doc.bkinema and doc.bkinema name one file
    // and must end up as one entry.
    fs::create_directory_symlink(real, real / "link");

    Paths list;
    remember_recent_file(list, real / "link" / "." / "doc.bkinema", 10);
    EXPECT_EQ(list, Paths{real / "doc.bkinema"});

    // A zero byte would cut the path to one that resolves; such a path is kept as it is.
    const fs::path with_zero = (real / "doc.bkinema").native() + std::string("\0x", 2);
    // The explicit length 2 keeps the zero byte and the x. Built from the bare literal, the
    // appended string would be empty and the path would equal the one already listed.
    remember_recent_file(list, with_zero, 10);
    EXPECT_EQ(list, (Paths{with_zero, real / "doc.bkinema"}));
}

// Members are built in declaration order: folder_ must come before xdg_, which takes its path, and
// both are ready when the constructor body calls test_app(). They are destroyed in reverse, so the
// folder outlives the variable's guard.
class RecentFilesFolder : public ::testing::Test {
protected:
    RecentFilesFolder() { shell::testing::test_app(); }
    fs::path data() const { return *data_dir(); }
    fs::path file() const { return data() / "recent.json"; }

    platform::PrivateFolder folder_ = platform::PrivateFolder::create("recent").value();
    platform::testing::ScopedEnv xdg_{"XDG_DATA_HOME", folder_.path().c_str()};
};

TEST_F(RecentFilesFolder, SavesTheExactLayout) {
    ASSERT_THAT(save_recent_files({}, data()), Succeeded());
    EXPECT_EQ(platform::testing::text_of(file()), "{\n  \"paths\": []\n}");

    const Paths paths{"/a \"q\" \\b/\xC3\xA9.bkinema", std::string("/t\tn\nc\x01\x1f\b\f\r")};
    ASSERT_THAT(save_recent_files(paths, data()), Succeeded());
    EXPECT_EQ(platform::testing::text_of(file()),
              "{\n  \"paths\": [\n    \"/a \\\"q\\\" \\\\b/\xC3\xA9.bkinema\",\n"
              "    \"/t\\tn\\nc\\u0001\\u001f\\b\\f\\r\"\n  ]\n}");
    EXPECT_EQ(testing::temporaries_of(data() / "recent.json"), std::vector<std::string>{});
    EXPECT_EQ(load_recent_files(), paths);
}

TEST_F(RecentFilesFolder, RefusesAPathThatIsNotUtf8AndKeepsTheFile) {
    ASSERT_THAT(save_recent_files({gone("kept")}, data()), Succeeded());
    const std::string before = platform::testing::text_of(file());
    // The bad path follows a good one, so the call has to fail as a whole instead of saving the
    // part it could encode. The byte FF occurs nowhere in valid UTF-8.
    EXPECT_THAT(save_recent_files({gone("ok"), gone("bad\xFF")}, data()),
                FailsWith("path contains invalid UTF-8 characters"));
    EXPECT_EQ(platform::testing::text_of(file()), before);
    EXPECT_EQ(testing::temporaries_of(data() / "recent.json"), std::vector<std::string>{});
}

// One broken rule empties the whole result: a good path followed by the number 1 loads as nothing,
// not as that path. Unknown keys are skipped, but a second "paths" key is refused. A list wrapped
// in an outer array is read too, as long as it is the only element. Repeats keep their first
// place, so a, b, c, b and c in another spelling load as a, b, c.
TEST_F(RecentFilesFolder, LoadsStrictlyOrNothing) {
    const std::string a = gone("a"), b = gone("b"), c = gone("c");
    std::string twenty_five = "{\"paths\": [";
    // Builds 25 valid paths, numbered 0 to 24, of which loading keeps the first 20. The comma goes
    // before each element but the first, as JSON allows none at the end.
    for (int i = 0; i < 25; ++i)
        twenty_five += (i ? ",\"" : "\"") + gone(std::to_string(i) + ".bkinema").native() + "\"";
    twenty_five += "]}";
    struct Case {
        std::string text;
        Paths expected;
    };
    const Case cases[] = {
        {"{\"paths\": [\"" + a + "\", \"" + b + "\"]}", {a, b}},
        {"{\"other\": {\"paths\": 1}, \"paths\": [\"" + a + "\"], \"x\": null}", {a}},
        {"[[\"" + a + "\", \"" + b + "\"]]", {a, b}},
        {"{\"paths\": [\"" + a + "\", \"" + b + "\", \"" + c + "\", \"" + b + "\", \"/nonexistent-kinema//c/\"]}",
         {a, b, c}},
        {twenty_five, gone_paths(0, 20)},
        {"{\"paths\": []}", {}},
        {"{\"paths\": 3}", {}},
        {"{\"paths\": [\"" + a + "\"", {}},
        {"{\"paths\": [\"" + a + "\"], \"paths\": []}", {}},
        {"{\"paths\": [\"" + a + "\", 1]}", {}},
        {"{\"paths\": [\"" + a + "\"]} {}", {}},
        {"{}", {}},
        {"[[\"" + a + "\"], []]", {}},
        {"not json", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        // Every row overwrites the same recent.json, so a result carried over from the row before
        // would show up as a mismatch.
        ASSERT_THAT(write_small_file(file(), row.text), Succeeded());
        EXPECT_EQ(load_recent_files(), row.expected);
    }
}

TEST_F(RecentFilesFolder, MissingFileLoadsEmpty) { EXPECT_TRUE(load_recent_files().empty()); }

}  // namespace
}  // namespace shell::recent
