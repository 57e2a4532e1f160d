#pragma once
// Small scene pieces shared by the scene tests.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/track.hpp"
#include "model/scene/comp.hpp"

namespace scene_test {

// A movie of a fixed size that reports the given length.
class FakeMovie : public model::scene::FrameSource {
public:
    explicit FakeMovie(std::optional<double> duration) : duration_(duration) {}
    std::string diagnostic_text() const override { return "FakeMovie"; }
    model::scene::FrameSize size() const override { return {64, 36}; }
    std::optional<double> duration() const override { return duration_; }
    std::optional<model::scene::Pixels> frame_at(double) const override { return std::nullopt; }

private:
    std::optional<double> duration_;
};

// A value keyed linearly from `a` at time 0 to `b` at time 1.
template <class T>
animation::Animated<T> ramp(T a, T b) {
    std::vector<animation::Key<T>> keys = {{.time = 0, .value = a}, {.time = 1, .value = b}};
    return animation::Animated<T>(*animation::track_from_keys(std::move(keys)));
}

inline model::scene::Layer layer(std::uint64_t id) {
    model::scene::Layer l;
    l.id.value = id;
    return l;
}

}  // namespace scene_test
