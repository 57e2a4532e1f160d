#include "model/new_layer.hpp"

#include <cmath>

namespace model {

Transform3 transform_at(double x, double y) {
    Transform3 t;
    t.position.value = Vec3{x, y, 0};
    return t;
}

// With w 200, h 100, cw 1920 and ch 1080 the anchor is (100, 50) and the position (960, 540), so
// the two midpoints coincide.
Transform3 transform_centered(double w, double h, double cw, double ch) {
    Transform3 t;
    t.anchor.value = Vec3{w / 2, h / 2, 0};
    t.position.value = Vec3{cw / 2, ch / 2, 0};
    return t;
}

// The keys need no sorting, since the whole list is scanned for the latest time not after t. The
// pointer is into `text.keys`; null means that no key has begun.
const TextKey* shown_text_key(const TextLayer& text, double t) {
    // Not below in the total order of doubles; the times are not NaN here.
    const auto not_below = [](double a, double b) {
        return a > b || (a == b && !(std::signbit(a) && !std::signbit(b)));
    };
    const TextKey* best = nullptr;
    for (const TextKey& key : text.keys) {
        if (!(key.time <= t)) continue;
        // Among equal times the later element wins, but -0 does not replace +0.
        if (!best || not_below(key.time, best->time)) best = &key;
    }
    return best;
}

std::string_view text_at_time(const TextLayer& text, double t) {
    const TextKey* shown = shown_text_key(text, t);
    return shown ? std::string_view(shown->text) : std::string_view(text.text);
}

}  // namespace model
