/*
 * Writes a one-image animation into a fresh temporary folder, imports it from the parent folder by
 * a relative name, and checks the picture path stored in the resulting project.
 */
#include "import/lottie_import.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "platform/temporary_folder.hpp"

namespace importing {
namespace {

namespace fs = std::filesystem;

// Picture paths must not depend on the working folder the file was named from.
TEST(LottieImport, NamesPicturesByAbsolutePathsFromARelativeFileName) {
    std::string name = (platform::temporary_folder() / "lottie-import-XXXXXX").string();
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    const fs::path folder = name;
    std::ofstream(folder / "anim.json") << R"({"fr": 25, "w": 10, "h": 10, "op": 5,
        "assets": [{"id": "img", "u": "images/", "p": "logo.png"}]})";

    // The working folder belongs to the whole process, so it is put back straight after the
    // import, before an ASSERT below can leave the test early and hand a changed folder to later
    // tests.
    const fs::path was = fs::current_path();
    fs::current_path(folder.parent_path());
    const ImportResult result = import_lottie(folder.filename() / "anim.json");
    fs::current_path(was);
    fs::remove_all(folder);

    const auto* imported = std::get_if<ImportedProject>(&result);
    ASSERT_NE(imported, nullptr);
    ASSERT_EQ(imported->project.assets.size(), 1u);
    EXPECT_EQ(imported->project.assets[0].path, std::optional<std::string>((folder / "images/logo.png").string()));
}

}  // namespace
}  // namespace importing
