/*
 * Probes a movie or sound file and describes it as an asset that refers to the file by path. The
 * probe's streams decide the kind, and a file with neither video nor audio fails.
 */
#include "import/media_import.hpp"

#include <cmath>

#include "import/file_names.hpp"

namespace importing {

namespace {

ImportResult media_asset(const std::filesystem::path& path, const media_core::MediaProbe& probe) {
    model::Asset asset;
    asset.name = import_name(path);
    asset.path = path_text(path);
    // Video is tested first, so a movie with sound counts as Video, sized by its first video
    // stream.
    if (!probe.video.empty()) {
        asset.kind = model::AssetKind::Video;
        asset.width = probe.video.front().width;
        asset.height = probe.video.front().height;
    } else if (!probe.audio.empty()) {
        asset.kind = model::AssetKind::Audio;
    } else {
        return import_failure("no picture or sound");
    }
    // Divided as floats, so a zero time scale gives no duration rather than a fault.
    const double seconds = double(probe.duration.num) / double(probe.duration.den);
    // 90000 over 30000 gives 3 seconds, while 5 over 0 is infinite and 0 over 0 is NaN, and both
    // leave the duration unset.
    if (seconds > 0 && std::isfinite(seconds)) asset.duration = seconds;
    return asset;
}

}  // namespace

ImportResult import_media(const std::filesystem::path& path, const MediaProbeSetup& setup) {
    media_core::MediaLimits limits;
    limits.probe_timeout = setup.wait;
    const auto probe = media_core::probe_file(path, limits, setup.probe);
    if (!probe) return import_failure(probe.error().display());
    return media_asset(path, *probe);
}

}  // namespace importing
