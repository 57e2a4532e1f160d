#pragma once
// One composition at one time saved as a PNG file: drawn offscreen on the CPU at the
// composition's own size, from the caller's shared copy of the project, and written with
// the atomic file writer, so that an existing file is replaced whole or left as it was.
// Touches no editor state, so it may run on any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "model/project.hpp"
#include "platform/expected.hpp"
#include "render/render_services.hpp"

namespace document {

// Draws composition `composition` at `time` seconds and stores it at `output` as PNG.
// Relative media paths resolve in `folder` (the document's, none when never saved). A
// failure is "That composition is gone." (in the UI language in force) when the project no
// longer holds the composition, else the drawing's, the encoder's or the file writer's text,
// and then nothing has been written.
[[nodiscard]] tl::expected<void, std::string> write_snapshot_png(std::shared_ptr<const model::Project> project,
                                                                 std::uint64_t composition, double time,
                                                                 std::optional<std::filesystem::path> folder,
                                                                 const std::filesystem::path& output,
                                                                 render::RenderServices services);

}  // namespace document
