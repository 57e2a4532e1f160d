#pragma once
// The table the "fs_particles" kernel reads its discs from.

#include <cstdint>
#include <vector>

#include "compositor/effect_params.hpp"

namespace compositor {

// The side of the square tiles the table cuts the picture into.
constexpr std::uint64_t kParticleTile = 16;

// Per tile the run of the discs whose squares reach it, in emission order, then the
// discs. Tile bounds and disc numbers are u32 bit patterns in the float table. Discs that
// have faded out are left out. Empty when the table would exceed `most_bytes`.
std::vector<float> particle_table(const std::vector<ParticleDisc>& discs, std::uint64_t width, std::uint64_t height,
                                  std::uint64_t most_bytes);

}  // namespace compositor
