#pragma once
// The expression jobs of one composition evaluation: every layer property carrying an
// active expression becomes one job, asked at every time any layer of the composition
// needs. All jobs go to the client in one call; the scope's job table lets the property
// samplers find each property's cached values.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "expressions/job.hpp"
#include "render/scope.hpp"

namespace render {

// The first four bytes (little-endian) of the BLAKE3 digest of "{layer id}:{property}".
std::uint32_t expression_seed(std::uint64_t layer_id, std::string_view property);

// The first eight bytes (little-endian) of the BLAKE3 digest of the source, a zero byte and
// the compact JSON of [prop, layer, comp, seed].
std::uint64_t expression_job_id(std::string_view source, const expressions::PropInput& prop,
                                const expressions::LayerInfo& layer, const expressions::CompInfo& comp,
                                std::uint32_t seed);

// The time list shared by every job: each layer's sample and echo times, sorted and
// without repeats.
std::vector<double> expression_times(std::span<const double> times, const model::Composition& comp);

// The jobs of the scope's composition, in layer order and property order; fills the scope's
// job table.
std::vector<expressions::PendingJob> make_expression_jobs(CompEvalScope& scope, std::span<const double> times);

// Makes the jobs and hands them to the client in one call.
void prepare_expressions(CompEvalScope& scope, std::span<const double> times);

}  // namespace render
