#include <cstdint>
#include <mutex>

#include "animation/resolution.hpp"
#include "animation/track.hpp"

namespace animation {
namespace {

// First readers of one track wait on one of a few shared locks while it is resolved;
// later readers take no lock at all.
std::mutex& fill_lock(const void* track) {
    static std::mutex locks[64];
    return locks[(reinterpret_cast<std::uintptr_t>(track) >> 4) % 64];
}

}  // namespace

template <class T>
const Resolved& Track<T>::resolve() const {
    std::lock_guard lock(fill_lock(this));
    if (const Resolved* r = resolved_.load(std::memory_order_relaxed)) return *r;
    const Resolved* r = new Resolved(resolve_track<T>(keys_, spatial_));
    resolved_.store(r, std::memory_order_release);
    return *r;
}

template class Track<double>;
template class Track<Angle>;
template class Track<Vec2>;
template class Track<Vec3>;
template class Track<Color>;
template class Track<Path>;
template class Track<PointList>;

}  // namespace animation
