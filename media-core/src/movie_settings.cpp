/*
 * Turns an export preset and the composition's size, rate and duration into movie settings, and
 * derives frame counts and sound bit rates from them. The preset's rate is applied before the bit
 * rate, which depends on it. The name tables and the list of available codecs rely on the numeric
 * values of their enumerations.
 */
#include "media-core/movie_settings.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "ffmpeg/encoder_names.hpp"

namespace media_core {

namespace {

// Indexed by codec value, and the indices are cast back to codecs when looking for encoders: order
// and length must match the enumeration.
constexpr std::array<std::string_view, 9> kCodecNames{
    "H.264",         "HEVC",          "HEVC with transparency", "ProRes 422",
    "ProRes 422 HQ", "ProRes 422 LT", "ProRes 422 Proxy",       "ProRes 4444",
    "Dizore JPEG",
};
constexpr std::array<std::string_view, 3> kContainerNames{"MPEG-4", "QuickTime", "M4A"};

// Step 1 of the builder: a preset rate only lowers the composition's rate.
void preset_rate(std::optional<std::uint32_t> preset, std::uint32_t& num, std::uint32_t& den) {
    if (!preset || den == 0) return;
    const std::uint32_t e = *preset;
    // The margin keeps near-equal rates: 30000/1001 stays as it is under a preset of 30.
    if (double(num) / double(den) <= double(e) + 0.01) return;
    // A composition on the 1001 time base stays on it: 60000/1001 with a preset of 30 becomes
    // 30000/1001, not 30/1.
    if (den == 1001) {
        const std::uint64_t n = std::uint64_t(e) * 1000;
        const std::uint64_t g = std::gcd(n, std::uint64_t(1001));
        const double rate = double(n) / 1001.0;
        if (e != 0 && rate >= 0.01 && rate <= 1000.0) {
            num = std::uint32_t(n / g);
            den = std::uint32_t(1001 / g);
        }
    } else if (e >= 1 && e <= 1000) {
        num = e;
        den = 1;
    }
}

// At least 16 and rounded down to even: 1081 gives 1080, 5 gives 16.
std::uint32_t even_side(std::uint32_t side) { return std::max(side, 16u) & ~1u; }

}  // namespace

std::string_view codec_name(VideoCodec codec) {
    const auto i = std::size_t(codec);
    // Values past the table are answered with a text, while a container out of range throws.
    return i < kCodecNames.size() ? kCodecNames[i] : "no video";
}

std::string_view container_name(MovieContainer container) { return kContainerNames.at(std::size_t(container)); }

std::span<const VideoCodec> available_video_codecs() {
    // The encoders are those linked in: looked up once.
    static const std::vector<VideoCodec> codecs = [] {
        std::vector<VideoCodec> found;
        for (std::size_t i = 0; i < kCodecNames.size(); ++i) {
            if (ffmpeg::encoder_present(VideoCodec(i))) found.push_back(VideoCodec(i));
        }
        return found;
    }();
    return codecs;
}

MovieSettings movie_settings_from_preset(const ExportPreset& preset, Rational duration, std::uint32_t rate_num,
                                         std::uint32_t rate_den, std::uint32_t width, std::uint32_t height) {
    MovieSettings s;
    s.rate_num = rate_num;
    s.rate_den = rate_den;
    preset_rate(preset.frame_rate, s.rate_num, s.rate_den);
    const FrameSize size = preset.size.value_or(FrameSize{width, height});
    s.width = even_side(size.width);
    s.height = even_side(size.height);
    if (preset.codec == VideoCodec::None) {
        s.mode = VideoMode::NoVideo;
    } else if (preset.video_kbps) {
        const double rate = s.rate_den == 0 ? 0.0 : double(s.rate_num) / double(s.rate_den);
        // The preset's bit rate is meant for up to 30 frames a second and grows above that: 8000
        // kbps becomes 16000 at 60, but stays 8000 at 24.
        const double kbps = std::round(std::max(rate / 30.0, 1.0) * double(*preset.video_kbps));
        s.mode = VideoMode::AverageBitRate;
        // Clamped before the cast, since converting a double outside the integer's range is
        // undefined; the result is never below 100.
        s.video_kbps = std::max(std::uint32_t(std::clamp(kbps, 0.0, 4294967295.0)), 100u);
    }
    s.codec = preset.codec;
    s.container = preset.container;
    if (const auto* aac = std::get_if<AacSound>(&preset.sound)) {
        s.sound = SoundKind::Aac;
        s.aac_kbps = aac->kbps;
    } else if (const auto* pcm = std::get_if<PcmSound>(&preset.sound)) {
        s.sound = SoundKind::LinearPcm;
        s.pcm_bits = pcm->bits;
    }
    s.duration = duration;
    return s;
}

std::uint64_t movie_frame_count(const MovieSettings& settings) {
    if (settings.mode == VideoMode::NoVideo) return 0;
    const Wide num = Wide(settings.duration.num) * settings.rate_num;
    const Wide den = Wide(settings.duration.den) * settings.rate_den;
    if (num <= 0) return 0;
    // Rounded up, so a partly filled last frame counts: 10 s at 30000/1001 is 299.7 frames and
    // gives 300. The wide type keeps the products from overflowing 64 bits.
    const Wide frames = (num + den - 1) / den;
    return frames > Wide(UINT64_MAX) ? UINT64_MAX : std::uint64_t(frames);
}

std::uint32_t aac_bits_per_second(const MovieSettings& settings) {
    // Clamped in kbps before scaling: 0 gives 32000 and 1000 gives 512000.
    return std::clamp(settings.aac_kbps, 32u, 512u) * 1000;
}

}  // namespace media_core
