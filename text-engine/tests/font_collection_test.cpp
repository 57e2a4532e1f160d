// Finding font files, grouping faces into families, the generic slots and the family list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "font_copies.hpp"
#include "font_files.hpp"
#include "fonts_fixture.hpp"
#include "platform/private_folder.hpp"

namespace text_engine {
namespace {

namespace fs = std::filesystem;

// Follows fonts from files on disk to the names a user can pick: gathering paths, grouping faces
// into families, filling the generic slots and sorting the family list. The path tests and the
// grouping test build their own folder of links and small files. Others read the fonts of the
// system, so DejaVu and Noto Color Emoji have to be installed. Paths are compared in the form
// normalise_path gives them.
TEST(FontPaths, CompareComponentByComponent) {
    const struct {
        const char* path;
        const char* normal;
    } cases[] = {
        {"/a//b/", "/a/b"}, {"/a/./b", "/a/b"}, {"a/b", "a/b"}, {"/", "/"}, {"/a/../b", "/a/../b"},
    };
    // Doubled slashes, a closing slash and "." disappear, but ".." stays: where /a is a link,
    // /a/../b need not be /b.
    for (const auto& c : cases) EXPECT_EQ(normalise_path(c.path), c.normal) << c.path;
}

TEST(FontPaths, SearchFoldersEightLevelsDeep) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("text-engine").value();
    std::string deep = folder.path().string();
    // Nine nested folders, one deeper than the search goes, each with a font of its own, so the
    // limit shows as the ninth font missing.
    for (int level = 1; level <= 9; ++level) {
        deep += "/d" + std::to_string(level);
        fs::create_directory(deep);
        fs::create_symlink(testing::kDejaVuSans, deep + "/font.ttf");
    }
    fs::create_symlink(testing::kDejaVuSans, folder / "alias.ttf");
    std::ofstream(folder / "notes.txt") << "not a font";
    // One font is listed under two spellings beside a file that does not exist, and the folder is
    // listed with and without a closing slash.
    const FontSources sources{
        {testing::kDejaVuSans, "/usr/share//fonts/truetype/dejavu/DejaVuSans.ttf", folder / "missing.ttf"},
        {folder.path().string(), folder.path().string() + "/"}};
    const std::vector<std::string> paths = gather_font_paths(sources).paths();
    const auto has = [&](const std::string& p) {
        // Asks for exactly one match, so a path that was kept twice fails the checks below too.
        return std::count(paths.begin(), paths.end(), normalise_path(p)) == 1;
    };
    EXPECT_TRUE(has(testing::kDejaVuSans)) << "listed twice, kept once";
    EXPECT_FALSE(has(folder / "missing.ttf"));
    EXPECT_TRUE(has(folder / "alias.ttf")) << "another name of the same file counts again";
    // Gathering takes files whatever they contain; a file that is no font drops out later, when
    // its faces are read.
    EXPECT_TRUE(has(folder / "notes.txt"));
    std::string level8 = folder.path().string(), level9;
    for (int level = 1; level <= 8; ++level) level8 += "/d" + std::to_string(level);
    level9 = level8 + "/d9/font.ttf";
    EXPECT_TRUE(has(level8 + "/font.ttf"));
    EXPECT_FALSE(has(level9));
}

TEST(FontPaths, LinkLoopsStayBounded) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("text-engine").value();
    fs::create_directory(folder / "a");
    fs::create_symlink(testing::kDejaVuSans, folder / "a/font.ttf");
    // Three links lead from a back to its parent, so every round through them triples the number
    // of ways to reach the one font.
    for (const char* link : {"x", "y", "z"})
        fs::create_directory_symlink(folder.path(), folder / ("a/" + std::string(link)));
    const auto paths = gather_font_paths({{}, {folder.path().string()}}).paths();
    EXPECT_LE(paths.size(), kMaxFolderEntries);
    // This path passes through two of the links and is five folders deep, within the limit of
    // eight.
    const std::string looped = normalise_path((folder / "a/x/a/y/a/font.ttf").string());
    EXPECT_NE(std::find(paths.begin(), paths.end(), looped), paths.end()) << "links are followed down to the limit";
}

