#pragma once
// The plain values that effect operations carry.

namespace compositor {

struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Rgb {
    float r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

}  // namespace compositor
