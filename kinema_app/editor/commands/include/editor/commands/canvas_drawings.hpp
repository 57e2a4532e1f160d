#pragma once
// What the viewer's drawing tools make: a mask on a drawn layer, or a shape layer on top.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "animation/values.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/layer.hpp"

namespace editor::commands {

// Every layer but sound, shape, helper, camera and light layers can carry masks.
bool takes_masks(const model::Layer& layer);

// The composition points in the outline's layer's own units; none when the drawn placement
// cannot be undone or a point lands out of range.
std::optional<std::vector<animation::Vec2>> points_in_layer(std::span<const CompPoint> points,
                                                            const render::LayerOutline& outline);

// Appends `mask` to the layer and focuses it ("New mask"); without a mask the edit refuses
// as a value that cannot be used.
void add_drawn_mask(Editor& editor, EditorHost& host, std::uint64_t layer, std::optional<model::Mask> mask);

// A shape layer named `name` holding `item`, on top of all layers and selected alone
// ("New shape").
void add_drawn_shape_layer(Editor& editor, EditorHost& host, model::ShapeItem item, std::string name);

}  // namespace editor::commands