TEST(FontCollection, GroupsFacesIntoFamiliesByName) {
    const platform::PrivateFolder folder = platform::PrivateFolder::create("text-engine").value();
    // The copy is a real font apart from one table tag, so it is the hvgl table that keeps DejaVu
    // Serif out of the collection.
    testing::copy_with_renamed_table(testing::kDejaVuSerif, folder / "hvgl.ttf", "GSUB", "hvgl");
    // The first four bytes are a valid OpenType version, so the file gets past the version check
    // and has to be turned away by a later one.
    std::ofstream(folder / "junk.ttf") << "OTTO but not really";
    FontContext fonts =
        testing::fonts_from({testing::kDejaVuSans, testing::kDejaVuSansBold, folder / "hvgl.ttf", folder / "junk.ttf"});
    const FontCollection& c = fonts.state().collection;
    ASSERT_EQ(c.families().size(), 1u) << "the hvgl font and the junk file contribute nothing";
    const Family& family = c.families().front();
    EXPECT_EQ(family.name, "DejaVu Sans");
    ASSERT_EQ(family.faces.size(), 2u);
    // default_face indexes the family's own list, whose entries index the collection's faces. The
    // regular face must be chosen over the bold one.
    EXPECT_EQ(c.faces()[family.faces[family.default_face]].attributes.weight, 400);
    EXPECT_EQ(c.find_family("dejavu SANS"), family.id);
    EXPECT_EQ(c.find_family("DejaVu Serif"), std::nullopt);
    EXPECT_TRUE(c.generic(GenericFamily::SansSerif).empty()) << "no Helvetica, no configuration";
}

TEST(FontCollection, FillsGenericSlotsFromTheConfiguration) {
    const FontCollection& c = testing::system_fonts().state().collection;
    const auto names_of = [&](GenericFamily slot) {
        std::vector<std::string> names;
        for (FamilyId id : c.generic(slot)) names.push_back(c.family(id)->name);
        return names;
    };
    const auto sans = names_of(GenericFamily::SansSerif);
    EXPECT_NE(std::find(sans.begin(), sans.end(), "DejaVu Sans"), sans.end());
    const auto mono = names_of(GenericFamily::Monospace);
    ASSERT_FALSE(mono.empty());
    // Checks the first entry, since a slot is an ordered list.
    EXPECT_EQ(mono.front().find("Mono") != std::string::npos, true) << mono.front();
    EXPECT_EQ(names_of(GenericFamily::Emoji).front(), "Noto Color Emoji");
}

TEST(FamilyList, SortsByLowerCaseFormsAndDropsRepeats) {
    // One of the two "Arial" entries goes, but "ARIAL" stays because it differs in its letters.
    // Their lower-case forms are equal, and they keep the order they came in; byte order would put
    // "ARIAL" first.
    EXPECT_EQ(sort_family_names({"Courier", "arial Narrow", "Arial", "3D", ".SF NS", "Arial", "ARIAL"}),
              (std::vector<std::string>{".SF NS", "3D", "Arial", "ARIAL", "arial Narrow", "Courier"}));
    EXPECT_TRUE(sort_family_names({}).empty());
}

TEST(FamilyList, ListsInTheBackground) {
    FamilyNameList list;
    const auto first = list.names();  // returns at once; the listing runs meanwhile
    list.wait();
    const auto names = list.names();
    ASSERT_FALSE(names.empty());
    // The early call may come before or after the listing ends, so it may see nothing or the whole
    // list, but not a part of it.
    EXPECT_TRUE(first.empty() || first == names);
    EXPECT_NE(std::find(names.begin(), names.end(), "DejaVu Sans"), names.end());
    // Compares the same lower-case forms that the list is sorted by; names that differ in case
    // alone count as equal here and may stand in either order.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return full_lowercase(a) < full_lowercase(b);
    }));
}

}  // namespace
}  // namespace text_engine
