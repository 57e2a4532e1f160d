/*
 * Turns one fill color of a layer's descriptor into the channel values of the document's color
 * model. Values are held in a stored form where CMYK counts missing ink, so 1 is no ink.
 * convert_fill_color changes that form to device units, converts between two profiles, either in
 * one library transform or through XYZ with black point compensation, and returns to the stored
 * form. A conversion that fails gives zeros, not an error.
 */
#include "psd/fill_color.hpp"

#include <algorithm>
#include <cmath>

#include <lcms2.h>

#include "color-core/converter.hpp"
#include "color-core/profile.hpp"
#include "platform/overloaded.hpp"

namespace psd {

using namespace pictures::psd;

namespace {

using color_core::SharedProfile;

struct Source {
    std::vector<float> values;  // channel values
    pictures::ColorSpaceKind model;
};

// Ink amounts of CMYK and gray are turned round, so cyan 0.25 becomes 0.75 and gray ink 0 becomes
// white 1. Lab is packed towards 0 to 1: lightness 50 with a and b at 0 gives 0.5, 0.502, 0.502.
Source channel_values(const DescriptorColor& color) {
    return std::visit(platform::Overloaded{
                          [](const color::Rgb& c) {
                              return Source{{float(c.r), float(c.g), float(c.b)}, pictures::ColorSpaceKind::Rgb};
                          },
                          [](const color::Cmyk& c) {
                              return Source{{float(1 - c.c), float(1 - c.m), float(1 - c.y), float(1 - c.k)},
                                            pictures::ColorSpaceKind::Cmyk};
                          },
                          [](const color::Gray& c) {
                              return Source{{float(1 - c.g)}, pictures::ColorSpaceKind::Gray};
                          },
                          [](const color::Lab& c) {
                              return Source{{float(c.l / 100), float((c.a + 128) / 255), float((c.b + 128) / 255)},
                                            pictures::ColorSpaceKind::Lab};
                          },
                      },
                      color);
}

SharedProfile profile_for(pictures::ColorSpaceKind model) {
    switch (model) {
        case pictures::ColorSpaceKind::Gray: return color_core::gray_gamma_profile(2.2f);
        case pictures::ColorSpaceKind::Cmyk: return color_core::default_cmyk_profile();
        case pictures::ColorSpaceKind::Lab: return color_core::lab_d50_profile();
        default: return color_core::srgb_profile();
    }
}

// Undoes the packing of channel_values: CMYK 0.75 becomes ink 0.25 and Lab lightness 0.5 becomes
// 50. Gray and RGB need no change.
void to_device(std::vector<float>& v, pictures::ColorSpaceKind model) {
    if (model == pictures::ColorSpaceKind::Cmyk) {
        for (float& x : v) x = 1 - x;
    } else if (model == pictures::ColorSpaceKind::Lab) {
        v = {v[0] * 100, v[1] * 255 - 128, v[2] * 255 - 128};
    }
}

// The inverse of to_device, with CMYK and Lab held to 0 to 1. Gray and RGB pass through unclamped.
void from_device(std::vector<float>& v, pictures::ColorSpaceKind model) {
    if (model == pictures::ColorSpaceKind::Cmyk) {
        for (float& x : v) x = std::clamp(1 - x, 0.0f, 1.0f);
    } else if (model == pictures::ColorSpaceKind::Lab) {
        v = {std::clamp(v[0] / 100, 0.0f, 1.0f), std::clamp((v[1] + 128) / 255, 0.0f, 1.0f),
             std::clamp((v[2] + 128) / 255, 0.0f, 1.0f)};
    }
}

// Entries 0 to 2 scale X, Y and Z and entries 3 to 5 are added to them, so scales of 1 with
// offsets of 0 change nothing.
bool is_identity(const color_core::BlackPointCompensation& bpc) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(bpc[std::size_t(i)] - 1) > 1e-6f || std::abs(bpc[std::size_t(i) + 3]) > 1e-7f) return false;
    }
    return true;
}

