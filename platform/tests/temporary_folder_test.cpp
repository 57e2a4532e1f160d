#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Sets TMPDIR for the scope, the variable the system's temporary folder is read from.
struct TmpdirAs {
    explicit TmpdirAs(const char* value) {
        if (const char* old = std::getenv("TMPDIR")) previous = old;
        if (value) ::setenv("TMPDIR", value, 1);
        else ::unsetenv("TMPDIR");
    }
    ~TmpdirAs() {
        if (previous) ::setenv("TMPDIR", previous->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    std::optional<std::string> previous;
};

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
        const TmpdirAs tmpdir(c.tmpdir);
        EXPECT_EQ(platform::temporary_folder(), c.expected);
    }
}

}  // namespace
