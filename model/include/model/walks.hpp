#pragma once
// Read-only walks that answer questions about a composition without drawing it.

#include <array>
#include <cstdint>
#include <vector>

#include "model/project.hpp"

namespace model {

// One sound of a composition, in the time of the composition asked about.
struct AudioClip {
    AnimNumber level;  // a copy of the sound layer's level
    std::uint64_t asset = 0;
    double start = 0;  // top-composition seconds during which it sounds
    double end = 0;
    double source_offset = 0;  // position in the sound file that plays at `start`
    double rate = 0;  // seconds of the file per second of the top composition
    double layer_start = 0;  // top-composition time at which the layer's own time is 0
    bool operator==(const AudioClip&) const = default;
};

// Every sound the composition plays, nested compositions flattened (16 levels at most).
std::vector<AudioClip> collect_audio_clips(const Project& project, std::uint64_t comp);

// A path item of a shape layer and where its enclosing groups put it.
struct PathPlacement {
    std::vector<std::uint64_t> indices;  // enclosing groups' indices, outermost first, then the path's
    // a, b, c, d, e, f: (x, y) maps to (a·x + c·y + e, b·x + d·y + f) in the layer's space.
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};
    bool operator==(const PathPlacement&) const = default;
};

// The path items of an item list, in walk order, with the group transforms sampled at
// the layer time t; hidden groups and what they hold are left out.
std::vector<PathPlacement> collect_path_placements(const std::vector<ShapeItem>& items, double t);

}  // namespace model
