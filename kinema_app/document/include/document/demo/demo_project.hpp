#pragma once
// The demo project: four short animated compositions that show shapes, repeaters, text
// animators, an expression, 3D layers and a moving camera.

#include "model/project.hpp"

namespace document {

// Built the same way every time; the first composition is the main one.
model::Project demo_project();

}  // namespace document
