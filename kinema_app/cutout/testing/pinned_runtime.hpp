#pragma once
// The ONNX Runtime library that scripts/install-deps.sh unpacks for the tests: its SHA-256,
// its version, and one environment over it for the whole test process.

#include <filesystem>
#include <memory>
#include <string_view>

#include "cutout/runtime.hpp"
#include "cutout/sha256.hpp"

namespace cutout::testing {

inline constexpr std::string_view kPinnedRuntimeSha256 =
    "08cf3bf4218f0e816c2a534e960d85221274cb319569bdf1136b29da7065b015";
inline constexpr std::string_view kPinnedRuntimeVersion = "1.22.0";

// The library at `path` (the pinned one) loaded and its environment made, on the first call
// only; later calls answer the same, whatever their path.
inline const tl::expected<std::shared_ptr<const Environment>, RuntimeError>& pinned_environment(
    const std::filesystem::path& path) {
    static const auto environment = [&]() -> tl::expected<std::shared_ptr<const Environment>, RuntimeError> {
        auto runtime = Runtime::load(path, *sha256_from_hex(kPinnedRuntimeSha256));
        if (!runtime) return tl::unexpected(runtime.error());
        return Environment::create(*runtime, "kinema-tests");
    }();
    return environment;
}

}  // namespace cutout::testing
