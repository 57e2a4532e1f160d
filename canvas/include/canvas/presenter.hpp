#pragma once
// How the canvas turns its frame source into something the window shows, once per render:
// on a device that can keep three frames in flight, a ring of GPU targets whose finished
// frames are read back and shown newest first; on a device that must read back, one
// capped copy at a time; on none, nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "canvas/frame_source.hpp"
#include "gui/platform/platform.hpp"

namespace gpu {
class GpuDevice;
}

namespace canvas::surface {

class Presenter {
public:
    enum class State : std::uint8_t { Unprepared, Shared, ReadBack, Unavailable };

    static Presenter unprepared();
    static Presenter read_back(std::string reason);
    static Presenter unavailable(std::string reason);

    Presenter(Presenter&&) noexcept;
    Presenter& operator=(Presenter&&) noexcept;
    ~Presenter();

    State state() const;
    // Why reading back or unavailable; empty otherwise.
    const std::string& reason() const;

    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    explicit Presenter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A pending resize of the ring: when it was first asked for and how often since.
struct ResizeCandidate {
    std::chrono::steady_clock::time_point start;
    std::uint32_t width = 0, height = 0;
    std::uint32_t count = 0;
};

// The canvas fields that presentation reads and writes.
struct Presentation {
    Presenter presenter = Presenter::unprepared();
    std::optional<Presenter> previous_ring;  // shows its last frame while a new ring gets its first
    std::optional<ResizeCandidate> resize;
    bool redraw = true;
};

struct PresentedFrame {
    enum class Kind : std::uint8_t { PixelBuffer = 0, Image = 1, Nothing = 2 };
    Kind kind = Kind::Nothing;
    std::shared_ptr<const gui::BgraImage> image;  // for PixelBuffer and Image
};

// One presentation of `source` for `view` (its width and height at least 1, device pixels)
// on `device`; `request_frame` asks the window to draw again at its next refresh. Main
// thread; never waits for the GPU. The presenter keeps a reference to the device while it
// holds objects of it, and releases them within a use of it.
PresentedFrame present_frame(Presentation& presentation, FrameSource& source,
                             const std::shared_ptr<const gpu::GpuDevice>& device, const ViewState& view,
                             const std::function<void()>& request_frame, std::chrono::steady_clock::time_point now);

// The device was lost: releases everything the presenter and the previous ring hold,
// clears the resize candidate and leaves the presenter unavailable ("graphics device
// lost"), redraw set.
void lose_device(Presentation& presentation);

}  // namespace canvas::surface