cmsUInt32Number float_format(pictures::ColorSpaceKind model) {
    switch (model) {
        case pictures::ColorSpaceKind::Gray: return TYPE_GRAY_FLT;
        case pictures::ColorSpaceKind::Cmyk: return TYPE_CMYK_FLT;
        default: return TYPE_RGB_FLT;
    }
}

// One transform between two ICC profiles; the library takes float CMYK as percentages.
bool convert_direct(const color_core::Profile& from, const color_core::Profile& to, std::vector<float> device,
                    std::vector<float>& out) {
    cmsHTRANSFORM t = cmsCreateTransform(from.library_profile(), float_format(from.space), to.library_profile(),
                                         float_format(to.space), INTENT_PERCEPTUAL, 0);
    if (t == nullptr) return false;
    if (from.space == pictures::ColorSpaceKind::Cmyk) {
        // device is a copy, so scaling ink 0.25 to 25 does not reach the caller.
        for (float& x : device) x *= 100;
    }
    cmsDoTransform(t, device.data(), out.data(), 1);
    cmsDeleteTransform(t);
    if (to.space == pictures::ColorSpaceKind::Cmyk) {
        for (float& x : out) x /= 100;
    }
    return true;
}

// Goes from device values to XYZ, applies a scale and an offset on each axis, and goes from there
// to the target's device values.
bool convert_through_pcs(const color_core::Profile& from, const color_core::Profile& to,
                         const color_core::BlackPointCompensation& bpc, const std::vector<float>& device,
                         std::vector<float>& out) {
    const auto source = color_core::make_converter(from, true, false);
    const auto target = color_core::make_converter(to, false, true);
    if (!source || !target) return false;
    std::array<float, 3> xyz{};
    if (!color_core::converter_to_pcs(*source, device, xyz)) return false;
    for (std::size_t i = 0; i < 3; ++i) xyz[i] = bpc[i] * xyz[i] + bpc[i + 3];
    return bool(color_core::converter_from_pcs(*target, xyz, out));
}

}  // namespace

std::vector<float> convert_fill_color(const DescriptorColor& color, pictures::ColorSpaceKind model) {
    Source src = channel_values(color);
    // The same model needs no profile, and the values go back unclamped.
    if (src.model == model) return src.values;
    std::vector<float> out(color_channels(model), 0.0f);
    const SharedProfile from = profile_for(src.model);
    const SharedProfile to = profile_for(model);
    // Taken from the source values because a profile may give white a trace of ink.
    const bool white = (src.model == pictures::ColorSpaceKind::Gray || src.model == pictures::ColorSpaceKind::Rgb) &&
                       std::all_of(src.values.begin(), src.values.end(), [](float v) { return v >= 0.999999f; });
    std::vector<float> device = src.values;
    to_device(device, src.model);
    bool converted = false;
    if (from && to) {
        const auto bpc = color_core::black_point_compensation(*from, *to);
        const bool both_icc = from->kind == color_core::ProfileKind::Icc && to->kind == color_core::ProfileKind::Icc;
        // Two ICC profiles need a single transform when compensation is absent or changes nothing.
        // If a profile is of another kind and there is no compensation, neither branch runs and
        // the result is zeros.
        if (both_icc && (!bpc || is_identity(*bpc))) {
            converted = convert_direct(*from, *to, device, out);
        } else if (bpc) {
            converted = convert_through_pcs(*from, *to, *bpc, device, out);
        }
    }
    if (!converted) {
        std::fill(out.begin(), out.end(), 0.0f);
        return out;
    }
    // Has to come before from_device: no ink is 0 here and becomes 1 in the stored form, so RGB
    // white ends as 1, 1, 1, 1.
    if (model == pictures::ColorSpaceKind::Cmyk && white) std::fill(out.begin(), out.end(), 0.0f);
    from_device(out, model);
    for (float& v : out) {
        // Catches what from_device leaves alone, such as a NaN in an RGB channel.
        if (!std::isfinite(v)) v = 0;
    }
    return out;
}

}  // namespace psd
