#pragma once
// The ICC bytes of a profile built with the colour library, for tests that embed one.

#include <cstdint>
#include <vector>

#include <lcms2.h>

namespace pictures::testing {

// Closes `profile`.
inline std::vector<std::uint8_t> icc_bytes(cmsHPROFILE profile) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<std::uint8_t> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

}  // namespace pictures::testing
