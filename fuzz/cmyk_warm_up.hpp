#pragma once
// The CMYK model takes seconds to build under the sanitizers: built once before the first
// input, so that no input pays for it within its time-out. For the targets whose inputs
// reach CMYK pictures; include it in the target's one source file.

#include "color-core/profile.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)color_core::generic_cmyk_profile();
    return 0;
}
