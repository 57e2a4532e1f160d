#pragma once
// Pictures and moving pictures as the drawing side receives them: a shared picture of
// float samples with its content identifier, and the interface of a frame source.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/lut.hpp"
#include "pictures/float_image.hpp"

namespace model::scene {

// A decoded picture and the identifier by which caches name it.
struct Pixels {
    ContentId id{};
    std::shared_ptr<const pictures::FloatImage> buffer;
};

struct FrameSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const FrameSize&) const = default;
};

// Yields the frame to show at a source time. Held shared and called from any thread
// that holds it; a source that keeps state (a decoder) guards that state itself.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    virtual std::string diagnostic_text() const = 0;
    virtual FrameSize size() const = 0;
    // None when the source has no length of its own.
    virtual std::optional<double> duration() const = 0;
    virtual std::optional<Pixels> frame_at(double source_time) const = 0;
};

}  // namespace model::scene
