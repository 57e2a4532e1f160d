#pragma once
// Short names for the animated value kinds that the document records hold.

#include "animation/animated.hpp"
#include "animation/values.hpp"

namespace model {

using animation::Angle;
using animation::Color;
using animation::PointList;
using animation::Vec2;
using animation::Vec3;

using AnimNumber = animation::Animated<double>;
using AnimAngle = animation::Animated<Angle>;
using AnimVec2 = animation::Animated<Vec2>;
using AnimVec3 = animation::Animated<Vec3>;
using AnimColor = animation::Animated<Color>;
using AnimPath = animation::Animated<animation::Path>;
using AnimCurve = animation::Animated<PointList>;

}  // namespace model
