/*
 * Writes a job as nested JSON objects, each function adding its own part to the one `Out` it is
 * handed. `write_job` opens the outer object and passes the writer down through layer and
 * composition to the single properties, whose animation is written by the animation library. Since
 * the same text also feeds a hash, the order of the calls is part of the format: moving a key
 * changes the digest even where a reader would not care.
 */
#include "evalbox/job_json.hpp"

#include "animation/param_write.hpp"
#include "wire_names.hpp"

namespace evalbox {

using platform::json::Out;

void write_prop_value(Out& out, const PropValue& value) {
    out.begin_object();
    // The index picks the name, so `kKindNames` has to keep the order of the alternatives in
    // `PropValue`.
    out.key("type").string(kKindNames[value.index()]);
    out.key("param");
    std::visit([&](const auto& animated) { animation::write_param(out, animated); }, value);
    out.end_object();
}

void write_prop_input(Out& out, const PropInput& prop) {
    out.begin_object();
    // `key` hands back the writer, ready for the member's value, so a nested function writes
    // straight into that place.
    write_prop_value(out.key("value"), prop.value);
    out.key("start").number(prop.start);
    out.key("unit").number(prop.unit);
    out.key("dims").integer(prop.dims);
    out.end_object();
}

void write_layer_transform(Out& out, const std::map<std::string, PropInput, std::less<>>& transform) {
    // Unlike its neighbours this writes its own key, so it must be called inside an object that is
    // already open.
    out.key("transform").begin_object();
    for (const auto& [name, prop] : transform) write_prop_input(out.key(name), prop);
    out.end_object();
}

void write_layer_info(Out& out, const LayerInfo& layer) {
    out.begin_object();
    out.key("index").integer(layer.index);
    out.key("name").string(layer.name);
    out.key("in_point").number(layer.in_point);
    out.key("out_point").number(layer.out_point);
    out.key("start").number(layer.start);
    write_layer_transform(out, layer.transform);
    out.end_object();
}

void write_comp_info(Out& out, const CompInfo& comp) {
    out.begin_object();
    out.key("name").string(comp.name);
    out.key("width").number(comp.width);
    out.key("height").number(comp.height);
    out.key("duration").number(comp.duration);
    out.key("frame_duration").number(comp.frame_duration);
    out.end_object();
}

void write_job(Out& out, const Job& job) {
    out.begin_object();
    out.key("id").integer(job.id);
    out.key("source").string(job.source);
    write_prop_input(out.key("prop"), job.prop);
    out.key("times").begin_array();
    for (double t : job.times) out.number(t);
    out.end_array();
    write_layer_info(out.key("layer"), job.layer);
    write_comp_info(out.key("comp"), job.comp);
    out.key("seed").integer(job.seed);
    out.end_object();
}

}  // namespace evalbox
