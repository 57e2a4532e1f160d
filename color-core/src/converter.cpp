/*
 * Converts float pixels between a profile's own colour space and XYZ, and works out black point
 * compensation between two profiles. make_converter comes first and prepares library transforms
 * for the directions asked for. ICC profiles run through those, while Lab and generic CMYK are
 * computed directly and need none. Failures come back as ColorError values. profile_black_point
 * uses the same converters to measure a profile's black and keeps the answer with the profile.
 */
#include "color-core/converter.hpp"

#include <algorithm>
#include <cmath>

#include "color-core/cmyk_model.hpp"
#include "color-core/lab.hpp"
#include "library_errors.hpp"

namespace color_core {

namespace {

// The library reads and writes float CMYK as percentages.
constexpr float kInkPercent = 100.0f;

// Lab would fall into the RGB default, so make_converter turns it away before asking.
cmsUInt32Number library_format(ColorSpaceKind space) {
    switch (space) {
        case ColorSpaceKind::Gray: return TYPE_GRAY_FLT;
        case ColorSpaceKind::Cmyk: return TYPE_CMYK_FLT;
        default: return TYPE_RGB_FLT;
    }
}

tl::expected<LibraryTransform, ColorError> transform(cmsHPROFILE from, cmsUInt32Number from_format, cmsHPROFILE to,
                                                     cmsUInt32Number to_format) {
    // Clearing first keeps a message from an earlier call from being reported as this one's.
    library::clear_error();
    cmsHTRANSFORM t = cmsCreateTransform(from, from_format, to, to_format, INTENT_PERCEPTUAL, 0);
    if (t == nullptr) {
        return tl::unexpected(
            ColorError{ColorError::ProfileUnreadable{library::take_error("the colour transform could not be made")}});
    }
    return LibraryTransform(t, [](void* p) { cmsDeleteTransform(p); });
}

tl::unexpected<ColorError> mismatch() { return tl::unexpected(ColorError{ColorError::PixelFormatMismatch{}}); }

// The pixel count both slices hold exactly; uneven slices are the library's refusal of the
// run, as it reports the errors of making a transform.
tl::expected<std::size_t, ColorError> same_pixels(std::size_t a, std::size_t a_channels, std::size_t b,
                                                  std::size_t b_channels) {
    // Eight CMYK floats and six XYZ floats are two pixels each and pass; seven CMYK floats are
    // refused, even though the division would round to one pixel.
    if (a % a_channels != 0 || b % b_channels != 0 || a / a_channels != b / b_channels) {
        return tl::unexpected(ColorError{ColorError::ProfileUnreadable{
            LibraryError(cmsERROR_RANGE, "the source and destination hold different numbers of pixels")}});
    }
    return a / a_channels;
}

// Runs the transform over whole slices in runs of pixels, scaling CMYK between our 0..1
// and the library's percentages on the way.
void run(const LibraryTransform& t, const float* in, std::size_t in_channels, bool scale_in, float* out,
         std::size_t out_channels, bool scale_out, std::size_t pixels) {
    constexpr std::size_t kRun = 1024;
    // Holds one run at up to four channels a pixel. Scaled input needs this buffer because the
    // source is const; output is scaled in place.
    std::array<float, kRun * 4> scaled;
    for (std::size_t done = 0; done < pixels; done += kRun) {
        // 2500 pixels go as runs of 1024, 1024 and 452.
        const std::size_t n = std::min(kRun, pixels - done);
        const float* source = in + done * in_channels;
        if (scale_in) {
            for (std::size_t i = 0; i < n * in_channels; ++i) scaled[i] = source[i] * kInkPercent;
            source = scaled.data();
        }
        float* target = out + done * out_channels;
        cmsDoTransform(t.get(), source, target, static_cast<cmsUInt32Number>(n));
        if (scale_out) {
            for (std::size_t i = 0; i < n * out_channels; ++i) target[i] /= kInkPercent;
        }
    }
}

}  // namespace

tl::expected<Converter, ColorError> make_converter(const Profile& profile, bool want_to_pcs, bool want_from_pcs) {
    Converter c{profile.kind, nullptr, nullptr, profile.space};
    // Other kinds need no transforms, so both flags are ignored for them.
    if (profile.kind != ProfileKind::Icc) return c;
    if (profile.space == ColorSpaceKind::Lab) return mismatch();
    const cmsUInt32Number format = library_format(profile.space);
    if (want_to_pcs) {
        // The XYZ side is passed as RGB because the profile from pcs_library_profile uses its
        // three channels for X, Y and Z.
        auto t = transform(profile.library_profile(), format, pcs_library_profile(), TYPE_RGB_FLT);
        if (!t) return tl::unexpected(t.error());
        c.to_pcs = std::move(*t);
    }
    if (want_from_pcs) {
        auto t = transform(pcs_library_profile(), TYPE_RGB_FLT, profile.library_profile(), format);
        if (!t) return tl::unexpected(t.error());
        c.from_pcs = std::move(*t);
    }
    return c;
}

// The ICC path insists on equal pixel counts. The other two convert as many whole pixels as both
// spans hold and leave the rest untouched.
tl::expected<void, ColorError> converter_to_pcs(const Converter& c, std::span<const float> device,
                                                std::span<float> xyz) {
    switch (c.kind) {
        case ProfileKind::Icc: {
            // Empty when make_converter was not asked for this direction.
            if (!c.to_pcs) return mismatch();
            const std::size_t channels = color_channels(c.space);
            auto pixels = same_pixels(device.size(), channels, xyz.size(), 3);
            if (!pixels) return tl::unexpected(pixels.error());
            run(c.to_pcs, device.data(), channels, c.space == ColorSpaceKind::Cmyk, xyz.data(), 3, false, *pixels);
            return {};
        }
        case ProfileKind::Lab: {
            const std::size_t pixels = std::min(device.size() / 3, xyz.size() / 3);
            for (std::size_t i = 0; i < pixels; ++i) {
                const Xyz v = lab_to_xyz({device[3 * i], device[3 * i + 1], device[3 * i + 2]});
                std::copy(v.begin(), v.end(), xyz.begin() + std::ptrdiff_t(3 * i));
            }
            return {};
        }
        case ProfileKind::GenericCmyk: {
            const std::size_t pixels = std::min(device.size() / 4, xyz.size() / 3);
            for (std::size_t i = 0; i < pixels; ++i) {
                const Xyz v = cmyk_to_xyz({device[4 * i], device[4 * i + 1], device[4 * i + 2], device[4 * i + 3]});
                std::copy(v.begin(), v.end(), xyz.begin() + std::ptrdiff_t(3 * i));
            }
            return {};
        }
    }
    return mismatch();
}

// The xyz span is writable because the ICC path clamps it in place, so callers lose values outside
// 0..1 there.
tl::expected<void, ColorError> converter_from_pcs(const Converter& c, std::span<float> xyz, std::span<float> device) {
    switch (c.kind) {
        case ProfileKind::Icc: {
            if (!c.from_pcs) return mismatch();
            const std::size_t channels = color_channels(c.space);
            for (float& v : xyz) v = std::clamp(v, 0.0f, 1.0f);
            auto pixels = same_pixels(xyz.size(), 3, device.size(), channels);
            if (!pixels) return tl::unexpected(pixels.error());
            run(c.from_pcs, xyz.data(), 3, false, device.data(), channels, c.space == ColorSpaceKind::Cmyk, *pixels);
            return {};
        }
        case ProfileKind::Lab: {
            const std::size_t pixels = std::min(xyz.size() / 3, device.size() / 3);
            for (std::size_t i = 0; i < pixels; ++i) {
                const Lab v = xyz_to_lab({xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]});
                std::copy(v.begin(), v.end(), device.begin() + std::ptrdiff_t(3 * i));
            }
            return {};
        }
        case ProfileKind::GenericCmyk: {
            const std::size_t pixels = std::min(xyz.size() / 3, device.size() / 4);
            for (std::size_t i = 0; i < pixels; ++i) {
                // The model's inverse table is laid out in Lab, hence the detour.
                const Inks v = lab_to_cmyk(xyz_to_lab({xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]}));
                for (std::size_t k = 0; k < 4; ++k) device[4 * i + k] = std::clamp(v[k], 0.0f, 1.0f);
            }
            return {};
        }
    }
    return mismatch();
}

