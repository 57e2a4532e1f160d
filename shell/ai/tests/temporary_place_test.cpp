// Which program paths count as a temporary place.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/private_folder.hpp"
#include "shell/ai/temporary_place.hpp"

namespace shell::ai {
namespace {

TEST(TemporaryPlace, PathsUnderTheMountsOrTheTemporaryFolderAreTemporary) {
    // Folders match by whole components: "/scratch/tea" begins with the letters of "/scratch/t"
    // but is not inside it, and "/VolumesBackup" is not under "/Volumes". The folder itself counts
    // too, and the trailing slash of "/scratch/t/" makes no difference.
    const struct {
        const char* command;
        bool temporary;
    } cases[] = {
        {"/private/var/folders/x/AppTranslocation/ABC/d/Kinema.app/Contents/MacOS/brisa-kinema", true},
        {"/Volumes/Disk/Kinema.app/brisa-kinema", true},
        {"/Volumes", true},
        {"/VolumesBackup/brisa-kinema", false},
        {"/scratch/t/brisa-kinema", true},
        {"/scratch/t", true},
        {"/scratch/tea/brisa-kinema", false},
        {"/usr/bin/brisa-kinema", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_temporary_place(c.command, "/scratch/t/"), c.temporary) << c.command;
}

TEST(TemporaryPlace, LinksAreFollowedBothWays) {
    const auto dir = platform::PrivateFolder::create("temporary-place").value();
    const auto real = dir.path() / "real";
    const auto link = dir.path() / "link";
    std::filesystem::create_directories(real);
    std::filesystem::create_directory_symlink(real, link);
    // The program and the folder each come once through the link, so both sides must be resolved
    // before comparing. "brisa-kinema" is never created, so a path whose last part does not exist
    // must still resolve.
    EXPECT_TRUE(is_temporary_place(real / "brisa-kinema", link));
    EXPECT_TRUE(is_temporary_place(link / "brisa-kinema", real));
    EXPECT_FALSE(is_temporary_place(dir.path() / "other" / "brisa-kinema", link));
}

}  // namespace
}  // namespace shell::ai
