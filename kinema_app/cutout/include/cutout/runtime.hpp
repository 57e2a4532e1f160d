#pragma once
// The ONNX Runtime library, loaded at run time, and the environment its sessions live in.
//
// The library is never linked. `Runtime::load` copies the file into anonymous memory while
// it hashes it and loads that copy only when the digest matches, so the bytes that were
// checked are the bytes that run, even if the file changes meanwhile. The copy has no
// folder: the library finds nothing beside it (the CPU library needs nothing there).
//
// A loaded library stays loaded until the process ends: ONNX Runtime keeps state of its
// own past its last object and cannot be unloaded safely. Environments and sessions keep
// a reference to what they need, so they may be dropped in any order. All of it may be
// used from any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <onnxruntime_c_api.h>

#include "cutout/runtime_error.hpp"
#include "cutout/sha256.hpp"
#include "platform/expected.hpp"

namespace cutout {

// Library files larger than this are refused before they are copied.
inline constexpr std::uint64_t kMaxLibraryBytes = std::uint64_t{1} << 30;

class Runtime {
public:
    // Loads the library at `path` when its SHA-256 is `expected` and it serves the API
    // version of the header this program was built with (ORT_API_VERSION).
    [[nodiscard]] static tl::expected<std::shared_ptr<const Runtime>, RuntimeError> load(
        const std::filesystem::path& path, const Sha256& expected);
    // Loads a library that the user named, as it is: there is no digest to compare.
    [[nodiscard]] static tl::expected<std::shared_ptr<const Runtime>, RuntimeError> load_named(
        const std::filesystem::path& path);

    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const OrtApi& api() const { return *api_; }
    // The library's own version, as "1.22.0".
    const std::string& version() const { return version_; }

private:
    // Opens `load_path` (the file, or the copy of it) and takes the API; errors name `shown`.
    static tl::expected<std::shared_ptr<const Runtime>, RuntimeError> open(const std::filesystem::path& shown,
                                                                           const std::string& load_path);
    Runtime(const OrtApi* api, std::string version) : api_(api), version_(std::move(version)) {}
    const OrtApi* api_;
    std::string version_;
};

// One ONNX Runtime environment: its log goes to the target "kinema_app::cutout" at
// warning level and above, and its telemetry events are off.
class Environment {
public:
    [[nodiscard]] static tl::expected<std::shared_ptr<const Environment>, RuntimeError> create(
        std::shared_ptr<const Runtime> runtime, const std::string& name);

    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    const Runtime& runtime() const { return *runtime_; }
    OrtEnv* handle() const { return env_; }

private:
    Environment(std::shared_ptr<const Runtime> runtime, OrtEnv* env) : runtime_(std::move(runtime)), env_(env) {}
    std::shared_ptr<const Runtime> runtime_;
    OrtEnv* env_;
};

}  // namespace cutout
