#pragma once
// The assets of a Lottie file: its precomps, indexed for the layer reader, and its
// pictures, made into project assets. Picture files are named relative to the file's
// folder and must stay inside it; embedded pictures are decoded from data URLs.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lottie/read_context.hpp"
#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace lottie {

// The most entries of "assets" looked at.
inline constexpr std::size_t kMaxLottieAssets = 10000;
// The most precomps a file may hold.
inline constexpr std::size_t kMaxLottiePrecomps = 999;
// The most characters of a picture's written path ("u" and "p" together) and of its name.
inline constexpr std::size_t kMaxAssetPathChars = 4096;
inline constexpr std::size_t kMaxAssetNameChars = 1000;

inline constexpr std::string_view kWarnBadEmbeddedPicture = "an embedded picture could not be read";
inline constexpr std::string_view kWarnPictureOutsideFolder = "a picture outside the animation's folder was left out";
inline constexpr std::string_view kWarnPicturePathTooLong = "a picture whose path is too long was left out";
inline constexpr std::string_view kWarnPictureWithoutName = "a picture without a file name was left out";

struct LottieAssets {
    LottieAssetIndex index;
    // In file order, with the ids 1, 2, ... that `index.pictures` refers to.
    std::vector<model::Asset> pictures;
};

// `name` joined to `folder` with "." and ".." segments worked out on the text alone. An
// empty folder gives the name itself, cleaned. Fails with the warning to give when `name`
// is absolute, climbs out of `folder` or holds a NUL byte, or when nothing of it is left
// to name a file.
tl::expected<std::string, std::string_view> resolve_asset_path(std::string_view folder, std::string_view name);

// The first `kMaxLottieAssets` entries of `root`'s "assets": entries with "layers" are
// precomps (composition ids 2, 3, ... in order), other entries with "p" are pictures;
// entries without a text "id" are skipped. Undecodable embedded pictures and paths
// outside `folder` add a warning and give an asset without data or path. Fails only when
// the file holds more than `kMaxLottiePrecomps` precomps. The index points into `root`.
[[nodiscard]] tl::expected<LottieAssets, model::DocumentError> read_lottie_assets(const platform::json::Value& root,
                                                                                  std::string_view folder,
                                                                                  LottieReadContext& context);

}  // namespace lottie
