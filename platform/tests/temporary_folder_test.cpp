#include <gtest/gtest.h>

#include "platform/temporary_folder.hpp"
#include "scoped_env.hpp"

namespace {

namespace fs = std::filesystem;

using platform::testing::ScopedEnv;

TEST(TemporaryFolder, IsTheNamedFolderOrElseTmp) {
    const fs::path here = fs::current_path();
    const struct {
        const char* tmpdir;
        fs::path expected;
    } cases[] = {
        {here.c_str(), here}, {"/nonexistent-folder", "/tmp"}, {"/dev/null", "/tmp"},  // not a folder
        {".", "/tmp"},  // a relative name
        {"", "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        const ScopedEnv tmpdir("TMPDIR", c.tmpdir);  // where the system's temporary folder is read from
        EXPECT_EQ(platform::temporary_folder(), c.expected);
    }
}

}  // namespace
