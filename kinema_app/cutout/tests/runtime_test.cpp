// Loading the runtime library: what is refused before anything is loaded, what the loader
// refuses, a library that serves no API of ours, and the pinned library itself.

#include "cutout/runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "expected_matchers.hpp"
#include "file_sha256.hpp"
#include "pinned_runtime.hpp"
#include "platform/hex.hpp"
#include "scoped_env.hpp"

namespace cutout {
namespace {

using platform::testing::FailsWith;
using platform::testing::ScopedEnv;
using platform::testing::Succeeded;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The fake library can be loaded and reports version 0.0-fake, but serves no API. The other file
// is no library at all, so the loader itself refuses it.
const std::filesystem::path kFake = KINEMA_FAKE_ORT_LIBRARY;
const std::filesystem::path kNotALibrary = KINEMA_CUTOUT_FIXTURES "/not_a_library.so.1";

// Loading the fake library leaves this variable set in the process. A test that asks must first
// clear it with ScopedEnv, or a load by an earlier test would answer for it.
bool fake_was_loaded() { return std::getenv("KINEMA_FAKE_ORT_LOADED") != nullptr; }

TEST(RuntimeLoad, RefusesAFileWhoseDigestDiffersWithoutLoadingIt) {
    const ScopedEnv unmarked("KINEMA_FAKE_ORT_LOADED", nullptr);
    Sha256 other = sha256_of_file(kFake);
    // One flipped bit in the last byte leaves the other 31 equal, so a comparison that stopped
    // early would let the file through.
    other[31] ^= 1;
    std::string actual;
    platform::append_hex(actual, sha256_of_file(kFake));
    EXPECT_THAT(Runtime::load(kFake, other),
                FailsWith("the ONNX Runtime library could not be loaded: " + kFake.string() +
                          " does not match its SHA-256 (it has " + actual + ")"));
    // The message alone would not show whether the library's code had run before the refusal; the
    // missing mark does.
    EXPECT_FALSE(fake_was_loaded());
}

TEST(RuntimeLoad, RefusesFilesThatAreNoUsableLibrary) {
    const std::filesystem::path missing = kNotALibrary.parent_path() / "missing.so.1";
    const std::filesystem::path folder = kNotALibrary.parent_path();
    struct Case {
        std::filesystem::path path;
        Sha256 digest;
        ::testing::Matcher<const std::string&> text;
    };
    // The cases get further one by one: a path that cannot be opened, one that opens but is no
    // regular file, a file with the right digest that the loader refuses, and a library that loads
    // but lacks the API. The first two are refused before any digest is compared, so an empty one
    // will do.
    const Case cases[] = {
        {missing, Sha256{},
         "the ONNX Runtime library could not be loaded: " + missing.string() +
             " cannot be opened: No such file or directory"},
        {folder, Sha256{}, "the ONNX Runtime library could not be loaded: " + folder.string() + " is not a regular file"},
        {kNotALibrary, sha256_of_file(kNotALibrary),
         StartsWith("the ONNX Runtime library could not be loaded: " + kNotALibrary.string() + ": invalid ELF header")},
        {kFake, sha256_of_file(kFake),
         "the ONNX Runtime library could not be loaded: " + kFake.string() +
             " (version 0.0-fake) does not serve API version " + std::to_string(ORT_API_VERSION)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto loaded = Runtime::load(c.path, c.digest);
        EXPECT_THAT(loaded, FailsWith(c.text));
        // A failed EXPECT does not stop the test, and asking a loaded runtime for its error would
        // be undefined.
        if (!loaded) {
            EXPECT_EQ(loaded.error().kind(), RuntimeError::Kind::Library);
        }
    }
}

TEST(RuntimeLoad, LoadsAMatchingFileBeforeAskingForItsApi) {
    const ScopedEnv unmarked("KINEMA_FAKE_ORT_LOADED", nullptr);
    // The counterpart of the refused digest: with the right one the mark appears, which shows that
    // its absence there means something. The load still fails, but at the later step of asking for
    // the API.
    EXPECT_THAT(Runtime::load(kFake, sha256_of_file(kFake)), FailsWith(HasSubstr("does not serve API version")));
    EXPECT_TRUE(fake_was_loaded());
}

TEST(RuntimeLoad, LoadsANamedLibraryAsItIs) {
    const std::filesystem::path missing = kNotALibrary.parent_path() / "missing.so.1";
    struct Case {
        std::filesystem::path path;
        std::string text;
    };
    // No digest is given here, so the name goes straight to the loader. The missing file is
    // therefore reported in the loader's words, and "libz.so.1", which has no slash, is looked up
    // on the system's library path. It loads, but lacks the one symbol that is asked for.
    const Case cases[] = {
        {missing, "the ONNX Runtime library could not be loaded: " + missing.string() +
                      ": cannot open shared object file: No such file or directory"},
        {"libz.so.1", "the ONNX Runtime library could not be loaded: libz.so.1 has no OrtGetApiBase"},
        {kFake, "the ONNX Runtime library could not be loaded: " + kFake.string() +
                    " (version 0.0-fake) does not serve API version " + std::to_string(ORT_API_VERSION)},
    };
    for (const Case& c : cases) EXPECT_THAT(Runtime::load_named(c.path), FailsWith(c.text)) << c.path;
}

TEST(RuntimeLoad, LoadsThePinnedLibrary) {
    const std::filesystem::path pinned = KINEMA_ORT_LIBRARY;
    if (!std::filesystem::exists(pinned)) GTEST_SKIP() << pinned << " is missing: run scripts/install-deps.sh";
    const auto& environment = testing::pinned_environment(pinned);
    // The environment may hold an error, so it is checked before it is dereferenced; ASSERT ends
    // the test here if it does.
    ASSERT_THAT(environment, Succeeded());
    EXPECT_EQ((*environment)->runtime().version(), testing::kPinnedRuntimeVersion);
    // Later loads read their own copies, not the library loaded first.
    EXPECT_THAT(Runtime::load(kFake, sha256_of_file(kFake)), FailsWith(HasSubstr("does not serve API version")));
    // The loader must refuse this file even with a real ONNX Runtime already in the process, as it
    // did without one.
    EXPECT_THAT(Runtime::load(kNotALibrary, sha256_of_file(kNotALibrary)), FailsWith(HasSubstr("invalid ELF header")));
}

}  // namespace
}  // namespace cutout
