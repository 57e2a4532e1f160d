/*
 * Runs prune_models_folder on real temporary folders and checks what is left on disk. A test lays
 * out versions, lists and partial downloads with put, dates them with set_age where age matters,
 * prunes, then compares directory listings or existence. Lists lie in ".catalogues", one file per
 * application, and partial downloads in ".partial". Where links matter, a second temporary folder
 * plays the outside that the prune must leave as it was.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "file_contents.hpp"
#include "shell/ml/prune_folder.hpp"
#include "temporary_models_folder.hpp"

namespace shell::ml {
namespace {

namespace fs = std::filesystem;
using platform::testing::text_of;
using std::chrono::hours;
using std::chrono::seconds;
using testing::file_of;
using testing::model_of;
using testing::TemporaryModelsFolder;

// Made only of characters that a list's file name keeps, so the list is exactly
// "works.kinema.tests.txt".
constexpr std::string_view kIdentifier = "works.kinema.tests";
// What the prune writes for catalogue(): one "name/version" line per model, built from the folder
// name and not the model's id, each line ended by a line feed.
constexpr std::string_view kOwnList = "finder/2\nruntime/1\n";
// 24 * 60 * 60 seconds. A partial download of exactly this age still stays.
constexpr seconds kDay{86400};
// 120 days of 86400 seconds. The limit itself still counts as fresh.
constexpr seconds kListMaxAge{10368000};

// Makes finder/2 and runtime/1 the current versions, so finder/1 in the tests below is stale
// unless another application's list names it. The static vector lives on, which keeps the returned
// reference valid.
const std::vector<Model>& catalogue() {
    static const std::vector<Model> models = {
        model_of("subject", "finder", "2", {file_of("model.onnx", 1)}, "picture-runtime"),
        model_of("picture-runtime", "runtime", "1", {file_of("lib.so", 1)}),
    };
    return models;
}

// The direct entries only, links listed under their own names whether or not their targets exist.
// A set, because directory order is unspecified.
std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    // The error code overloads keep a missing folder from throwing: the set stays empty and the
    // caller's comparison fails with a readable difference.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

TEST(PruneModelsFolder, WritesItsOwnListAndDeletesNothingInAnEmptyFolder) {
    const TemporaryModelsFolder folder;
    // Never created here, so the listings below also show that the prune makes the folder itself.
    const fs::path models = folder.path() / "not-yet";
    prune_models_folder(models, catalogue(), kIdentifier);
    // The exact comparison would also show a stray temporary file or an empty ".partial".
    EXPECT_EQ(names_in(models), std::set<std::string>{".catalogues"});
    EXPECT_EQ(names_in(models / ".catalogues"), std::set<std::string>{"works.kinema.tests.txt"});
    EXPECT_EQ(text_of(models / ".catalogues/works.kinema.tests.txt"), kOwnList);
}

TEST(PruneModelsFolder, ReplacesItsOwnListAndNeverWritesThroughALink) {
    const TemporaryModelsFolder folder;
    const TemporaryModelsFolder elsewhere;
    // Differs from kOwnList, so a write through the link would show in this file.
    elsewhere.put("target.txt", "finder/1\n");
    fs::create_directories(folder.path() / ".catalogues");
    fs::create_symlink(elsewhere.path() / "target.txt", folder.path() / ".catalogues/works.kinema.tests.txt");
    prune_models_folder(folder.path(), catalogue(), kIdentifier);
    EXPECT_FALSE(fs::is_symlink(folder.path() / ".catalogues/works.kinema.tests.txt"));
    EXPECT_EQ(text_of(folder.path() / ".catalogues/works.kinema.tests.txt"), kOwnList);
    EXPECT_EQ(text_of(elsewhere.path() / "target.txt"), "finder/1\n");

    // The link is a plain file by now, so put writes here and not into the other folder. The old
    // lines must vanish: the list is replaced whole, not merged.
    folder.put(".catalogues/works.kinema.tests.txt", "finder/1\nold/3\n");
    prune_models_folder(folder.path(), catalogue(), kIdentifier);
    EXPECT_EQ(text_of(folder.path() / ".catalogues/works.kinema.tests.txt"), kOwnList);
}

// `size` bytes: a first line naming finder/1, then empty lines.
std::string padded_list(std::size_t size) {
    std::string text = "finder/1\n";
    // The first line takes 9 bytes, so a size of 65536 adds 65527 line feeds. A size below 9 would
    // cut the name itself.
    text.resize(size, '\n');
    return text;
}

TEST(PruneModelsFolder, KeepsVersionsThatAFreshReadableListNames) {
    // version_kept speaks of finder/1 and list_kept of the other application's list file. The two
    // can differ: a list of 65537 bytes, or one that is not UTF-8, protects nothing yet stays on
    // disk until it passes the age limit. Both limits are inclusive, at 65536 bytes and 120 days.
    // Some time passes between dating the list and pruning, so the case at exactly 120 days needs
    // that fraction of a second not to count.
    const struct {
        std::string_view what;
        std::string content;
        seconds age;
        bool version_kept;
        bool list_kept;
    } cases[] = {
        {"no other list names it", "runtime/1\n", hours(1), false, true},
        {"a fresh list", "runtime/1\nfinder/1\n", hours(1), true, true},
        {"a list without a last line feed", "finder/1", hours(1), true, true},
        {"lines ending in CR LF", "runtime/0\r\nfinder/1\r\n", hours(1), true, true},
        {"a CR elsewhere is part of the line", "finder/1\r\r\n", hours(1), false, true},
        {"spaces are not trimmed", "finder/1 \n", hours(1), false, true},
        {"a list exactly 120 days old", "finder/1\n", kListMaxAge, true, true},
        {"a list a second older", "finder/1\n", kListMaxAge + seconds(1), false, false},
        {"a list from the future", "finder/1\n", -hours(2), true, true},
        {"a list of 65536 bytes", padded_list(65536), hours(1), true, true},
        {"a list of 65537 bytes", padded_list(65537), hours(1), false, true},
        {"a list of 65537 bytes older than 120 days", padded_list(65537), kListMaxAge + hours(1), false, false},
        {"a list that is not UTF-8", "finder/1\n\xff\n", hours(1), false, true},
    };
    for (const auto& c : cases) {
        const TemporaryModelsFolder folder;
        // finder/2 and runtime/1 are current, finder/1 and runtime/0 are not, and "other" is a
        // name the catalogue lacks.
        for (const char* version :
             {"finder/1/model.onnx", "finder/2/model.onnx", "runtime/1/lib.so", "runtime/0/lib.so", "other/1/m.bin"}) {
            folder.put(version, "x");
        }
        folder.put(".catalogues/other.app.txt", c.content);
        // Has to follow put, since writing the file dates it to now.
        folder.set_age(".catalogues/other.app.txt", c.age);
        prune_models_folder(folder.path(), catalogue(), kIdentifier);
        // Looks at the version's folder, not its file, so an emptied folder left behind would
        // fail.
        EXPECT_EQ(fs::exists(folder.path() / "finder/1"), c.version_kept) << c.what;
        EXPECT_EQ(fs::exists(folder.path() / ".catalogues/other.app.txt"), c.list_kept) << c.what;
        // This catalogue's versions and the folders of models it does not know always stay.
        EXPECT_TRUE(fs::exists(folder.path() / "finder/2/model.onnx")) << c.what;
        EXPECT_TRUE(fs::exists(folder.path() / "runtime/1/lib.so")) << c.what;
        EXPECT_TRUE(fs::exists(folder.path() / "other/1/m.bin")) << c.what;
    }
}

TEST(PruneModelsFolder, DeletesPartialDownloadsOlderThanOneDay) {
    // One day is inclusive: 86400 seconds stays and 86401 goes. A date in the future counts as
    // fresh.
    const struct {
        seconds age;
        bool kept;
    } cases[] = {{hours(1), true}, {kDay, true}, {kDay + seconds(1), false}, {-hours(1), true}};
    for (const auto& c : cases) {
        const TemporaryModelsFolder folder;
        folder.put(".partial/finder-2-model.onnx", "x");
        folder.set_age(".partial/finder-2-model.onnx", c.age);
        prune_models_folder(folder.path(), catalogue(), kIdentifier);
        EXPECT_EQ(fs::exists(folder.path() / ".partial/finder-2-model.onnx"), c.kept) << c.age.count();
    }
}

TEST(PruneModelsFolder, NamesItsListAfterTheIdentifierInSafeCharacters) {
    // A character outside the kept ones becomes one underscore however many bytes it has, while
    // each byte that is not valid UTF-8 gets its own. Dots stay but slashes do not, so "../up/x"
    // cannot leave the folder. The name is cut to 96 characters before ".txt": 95 letters and two
    // accented ones give 95 letters and a single underscore.
    const std::pair<std::string, std::string> cases[] = {
        {"org.example-1.Viewer", "org.example-1.Viewer"},
        {"my app", "my_app"},
        {"caf\xc3\xa9.app", "caf_.app"},
        {"a\xf0\x9f\x98\x80z", "a_z"},
        {"bad\xff\xfe", "bad__"},
        {"../up/x", ".._up_x"},
        {std::string(100, 'a'), std::string(96, 'a')},
        {std::string(95, 'a') + "\xc3\xa9\xc3\xa9", std::string(95, 'a') + "_"},
    };
    for (const auto& [identifier, name] : cases) {
        const TemporaryModelsFolder folder;
        prune_models_folder(folder.path(), catalogue(), identifier);
        EXPECT_EQ(names_in(folder.path() / ".catalogues"), std::set<std::string>{name + ".txt"}) << identifier;
        // A slash that survived in the name would show here as a further folder.
        EXPECT_EQ(names_in(folder.path()), std::set<std::string>{".catalogues"}) << identifier;
    }
}

TEST(PruneModelsFolder, RemovesStaleFoldersAndLinksButNotFilesOrOtherNames) {
    const TemporaryModelsFolder folder;
    const TemporaryModelsFolder elsewhere;
    elsewhere.put("1/model.onnx", "x");
    folder.put("finder/1/deep/model.onnx", "x");
    folder.put("finder/2/model.onnx", "x");
    folder.put("finder/notes.txt", "x");
    // A folder whose name is not valid UTF-8 stays, though it is no version of the catalogue.
    folder.put("finder/\xff/model.onnx", "x");
    // Both links are stale entries and go as links: the first one's target keeps its file, and the
    // second has no target at all.
    fs::create_directory_symlink(elsewhere.path() / "1", folder.path() / "finder/linked");
    fs::create_symlink(folder.path() / "finder/absent", folder.path() / "finder/dangling");
    prune_models_folder(folder.path(), catalogue(), kIdentifier);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(names_in(folder.path() / "finder"), (std::set<std::string>{"2", "notes.txt", "\xff"}));
    EXPECT_TRUE(fs::exists(elsewhere.path() / "1/model.onnx"));
}

TEST(PruneModelsFolder, ReachesNothingOutsideTheModelsFolderThroughLinks) {
    const TemporaryModelsFolder folder;
    const TemporaryModelsFolder elsewhere;
    // Each file would be deleted if its folder were reached: version 1 is stale, and the list and
    // the partial download are dated past their limits below.
    for (const char* file : {"model/1/model.onnx", "lists/old.txt", "partial/old.part"}) elsewhere.put(file, "x");
    elsewhere.set_age("lists/old.txt", kListMaxAge + hours(1));
    elsewhere.set_age("partial/old.part", kDay + hours(1));
    fs::create_directory_symlink(elsewhere.path() / "model", folder.path() / "finder");
    fs::create_directory_symlink(elsewhere.path() / "lists", folder.path() / ".catalogues");
    fs::create_directory_symlink(elsewhere.path() / "partial", folder.path() / ".partial");
    prune_models_folder(folder.path(), catalogue(), kIdentifier);
    EXPECT_EQ(names_in(elsewhere.path() / "model"), std::set<std::string>{"1"});
    // Also shows that the application's own list was not written through the link.
    EXPECT_EQ(names_in(elsewhere.path() / "lists"), std::set<std::string>{"old.txt"});
    EXPECT_EQ(names_in(elsewhere.path() / "partial"), std::set<std::string>{"old.part"});
}

TEST(PruneModelsFolder, RemovesNoVersionWhileTheListsCannotBeRead) {
    // With the lists out of reach, nobody can tell whether another application still needs
    // finder/1, so the stale version stays. Compare the next test, where the folder is readable
    // and only one list in it is a link.
    const struct {
        std::string_view what;
        bool lists_linked;  // else ".catalogues" is a plain file
    } cases[] = {{"the lists' folder is a link", true}, {"the lists' place holds a file", false}};
    for (const auto& c : cases) {
        const TemporaryModelsFolder folder;
        const TemporaryModelsFolder elsewhere;
        folder.put("finder/1/model.onnx", "x");
        elsewhere.put("lists/other.app.txt", "finder/1\n");
        if (c.lists_linked) {
            fs::create_directory_symlink(elsewhere.path() / "lists", folder.path() / ".catalogues");
        } else {
            folder.put(".catalogues", "x");
        }
        prune_models_folder(folder.path(), catalogue(), kIdentifier);
        EXPECT_TRUE(fs::exists(folder.path() / "finder/1/model.onnx")) << c.what;
    }
}

TEST(PruneModelsFolder, ReadsNoListThroughALink) {
    const TemporaryModelsFolder folder;
    const TemporaryModelsFolder elsewhere;
    elsewhere.put("list.txt", "finder/1\n");
    folder.put("finder/1/model.onnx", "x");
    fs::create_directories(folder.path() / ".catalogues");
    // The target names finder/1, but a linked list does not count, so the version goes as if
    // nothing named it.
    fs::create_symlink(elsewhere.path() / "list.txt", folder.path() / ".catalogues/other.app.txt");
    prune_models_folder(folder.path(), catalogue(), kIdentifier);
    EXPECT_FALSE(fs::exists(folder.path() / "finder/1"));
    EXPECT_EQ(text_of(elsewhere.path() / "list.txt"), "finder/1\n");
}

// The models folder lies one level down, so that even ".." stays inside the test's folder.
TEST(PruneModelsFolder, LeavesCatalogueNamesThatAreNoPlainFolderAlone) {
    const TemporaryModelsFolder folder;
    const fs::path models = folder.path() / "models";
    // Each file would fall if its model's name were joined to the models folder as it is. ".."
    // would make "beside" a stale version, ".partial" would do so for "x", and "a/b" at version 2
    // for "a/b/1".
    for (const char* file : {"beside/1/file", "models/.partial/x/1/file", "models/a/b/1/file"}) folder.put(file, "x");
    const std::vector<Model> odd = {
        model_of("dots", "..", "1", {file_of("f", 1)}),
        model_of("hidden", ".partial", "1", {file_of("f", 1)}),
        model_of("nested", "a/b", "2", {file_of("f", 1)}),
    };
    prune_models_folder(models, odd, kIdentifier);
    EXPECT_TRUE(fs::exists(folder.path() / "beside/1/file"));
    EXPECT_TRUE(fs::exists(models / ".partial/x/1/file"));
    EXPECT_TRUE(fs::exists(models / "a/b/1/file"));
}

}  // namespace
}  // namespace shell::ml
