#pragma once
// The keys under which the CPU and GPU walks cache what they draw: a BLAKE3 digest of a
// tag ("comp", "raster", "transition" or "pixels"), one zero byte and the canonical key
// text of exactly what is drawn. Equal drawings give equal keys; anything that changes
// the pixels changes the key. Keys never leave the process.

#include <string_view>

#include "compositor/cache/key_json.hpp"
#include "compositor/cache/render_key.hpp"
#include "compositor/render_graph.hpp"

namespace compositor::cache {

inline constexpr std::string_view kRasterTag = "raster";
inline constexpr std::string_view kTransitionTag = "transition";

// A whole graph under "comp", nested graphs included.
RenderKey graph_cache_key(const RenderGraph& graph);
// One node under `tag`: "raster" for shapes and text, "transition" for transitions.
RenderKey node_cache_key(std::string_view tag, const RenderNode& node);
// A decoded picture or video frame under "pixels": its content digest alone.
RenderKey pixels_cache_key(const model::ContentId& id);

void write_graph_key_json(const RenderGraph& graph, KeyWriter& w);
void write_layer_key_json(const GraphLayer& layer, KeyWriter& w);
void write_node_key_json(const RenderNode& node, KeyWriter& w);

}  // namespace compositor::cache
