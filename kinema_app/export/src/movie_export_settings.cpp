/*
 * Prepares and checks the settings of a movie export. export_frame_rate brings the rate into a
 * usable form, movie_settings_for_export combines a preset with the export's own rate and size,
 * and check_movie_request refuses combinations that cannot be encoded. The builder does no
 * checking of the size, so its result should go through the check before encoding starts.
 */
#include "export/movie_export_settings.hpp"

#include <numeric>

#include <fmt/format.h>

namespace exports {

namespace {

using media_core::MovieContainer;
using media_core::VideoCodec;

constexpr model::Rate kFallbackRate{30, 1};
constexpr std::uint32_t kSmallestSide = 16;
constexpr std::uint32_t kLargestSide = 8192;

// Both limits are allowed: 16 and 8192 pass, while 15, 17 and 8194 fail.
bool encodable_side(std::uint32_t side) { return side >= kSmallestSide && side <= kLargestSide && side % 2 == 0; }

// A range test on the enumeration, so the ProRes codecs must stay next to each other with these
// two at the ends.
bool is_prores(VideoCodec codec) { return codec >= VideoCodec::ProRes422 && codec <= VideoCodec::ProRes4444; }

tl::unexpected<media_core::MediaError> refuse(std::string text) {
    return tl::unexpected(media_core::invalid(std::move(text)));
}

}  // namespace

// Always gives a rate with nonzero parts in lowest terms: 60000/2002 becomes 30000/1001. A zero
// part, or a rate below 0.01 or above 1000 frames per second, gives 30/1.
model::Rate export_frame_rate(model::Rate rate) {
    if (rate.num == 0 || rate.den == 0) return kFallbackRate;
    const std::uint32_t g = std::gcd(rate.num, rate.den);
    const model::Rate reduced{rate.num / g, rate.den / g};
    const double fps = double(reduced.num) / double(reduced.den);
    return fps < 0.01 || fps > 1000 ? kFallbackRate : reduced;
}

media_core::MovieSettings movie_settings_for_export(const media_core::ExportPreset& preset, model::Rate rate,
                                                    media_core::Rational duration, std::uint32_t width,
                                                    std::uint32_t height) {
    // The preset's own size and rate are cleared on a copy, so that the values passed in decide
    // and the shared preset stays as it is.
    media_core::ExportPreset own = preset;
    own.size.reset();
    own.frame_rate.reset();
    media_core::MovieSettings s =
        media_core::movie_settings_from_preset(own, duration, rate.num, rate.den, width, height);
    if (s.mode != media_core::VideoMode::NoVideo) {
        // The builder raises small sides to 16; the export's size is checked, not changed.
        s.width = width;
        s.height = height;
    }
    return s;
}

tl::expected<void, media_core::MediaError> check_movie_request(const media_core::MovieSettings& s, bool with_frames,
                                                               bool with_sound) {
    const bool video = s.mode != media_core::VideoMode::NoVideo;
    const bool sound = s.sound != media_core::SoundKind::None;
    // Looks at the numerator alone, which rules out zero as well as negative lengths.
    if (s.duration.num < 1) return refuse("the export has no length");
    if (video) {
        if (!encodable_side(s.width) || !encodable_side(s.height)) {
            return refuse(fmt::format("{} x {} cannot be encoded (even sizes from 16 to 8192)", s.width, s.height));
        }
        if (s.container == MovieContainer::M4a) return refuse("an M4A file holds sound only");
        if (s.container == MovieContainer::Mpeg4 && is_prores(s.codec)) return refuse("ProRes goes in a MOV file");
        // Written as negated conditions so that NaN is refused too, since every comparison with it
        // is false.
        if (!(s.quality >= 0 && s.quality <= 1) || !(s.keyframe_interval > 0)) {
            return refuse("quality or keyframe interval out of range");
        }
    }
    if (sound) {
        if (s.channels < 1 || s.channels > 8 || s.sample_rate < 8000 || s.sample_rate > 192000) {
            return refuse("the sound format cannot be encoded");
        }
        if (s.sound == media_core::SoundKind::LinearPcm && s.container != MovieContainer::QuickTime) {
            return refuse("uncompressed sound goes in a MOV file");
        }
    }
    // Frames need video settings to go to, while sound has to match in both directions.
    if (!video && with_frames) return refuse("the settings and the sources disagree about the picture");
    if (sound != with_sound) return refuse("the settings and the sources disagree about the sound");
    if (!video && !sound) return refuse("the export has neither picture nor sound");
    return {};
}

}  // namespace exports
