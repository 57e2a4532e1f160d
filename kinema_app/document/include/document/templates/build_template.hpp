#pragma once
// The projects of the built-in templates, made from scratch: one composition, its main
// one, with finished layers and keys; the layers the user is expected to change carry a
// field mark. Nothing here edits an open project.

#include <cstdint>
#include <string>
#include <string_view>

#include "document/templates/template_kind.hpp"
#include "model/project.hpp"

namespace document {

// The template's project, every text layer in `family`. An empty project for a byte that
// names no kind.
model::Project build_template(TemplateKind kind, std::string_view family);

// A text layer of `comp` centred at (width / 2, y): `size`, `weight`, centred, filled
// with `colour`.
model::Layer template_text_layer(const model::Composition& comp, std::string text, std::string family,
                                 model::Color colour, double size, double y, std::uint16_t weight);

// A trim whose end draws the path on from 0 at `a` to 1 at `b` seconds.
model::ShapeItem trim_draw_on(double a, double b);

// The logo template's project at `width` by `height`, with `brand` as its name text.
model::Project build_logo_template(std::string_view family, std::string_view brand, std::uint32_t width,
                                   std::uint32_t height);

}  // namespace document
