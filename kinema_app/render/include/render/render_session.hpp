#pragma once
// Finished frames of one composition at chosen times, synchronously and always drawn on
// the CPU: what export, the PNG snapshot and the self-test use. A session is opened once
// for a composition at a fixed output size; its context (fonts, expression helper, media
// caches) and its CPU render cache persist across its frames; the cache keeps what frames
// are made of, not the frames themselves. One thread at a time uses it; it shares only the
// read-only project.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "compositor/cpu_render_context.hpp"
#include "platform/expected.hpp"
#include "render/context.hpp"
#include "render/render_services.hpp"

namespace render {

struct RenderSession {
    RenderContext context;
    compositor::CpuRenderContext compositor;
    std::shared_ptr<const model::Project> project;
    std::uint64_t composition = 0;
    std::uint32_t width = 0, height = 0;
    RenderServices services;
};

// Relative media paths resolve in `folder`, or in the private media folder without one.
// Never fails: a composition the project lacks fails each frame instead.
RenderSession open_render_session(std::shared_ptr<const model::Project> project, std::uint64_t composition,
                                  std::optional<std::filesystem::path> folder, std::uint32_t width,
                                  std::uint32_t height, RenderServices services);

// The composition at t, scaled to fit the session's size (both axes, aspect kept, never
// enlarged) and centred: linear premultiplied RGBA of exactly the session's size. A failure
// is the evaluation's or the drawing's error text; the session stays usable.
tl::expected<compositor::FloatImage, std::string> render_offscreen_frame(RenderSession& session, double t);

}  // namespace render
