#pragma once
// The compositor's final frame of a composition, drawn on the CPU, for the tests that show
// the viewer with a picture in it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>

#include "model/project.hpp"
#include "render/preview_renderer.hpp"

namespace editor::views::testing {

// Frame `frame` of `comp`, drawn at 1 / `quality` of its size; empty after two minutes.
inline render::RenderResult demo_frame(const std::shared_ptr<const model::Project>& project, std::uint64_t comp,
                                       std::uint64_t frame, std::uint32_t quality) {
    using namespace std::chrono_literals;
    render::RenderRequest request;
    request.project = project;
    request.composition = comp;
    request.frame = frame;
    request.quality = quality;
    request.force_cpu = true;
    render::PreviewRenderer renderer({});
    renderer.replace_pending({request});
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline) {
        for (render::RenderResult& r : renderer.receive())
            if (!r.preliminary) return std::move(r);
        std::this_thread::sleep_for(10ms);
    }
    return {};
}

}  // namespace editor::views::testing
