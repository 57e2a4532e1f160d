#pragma once
// Transforms of new layers, and the text a text layer shows at a time.

#include <string_view>

#include "model/layer.hpp"

namespace model {

// A layer placed at (x, y); at (0, 0) the same as a layer read without a transform.
Transform3 transform_at(double x, double y);

// A layer of size w by h centred in a composition of size cw by ch.
Transform3 transform_centered(double w, double h, double cw, double ch);

// The key shown at time t: the one with the greatest time at or before t (the later of
// equal keys); null when there is none. A NaN time never matches.
const TextKey* shown_text_key(const TextLayer& text, double t);

// The text of the key shown at time t, else the layer's own text.
std::string_view text_at_time(const TextLayer& text, double t);

}  // namespace model
