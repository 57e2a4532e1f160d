#pragma once
// The measure by which the point follower compares a candidate patch with its template,
// and the editor's follow settings that the inspector's sliders write.

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace model {

// One 32-bit sample a pixel, rows from top to bottom; the sample of column c and row r
// is at r × width + c.
struct GreyPlane {
    std::vector<float> samples;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The zero-mean normalised cross-correlation of the template with the patch of radius
// `r` around (cx, cy): 1 for the template up to brightness and positive contrast, −1 for
// its inverse, and −1 when either patch is flat. Pixels outside the plane count as 0.
// The template holds the (2r + 1)² values of its patch row by row; `mean` and `norm` are
// its mean and sqrt(Σ (t − mean)²). A template of another length, or a plane holding
// fewer than width × height samples, scores −1. Allocates nothing.
float patch_score(std::span<const float> tmpl, const GreyPlane& plane, std::int64_t cx, std::int64_t cy, std::int64_t r,
                  float mean, float norm);

// The followed points of a video or composition layer, in pixels of the composition.
struct FollowSettings {
    std::uint64_t layer = 0;
    double x = 0;
    double y = 0;
    double size = 0;  // side of the follow square around each point
    std::array<std::pair<double, double>, 3> more{};  // the second to fourth points
    std::uint8_t mode = 0;  // 0: first point only; 1: two points; 2: all four (corner pin)
};

// The slider setters: each stores the value unchanged.
void set_follow_x(FollowSettings& settings, double value);
void set_follow_y(FollowSettings& settings, double value);
void set_follow_size(FollowSettings& settings, double value);

}  // namespace model
