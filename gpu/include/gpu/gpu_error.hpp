#pragma once
// Why the process has no GPU device.

#include <string>

namespace gpu {

struct [[nodiscard]] GpuError {
    enum class Kind { Off, NoAdapter, Blocked, DeviceFailed };

    Kind kind = Kind::Off;
    // The reason behind NoAdapter, Blocked and DeviceFailed; empty for Off.
    std::string detail;

    std::string display() const;
    bool operator==(const GpuError&) const = default;
};

}  // namespace gpu
