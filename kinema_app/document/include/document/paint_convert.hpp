#pragma once
// Switching a fill's or a stroke's paint between a solid colour and the two gradients.

#include <cstdint>

#include "model/shape.hpp"

namespace document {

enum class PaintKind : std::uint8_t { Solid = 0, Linear = 1, Radial = 2 };

// The paint of the asked kind that keeps what it can of `paint`: its colour (a solid's
// colour, else the first stop's, else white) and, between gradients, its stops and ends.
model::Paint convert_paint(const model::Paint& paint, PaintKind kind);

// A gradient made from `paint`: from a solid, `color` fading to a dark blue-grey from
// (-100, 0) to (100, 0); from a gradient, its stops and ends, the ends reset to (0, 0) and
// (100, 0) when a linear one turns radial.
model::Gradient gradient_from_paint(const model::Paint& paint, const model::AnimColor& color, bool radial);

}  // namespace document
