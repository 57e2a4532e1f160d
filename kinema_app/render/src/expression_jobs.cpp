/*
 * Collects the active expressions of a composition's layers as jobs and hands them to the
 * evaluator before the layers are sampled. Each job bundles the source, its property, facts about
 * the layer and composition, a seed and the times to evaluate. Its id is a hash of those inputs
 * without the times, and scope.jobs maps the layer position and property name to that id. A
 * layer's position is part of the map's key, so the map fits only the layer order it was built
 * from.
 */
#include "render/expression_jobs.hpp"

#include <optional>
#include <string>

#include "evalbox/job_json.hpp"
#include "platform/blake3.hpp"
#include "platform/json_writer.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "render/sample_times.hpp"
#include "render/time_key.hpp"
#include "render/timing.hpp"
#include "transform_properties.hpp"

namespace render {

namespace {

using expressions::CompInfo;
using expressions::LayerInfo;
using expressions::PropInput;
using expressions::PropValue;

// Puts the first N digest bytes together with the lowest first, so the number does not depend on
// the machine's byte order: 01 02 00 00 gives 513. N may be at most 8.
template <std::size_t N>
std::uint64_t little_endian(const platform::Blake3Digest& d) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < N; ++i) v |= std::uint64_t(d[i]) << (8 * i);
    return v;
}

// Enabled and not only white space.
bool active(const std::optional<animation::Expression>& expr) {
    if (!expr || !expr->enabled) return false;
    const std::string_view text = expr->source;
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Char c = platform::decode_utf8(text, at);
        // A byte outside UTF-8 stands for the Latin-1 character of its value.
        if (!platform::is_white_space(c.well_formed ? c.value : static_cast<unsigned char>(text[at]))) return true;
        at += c.length;
    }
    return false;
}

// The expression is held by pointer into the layer, so an entry must not outlive it; the value is
// the property's own, before the expression is applied.
struct ExpressionProperty {
    std::string_view name;
    const std::optional<animation::Expression>* expr;
    PropValue value;
    double unit;
    std::uint64_t dims;
};

bool has_active_expression(const model::Layer& layer) {
    bool any = layer.time_remap && active(layer.time_remap->expr);
    each_transform_property(
        [&](const auto& property) { any = any || active((layer.transform.*property.member).expr); });
    return any;
}

// The transform's properties in table order, then the time remap when there is one.
std::vector<ExpressionProperty> expression_properties(const model::Layer& layer) {
    std::vector<ExpressionProperty> out;
    out.reserve(kTransformPropertyCount + 1);
    each_transform_property([&](const auto& property) {
        const auto& prop = layer.transform.*property.member;
        out.push_back(
            {property.name, &prop.expr, PropValue(prop.value), property.unit, dims_of(property.dims, layer.three_d)});
    });
    if (layer.time_remap) {
        out.push_back({kTimeRemapName, &layer.time_remap->expr, PropValue(layer.time_remap->value), 1, 1});
    }
    return out;
}

CompInfo comp_info(const model::Composition& comp) {
    return CompInfo{comp.name, double(comp.width), double(comp.height), comp.duration, frame_seconds(comp.rate)};
}

}  // namespace

// Depends on the layer id and property name alone, so editing the source or changing the times
// keeps the seed. Layer 12 and a property named scale hash the text 12:scale.
std::uint32_t expression_seed(std::uint64_t layer_id, std::string_view property) {
    const std::string text = std::to_string(layer_id) + ":" + std::string(property);
    return static_cast<std::uint32_t>(little_endian<4>(platform::blake3_digest(text)));
}

std::uint64_t expression_job_id(std::string_view source, const PropInput& prop, const LayerInfo& layer,
                                const CompInfo& comp, std::uint32_t seed) {
    platform::Blake3Hasher hasher;
    hasher.update(source);
    // The zero byte marks where the source ends and the JSON begins. Its length is given outright,
    // since a view made from the bare literal would be empty.
    hasher.update(std::string_view("\0", 1));
    {
        platform::json::Writer out([&](std::string_view text) { hasher.update(text); });
        out.begin_array();
        evalbox::write_prop_input(out, prop);
        evalbox::write_layer_info(out, layer);
        evalbox::write_comp_info(out, comp);
        out.unsigned_integer(seed);
        out.end_array();
    }
    // The inner block has ended the writer's life before the digest is taken.
    return little_endian<8>(hasher.finalize());
}

// Joins the sample and echo times of the composition's layers, so one list serves all jobs. A
// layer sampled at 1 and 1.1 and another at 1 with an echo at 0.8 give 0.8, 1, 1.1.
std::vector<double> expression_times(std::span<const double> times, const model::Composition& comp) {
    std::vector<double> out;
    for (const auto& layer : comp.layers) {
        const SampleTimes st = layer_sample_times(times, comp, layer);
        out.insert(out.end(), st.times.begin(), st.times.end());
        for (const auto& echo : st.echoes) out.push_back(echo.first);
    }
    if (out.size() >= 2) sort_unique_times(out);
    return out;
}

std::vector<expressions::PendingJob> make_expression_jobs(CompEvalScope& scope, std::span<const double> times) {
    const model::Composition& comp = scope.comp;
    const std::vector<double> asked = expression_times(times, comp);
    const CompInfo info = comp_info(comp);
    std::vector<expressions::PendingJob> jobs;
    for (std::size_t p = 0; p < comp.layers.size(); ++p) {
        const model::Layer& layer = comp.layers[p];
        if (!has_active_expression(layer)) continue;
        const std::vector<ExpressionProperty> props = expression_properties(layer);

        // The index counts up from the end of the list: of five layers the first gets 5 and the
        // last 1.
        LayerInfo layer_info{comp.layers.size() - p, layer.name, layer.in_point, layer.out_point, layer.start, {}};
        // Relies on expression_properties putting the transform's entries first; the time remap
        // behind them gets a job but is not part of the layer's transform.
        for (std::size_t i = 0; i < kTransformPropertyCount; ++i) {
            layer_info.transform.emplace(std::string(props[i].name),
                                         PropInput{props[i].value, layer.start, props[i].unit, props[i].dims});
        }
        for (const auto& prop : props) {
            if (!active(*prop.expr)) continue;
            const PropInput input{prop.value, layer.start, prop.unit, prop.dims};
            const std::uint32_t seed = expression_seed(layer.id, prop.name);
            const std::string& source = (*prop.expr)->source;
            const std::uint64_t id = expression_job_id(source, input, layer_info, info, seed);
            // Positions and names find the job later on, while the PropertyKey below uses
            // document, composition and layer ids, which do not shift when layers are reordered.
            scope.jobs.insert_or_assign(PropertySlot{p, std::string(prop.name)}, id);
            jobs.push_back({expressions::Job{id, source, input, asked, layer_info, info, seed},
                            expressions::PropertyKey{scope.document, comp.id, layer.id, std::string(prop.name)}});
        }
    }
    return jobs;
}

void prepare_expressions(CompEvalScope& scope, std::span<const double> times) {
    std::vector<expressions::PendingJob> jobs = make_expression_jobs(scope, times);
    // Called without jobs too, so failures of expressions removed since are dropped.
    scope.expressions.evaluate(expressions::ExpressionScope{scope.document, scope.comp.id}, std::move(jobs));
}

}  // namespace render
