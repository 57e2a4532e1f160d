#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "json_access.hpp"
#include "lottie/assets.hpp"
#include "lottie/conversions.hpp"
#include "lottie/data_url.hpp"
#include "model/limits.hpp"
#include "platform/saturate.hpp"
#include "platform/utf8.hpp"

namespace lottie {

namespace {

// "w" or "h" held to 0..16384 and truncated; 0 when not a finite number.
std::uint32_t picture_side(const Value& entry, std::string_view key) {
    const double v = json_finite_number(entry, key).value_or(0);
    return platform::saturate_u32(std::clamp(v, 0.0, static_cast<double>(model::kMaxCompSide)));
}

// The file "u" + "p" names inside `folder`; nothing, with a warning, when it cannot be used.
std::optional<std::string> picture_path(std::string_view u, std::string_view p, std::string_view folder,
                                        LottieReadContext& context) {
    // Cutting a longer path could make its ".." segments name another file.
    if (platform::utf8_count(u) + platform::utf8_count(p) > kMaxAssetPathChars) {
        add_import_warning(context, kWarnPicturePathTooLong);
        return std::nullopt;
    }
    std::string written;
    written.reserve(u.size() + p.size());
    written.append(u).append(p);
    auto path = resolve_asset_path(folder, written);
    if (!path) {
        add_import_warning(context, path.error());
        return std::nullopt;
    }
    if (path->size() > model::kMaxPathBytes) {
        // A project could not be saved with it, and no file has such a path.
        add_import_warning(context, kWarnPicturePathTooLong);
        return std::nullopt;
    }
    return std::move(*path);
}

// The picture of an entry holding "p": its data when embedded, else its file inside
// `folder`. What cannot be used is left out with a warning.
model::Asset read_picture(const Value& entry, std::string_view folder, LottieReadContext& context) {
    model::Asset asset;
    asset.kind = model::AssetKind::Image;
    const std::string_view p = text_of(find(entry, "p"));
    if (is_integer(find(entry, "e"), 1) || p.starts_with("data:")) {
        if (std::optional<DataUrlPayload> payload = decode_data_url(p)) {
            asset.embedded = model::Embedded{std::move(payload->mime),
                                             std::make_shared<const model::Bytes>(std::move(payload->bytes))};
        } else {
            add_import_warning(context, kWarnBadEmbeddedPicture);
        }
    } else {
        asset.path = picture_path(text_of(find(entry, "u")), p, folder, context);
    }
    asset.width = picture_side(entry, "w");
    asset.height = picture_side(entry, "h");
    return asset;
}

}  // namespace

tl::expected<LottieAssets, model::DocumentError> read_lottie_assets(const Value& root, std::string_view folder,
                                                                    LottieReadContext& context) {
    LottieAssets assets;
    const Value* list = find(root, "assets");
    if (!list || !list->is_array()) return assets;
    std::uint64_t next_composition = 2;
    for (const Value& entry : list->items().first(std::min(list->size(), kMaxLottieAssets))) {
        const Value* id = find(entry, "id");
        if (!id || !id->is_string()) continue;
        const Value* layers = find(entry, "layers");
        if (layers && layers->is_array()) {
            if (assets.index.precomps.size() >= kMaxLottiePrecomps)
                return tl::unexpected(
                    model::DocumentError{model::DocumentError::TooLarge{"the Lottie file has too many precomps"}});
            assets.index.precomps.insert_or_assign(std::string(id->str()),
                                                   LottieAssetIndex::Precomp{next_composition++, layers});
        } else if (find(entry, "p")) {
            model::Asset asset = read_picture(entry, folder, context);
            asset.id = assets.pictures.size() + 1;
            asset.name = std::string(platform::utf8_prefix(id->str(), kMaxAssetNameChars));
            assets.index.pictures.insert_or_assign(std::string(id->str()), asset.id);
            assets.pictures.push_back(std::move(asset));
        }
    }
    return assets;
}

}  // namespace lottie
