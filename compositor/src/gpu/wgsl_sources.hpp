#pragma once
// The WGSL texts of the compositor, compiled into the program from src/gpu/wgsl/.

namespace compositor {

extern const char kKernelsWgsl[];
extern const char kBoxBlurWgsl[];

}  // namespace compositor
