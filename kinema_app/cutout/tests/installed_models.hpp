#pragma once
// A models folder of one test: a catalogue with the "people" and "subject" models, each
// needing the picture runtime, whose one file is the pinned ONNX Runtime library (linked in
// place), and model files written from bytes that the test chooses.

#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "captured_log.hpp"
#include "catalogue_text.hpp"
#include "cutout/cutout_model.hpp"
#include "pinned_runtime.hpp"
#include "platform/hex.hpp"
#include "platform/temporary_folder.hpp"
#include "shell/ml/catalogue.hpp"

namespace cutout::testing {

inline const std::filesystem::path kPinnedLibrary = KINEMA_ORT_LIBRARY;

// Tests on the pinned runtime: skipped, saying why, when the set-up script has not unpacked
// it; the captured log starts empty.
class PinnedRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kPinnedLibrary)) {
            GTEST_SKIP() << kPinnedLibrary << " is missing: run scripts/install-deps.sh";
        }
        (void)platform::testing::CapturedLog::instance().take();
    }
};

inline std::string sha256_hex(const std::vector<std::uint8_t>& bytes) {
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), bytes.data(), bytes.size());
    std::string text;
    platform::append_hex(text, digest);
    return text;
}

class InstalledModels {
public:
    // A folder of its own for each test: the process keeps each model file it opened.
    InstalledModels()
        : folder_(platform::temporary_folder() /
                  ("cutout-models-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~InstalledModels() { std::filesystem::remove_all(folder_); }
    InstalledModels(const InstalledModels&) = delete;
    InstalledModels& operator=(const InstalledModels&) = delete;

    // The model `id` ("people" is modnet, "subject" birefnet) of `version`, with `bytes`
    // as its file and `sha256` as the catalogue's digest (by default the bytes' own);
    // `needs_runtime` false leaves out its `needs`.
    void add_model(const std::string& id, const std::vector<std::uint8_t>& bytes, const std::string& version = "1",
                   bool needs_runtime = true, std::string sha256 = {}) {
        const std::string name = id == "people" ? "modnet" : "birefnet";
        if (sha256.empty()) sha256 = sha256_hex(bytes);
        models_ += shell::ml::testing::model_toml({
            .id = id,
            .name = name,
            .version = version,
            .kind = id == "people" ? "people" : "subject",
            .extra = needs_runtime ? "needs = \"picture-runtime\"" : "",
            .files = shell::ml::testing::file_toml("model.onnx", std::to_string(bytes.size()), sha256),
        });
        const auto dir = folder_ / name / version;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "model.onnx", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Puts the pinned library in place as the picture runtime's file.
    void add_runtime() {
        const auto dir = folder_ / "onnxruntime" / "1.22.0";
        std::filesystem::create_directories(dir);
        std::filesystem::create_symlink(kPinnedLibrary, dir / "libonnxruntime.so.1");
        models_ += shell::ml::testing::model_toml({
            .id = "picture-runtime",
            .name = "onnxruntime",
            .version = "1.22.0",
            .kind = "runtime",
            .files = shell::ml::testing::file_toml("libonnxruntime.so.1",
                                                   std::to_string(std::filesystem::file_size(kPinnedLibrary)),
                                                   kPinnedRuntimeSha256, "platform = \"linux-x86_64\""),
        });
    }

    // A picture runtime with a file for another computer only.
    void add_foreign_runtime() {
        models_ += shell::ml::testing::model_toml({
            .id = "picture-runtime",
            .name = "onnxruntime",
            .version = "1.22.0",
            .kind = "runtime",
            .files = shell::ml::testing::file_toml("libonnxruntime.dylib", "10", shell::ml::testing::kDigest,
                                                   "platform = \"macos-x86_64\""),
        });
    }

    // The sources over the catalogue made of what was added; call after the last addition.
    ModelSources sources(std::optional<std::filesystem::path> named_runtime = std::nullopt) {
        auto read = shell::ml::read_model_catalogue(shell::ml::testing::catalogue_toml(models_));
        if (!read) ADD_FAILURE() << read.error().display();
        catalogue_ = read ? std::move(read->model) : std::vector<shell::ml::Model>{};
        return {&catalogue_, folder_, std::move(named_runtime)};
    }
    const std::vector<shell::ml::Model>& catalogue() const { return catalogue_; }

private:
    std::filesystem::path folder_;
    std::string models_;
    std::vector<shell::ml::Model> catalogue_;
};

}  // namespace cutout::testing
