#pragma once
// A drawn picture and where it lies in layer space.

#include "compositor/shared_image.hpp"

namespace compositor {

// The top-left pixel stands for the layer point (x, y); `scale` is pixels per layer unit.
struct PlacedPicture {
    SharedImage image;
    double x = 0, y = 0;
    double scale = 1;
};

}  // namespace compositor
