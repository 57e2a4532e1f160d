/*
 * Checks the life of a private folder: each call makes a new one that only its owner can enter,
 * its destructor removes it with its contents, and a move passes that duty on.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/private_folder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::PrivateFolder;

TEST(PrivateFolder, IsNewAndOwnAndGoesWithEverythingInIt) {
    fs::path kept;
    {
        const PrivateFolder a = PrivateFolder::create("private-folder-test").value();
        const PrivateFolder b = PrivateFolder::create("private-folder-test").value();
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(a.path().parent_path(), platform::temporary_folder());
        // The last six characters differ from run to run, so only the length is compared.
        EXPECT_EQ(a.path().filename().string().size(), std::string("private-folder-test-XXXXXX").size());
        struct stat st {};
        ASSERT_EQ(::stat(a.path().c_str(), &st), 0);
        // The mask keeps the set-id and sticky bits too, so none of them may be set.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        fs::create_directory(a / "sub");
        std::ofstream(a / "sub/file") << "x";
        kept = a.path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(PrivateFolder, AMovedFolderStaysUntilItsNewOwnerGoes) {
    std::optional<PrivateFolder> owner;
    {
        PrivateFolder first = PrivateFolder::create("private-folder-test").value();
        // `first` is destroyed at the block's end, and its destructor must leave the folder to
        // `owner`.
        owner.emplace(std::move(first));
    }
    EXPECT_TRUE(fs::is_directory(owner->path()));
    const fs::path path = owner->path();
    owner.reset();
    EXPECT_FALSE(fs::exists(path));
}

TEST(PrivateFolder, AFolderThatCannotBeMadeIsTheSystemsError) {
    const auto made = PrivateFolder::create("x", "/nonexistent-folder");
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().kind, platform::FileError::Kind::System);
    EXPECT_EQ(made.error().message, "No such file or directory");
}

}  // namespace