// Gives the Y of the profile's black. Zero ink is bare paper in CMYK, so XYZ zero is first
// converted to inks and those are measured; for the other spaces device zero is measured directly.
// Lab kinds answer 0 without a converter or the cache.
tl::expected<float, ColorError> profile_black_point(const Profile& profile) {
    if (profile.kind == ProfileKind::Lab) return 0.0f;
    if (auto cached = profile.cached_black_point()) return *cached;
    const bool cmyk = profile.space == ColorSpaceKind::Cmyk;
    auto converter = make_converter(profile, true, cmyk);
    if (!converter) return tl::unexpected(converter.error());
    std::array<float, 4> device{0, 0, 0, 0};
    std::array<float, 3> xyz{0, 0, 0};
    const std::size_t channels = color_channels(profile.space);
    if (cmyk) {
        if (auto done = converter_from_pcs(*converter, xyz, device); !done) return tl::unexpected(done.error());
    }
    // Only the profile's own channels are passed, as the ICC path requires the same pixel count on
    // both sides, here one.
    if (auto done = converter_to_pcs(*converter, std::span(device).first(channels), xyz); !done) {
        return tl::unexpected(done.error());
    }
    // Negative and NaN readings become 0.
    const float y = xyz[1] > 0 ? xyz[1] : 0.0f;
    profile.cache_black_point(y);
    return y;
}

tl::expected<BlackPointCompensation, ColorError> black_point_compensation(const Profile& source,
                                                                          const Profile& destination) {
    auto a = profile_black_point(source);
    if (!a) return tl::unexpected(a.error());
    auto b = profile_black_point(destination);
    if (!b) return tl::unexpected(b.error());
    BlackPointCompensation bpc = kNoCompensation;
    if (std::fabs(*a - *b) < 0.0001f) return bpc;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const float w = kD50White[axis];
        const float d = w * *a - w;
        // A source black equal to white would divide by zero, so that axis keeps its
        // no-compensation values.
        if (std::fabs(d) < 1e-9f) continue;
        bpc[axis] = (w * *b - w) / d;
        bpc[3 + axis] = -w * (w * *b - w * *a) / d;
    }
    return bpc;
}

}  // namespace color_core
