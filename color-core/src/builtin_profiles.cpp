/*
 * Supplies the stock colour profiles, and the library profile that stands for XYZ in transforms.
 * Most are built on first use and kept in a function-local static, whose initialisation C++ runs
 * once even when threads race. The gray profiles share a map under a mutex instead, as there is
 * one for each gamma. The default CMYK profile is the one read from the system's file, with the
 * modelled one as fallback.
 */
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "color-core/cmyk_model.hpp"
#include "color-core/profile.hpp"
#include "library_errors.hpp"

namespace color_core {

namespace {

constexpr const char* kSystemCmykPath = "/System/Library/ColorSync/Profiles/Generic CMYK Profile.icc";

// Every failure ends in a null profile, which system_cmyk_profile keeps, so the file is not tried
// again in the same run.
SharedProfile read_system_cmyk() {
    std::ifstream file(kSystemCmykPath, std::ios::binary | std::ios::ate);
    if (!file) return nullptr;
    const std::streamoff size = file.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast to unsigned. A file of
    // exactly the limit is refused too.
    if (size < 0 || static_cast<std::uint64_t>(size) >= kProfileByteLimit) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return nullptr;
    auto profile = profile_from_icc(bytes);
    return profile ? *profile : nullptr;
}

// The tone curve of one number; freed when the profile that copies it has been made.
using Curve = std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)>;

}  // namespace

SharedProfile gray_gamma_profile(float gamma) {
    static std::mutex mutex;
    static std::map<long, SharedProfile> by_hundredths;
    // Gammas are keyed and built by whole hundredths: 2.204 rounds to 220 and shares the 2.2
    // profile, whichever was asked for first.
    const long hundredths = std::lround(gamma * 100);
    std::lock_guard lock(mutex);
    if (auto found = by_hundredths.find(hundredths); found != by_hundredths.end()) return found->second;
    const double value = static_cast<double>(hundredths) / 100;
    const Curve curve(cmsBuildGamma(nullptr, value), cmsFreeToneCurve);
    auto built = wrap_library_profile(own_library_profile(cmsCreateGrayProfile(cmsD50_xyY(), curve.get())),
                                      fmt::format("Gray Gamma {}", value));
    by_hundredths.emplace(hundredths, built);
    return built;
}

SharedProfile srgb_profile() {
    static const SharedProfile profile = wrap_library_profile(own_library_profile(cmsCreate_sRGBProfile()), "sRGB");
    return profile;
}

SharedProfile lab_d50_profile() {
    static const SharedProfile profile =
        std::make_shared<const Profile>(ProfileKind::Lab, nullptr, "Lab D50", nullptr, kD50White, ColorSpaceKind::Lab);
    return profile;
}

SharedProfile generic_cmyk_profile() {
    static const SharedProfile profile = [] {
        // The first call for the model also solves its whole inverse table, which takes far longer
        // than reading the white.
        const Xyz white = cmyk_model().paper_white;
        return std::make_shared<const Profile>(ProfileKind::GenericCmyk, nullptr, "Generic CMYK", nullptr, white,
                                               ColorSpaceKind::Cmyk);
    }();
    return profile;
}

SharedProfile system_cmyk_profile() {
    static const SharedProfile profile = read_system_cmyk();
    return profile;
}

SharedProfile default_cmyk_profile() {
    SharedProfile system = system_cmyk_profile();
    return system ? system : generic_cmyk_profile();
}

// Unit colorants and straight curves make the RGB channels carry X, Y and Z unchanged. The static
// keeps ownership, so callers must not close the handle.
cmsHPROFILE pcs_library_profile() {
    static const LibraryProfile profile = [] {
        LibraryProfile p = own_library_profile(cmsCreate_sRGBProfile());
        cmsHPROFILE h = p.get();
        const cmsCIEXYZ red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
        cmsWriteTag(h, cmsSigRedColorantTag, &red);
        cmsWriteTag(h, cmsSigGreenColorantTag, &green);
        cmsWriteTag(h, cmsSigBlueColorantTag, &blue);
        const Curve identity(cmsBuildGamma(nullptr, 1.0), cmsFreeToneCurve);
        cmsWriteTag(h, cmsSigRedTRCTag, identity.get());
        cmsWriteTag(h, cmsSigGreenTRCTag, identity.get());
        cmsWriteTag(h, cmsSigBlueTRCTag, identity.get());
        return p;
    }();
    return profile.get();
}

}  // namespace color_core
