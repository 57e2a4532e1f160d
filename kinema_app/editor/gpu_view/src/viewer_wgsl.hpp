#pragma once
// The WGSL text of the viewer, compiled into the program from wgsl/viewer.wgsl.

namespace kinema_app::editor::gpu_view {

extern const char kViewerWgsl[];

}  // namespace kinema_app::editor::gpu_view
