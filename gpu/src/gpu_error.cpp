/*
 * Turns a GpuError into one line of text, where detail carries the cause for the kinds other than
 * Off, which needs none.
 */
#include "gpu/gpu_error.hpp"

namespace gpu {

std::string GpuError::display() const {
    switch (kind) {
        case Kind::Off: return "the GPU is turned off (CANVAS_GPU=off)";
        case Kind::NoAdapter: return "no graphics adapter: " + detail;
        case Kind::Blocked: return "graphics adapter blocked: " + detail;
        case Kind::DeviceFailed: return "graphics device failed: " + detail;
    }
    return detail;
}

}  // namespace gpu
