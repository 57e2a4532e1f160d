#pragma once
// The user's preferences: the shell's part and the editor's six keys, in the order of the
// file's keys and of its positional form.

#include <cstdint>

#include "animation/key.hpp"
#include "shell/preference_store.hpp"

namespace startup {

struct Preferences : shell::ShellPrefs {
    // Index of the composition size preset of new projects; users take min(comp_preset, 5).
    std::uint64_t comp_preset = 0;
    // Duration of new compositions, in seconds.
    double comp_seconds = 10.0;
    // Interpolation of the keys the editor adds: 0 linear, 2 hold, any other bezier.
    std::uint8_t default_ease = 1;
    // Memory for prepared preview frames, in MiB.
    std::uint32_t preview_mb = 2048;
    // Whether previews may be drawn on the GPU.
    bool gpu = true;
    // Whether saving keeps a copy of the previous file.
    bool backup_on_save = false;

    // Field by field; comp_seconds compares as doubles do, so a NaN is never equal.
    bool operator==(const Preferences&) const = default;
};

// The interpolation of the keys the editor adds: 0 linear ("Even"), 2 hold ("Jump"), and
// bezier ("Smooth") for every other value.
constexpr animation::Interp added_key_interp(const Preferences& prefs) {
    switch (prefs.default_ease) {
        case 0: return animation::Interp::Linear;
        case 2: return animation::Interp::Hold;
        default: return animation::Interp::Bezier;
    }
}

}  // namespace startup
