#pragma once
// The layered-file check in two halves: painting layers into a document that is written as
// a PSD file and imported again, and counting what came in.

#include <cstdint>
#include <span>
#include <string>

#include "startup/selftest/checks.hpp"

namespace startup::selftest {

// A pixel layer holding one opaque colour over the rectangle [x0, x1) × [y0, y1) of the
// canvas (it may reach beyond the canvas) and nothing elsewhere.
struct FilledLayer {
    std::string name;
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float red = 0, green = 0, blue = 0;
};

// The check's own two layers, "Red" then "Blue", on a 64 by 48 canvas.
std::span<const FilledLayer> photoshop_check_layers();

// Paints `layers` (bottom first) into a 64 by 48 RGB document, writes it as "layers.psd"
// in a fresh folder "kinema-selftest-psd-XXXXXX" of the temporary folder, imports the file
// and removes the folder. Succeeds when the first imported composition holds as many
// layers as `photoshop_check_layers`; fails with the folder's, the encoder's, the write's
// or the importer's text, "the file did not come in as a composition" or "{n} layers came
// in".
CheckResult import_filled_layers(std::span<const FilledLayer> layers);

}  // namespace startup::selftest
