#pragma once
// Colour profiles: ICC profiles read from bytes or built by the ICC library, and the two
// built-in ones (CIE Lab and the generic CMYK printing model).
//
// A `Profile` is shared by reference count and never changes after creation, apart from
// its black-point cache, which its own mutex guards; every profile may be read from any
// thread. The built-in and system profiles are made once per process on first use.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <lcms2.h>

#include "color-core/color_error.hpp"
#include "color-core/color_space.hpp"
#include "platform/expected.hpp"

namespace color_core {

using Xyz = std::array<float, 3>;

// The CIE XYZ of the D50 white, the white of the connection space.
inline constexpr Xyz kD50White{0.9642f, 1.0f, 0.8249f};

// ICC data of this many bytes or more is refused before it is parsed (8 MiB).
inline constexpr std::uint64_t kProfileByteLimit = 8388608;

enum class ProfileKind : std::uint8_t { Icc = 0, Lab = 1, GenericCmyk = 2 };

// The library's profile handle; closed with the last holder.
using LibraryProfile = std::shared_ptr<void>;
LibraryProfile own_library_profile(cmsHPROFILE profile);

class Profile {
public:
    Profile(ProfileKind kind, LibraryProfile icc, std::optional<std::string> name,
            std::shared_ptr<const std::vector<std::uint8_t>> icc_bytes, Xyz white, ColorSpaceKind space);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    ProfileKind kind;
    LibraryProfile icc;  // present for `Icc` only
    std::optional<std::string> name;  // at most 256 characters
    std::uint64_t id;  // unique within the process, from 1 up
    std::shared_ptr<const std::vector<std::uint8_t>> icc_bytes;  // absent for the built-in kinds
    Xyz white;
    ColorSpaceKind space;

    cmsHPROFILE library_profile() const { return icc.get(); }

    // Same colour space, byte-equal names and byte-equal (or both absent) ICC data.
    bool same_content(const Profile& other) const;

    // The black point's Y once it has been computed.
    std::optional<float> cached_black_point() const;
    void cache_black_point(float y) const;

private:
    mutable std::mutex black_point_mutex_;
    mutable std::optional<float> black_point_;
};

using SharedProfile = std::shared_ptr<const Profile>;

// Reads an ICC profile of a grey, RGB or CMYK device. Fails with `ProfileTooLarge` at 8 MiB
// or more, `ProfileUnreadable` with the library's error, or `UnsupportedColorSpace` for
// device-link, abstract and named-colour profiles and other connection or data spaces.
tl::expected<SharedProfile, ColorError> profile_from_icc(std::span<const std::uint8_t> bytes);

// A profile built by the library under the given name; the handle is kept.
SharedProfile wrap_library_profile(LibraryProfile profile, std::string name);

// "Gray Gamma 2.2" for 2.2: a grey profile with a pure power curve, one per gamma in
// hundredths for the life of the process.
SharedProfile gray_gamma_profile(float gamma = 2.2f);
SharedProfile srgb_profile();
SharedProfile lab_d50_profile();
SharedProfile generic_cmyk_profile();
// The system's generic CMYK ICC file when it exists and reads; none otherwise.
SharedProfile system_cmyk_profile();
// The profile that CMYK work uses: the system's, else the built-in model.
SharedProfile default_cmyk_profile();

// An RGB library profile whose values are CIE XYZ relative to D50: the target of every
// conversion through the connection space.
cmsHPROFILE pcs_library_profile();

}  // namespace color_core
