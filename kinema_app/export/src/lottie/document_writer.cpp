/*
 * Puts together the Lottie JSON document of one composition. A walk from that composition through
 * the nested ones collects the picture assets and the nested ids; each nested composition is then
 * written as an asset after the pictures, and the exported one's own layers go at the top level.
 * Layers point to assets by "image_" or "comp_" and the id, so these prefixes must stay the same
 * as those the layer writer puts in "refId". Seconds become frames at the exported composition's
 * rate throughout.
 */
#include "export/lottie/document_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data_url_text.hpp"
#include "export/lottie/layer_writer.hpp"
#include "model/edit_access.hpp"
#include "render/timing.hpp"

namespace exports {
namespace {

using platform::json::Value;

// The element whose id is `id`, or null.
template <class List>
const auto* find_by_id(const List& list, std::uint64_t id) {
    const std::size_t at = model::position_of(list, id);
    return at == list.size() ? nullptr : &list[at];
}

Value layer_array(std::vector<Value> layers) {
    Value list = Value::array(layers.size());
    for (Value& layer : layers) (void)list.push_back(std::move(layer));  // an array takes every element
    return list;
}

Value picture_asset(const model::Asset& asset, std::string id) {
    Value picture = Value::object(6);
    picture["id"] = std::move(id);
    picture["w"] = asset.width;
    picture["h"] = asset.height;
    picture["u"] = "";
    // An embedded picture is written inline as a data URL with "e" 1, and one whose bytes are null
    // gives a URL with no data. A linked picture has its path and "e" 0.
    if (asset.embedded) {
        const auto* bytes = asset.embedded->data.get();
        picture["p"] = data_url(asset.embedded->mime,
                                bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>());
    } else {
        picture["p"] = asset.path.value_or("");
    }
    picture["e"] = asset.embedded ? 1 : 0;
    return picture;
}

// The picture assets of the image layers of every composition reached from the exported
// one, and the nested compositions in the order they were reached (never the exported
// one itself, even when a nested composition shows it).
struct Gathered {
    Value pictures = Value::array();
    std::vector<std::uint64_t> comps;
};

Gathered gather(const model::Project& project, std::uint64_t exported) {
    Gathered out;
    std::vector<std::string> picture_ids;
    // An explicit stack of compositions still to be searched. If 1 is exported and shows 2 and 3,
    // and 2 shows 3 and 1, the result is 2, 3: the second sight of 3 and the way back to 1 are
    // both passed over.
    std::vector<std::uint64_t> stack{exported};
    while (!stack.empty()) {
        const std::uint64_t id = stack.back();
        stack.pop_back();
        const model::Composition* comp = find_by_id(project.comps, id);
        // An id without a composition stays in `out.comps`; `lottie_document` skips it again when
        // writing.
        if (!comp) continue;
        for (const model::Layer& layer : comp->layers) {
            if (const auto* image = std::get_if<model::content::Image>(&layer.content)) {
                const model::Asset* asset = find_by_id(project.assets, image->asset);
                if (!asset) continue;
                std::string picture_id = "image_" + std::to_string(asset->id);
                // Several layers may show the same asset, which is written once.
                if (std::find(picture_ids.begin(), picture_ids.end(), picture_id) != picture_ids.end()) continue;
                picture_ids.push_back(picture_id);
                (void)out.pictures.push_back(picture_asset(*asset, std::move(picture_id)));
            } else if (const auto* precomp = std::get_if<model::content::Precomp>(&layer.content)) {
                const std::uint64_t nested = precomp->comp;
                // `out.comps` doubles as the set of compositions already seen, so ones that nest
                // each other cannot keep the walk going forever.
                if (nested == exported || std::find(out.comps.begin(), out.comps.end(), nested) != out.comps.end())
                    continue;
                out.comps.push_back(nested);
                stack.push_back(nested);
            }
        }
    }
    return out;
}

Value marker_list(const std::vector<model::Marker>& markers, double fps) {
    Value list = Value::array(markers.size());
    for (const model::Marker& marker : markers) {
        Value m = Value::object(3);
        // A marker at 2 s lasting 0.5 s becomes "tm" 60 and "dr" 15 at 30 frames a second.
        m["tm"] = json_number(marker.time * fps);
        m["dr"] = json_number(marker.duration * fps);
        m["cm"] = marker.label;
        (void)list.push_back(std::move(m));
    }
    return list;
}

}  // namespace

Value lottie_document(const model::Project& project, const model::Composition& composition, LottieNotes& notes) {
    const double fps = render::frames_per_second(composition.rate);
    Gathered gathered = gather(project, composition.id);

    // Only the pictures are moved out; `gathered.comps` is still read below.
    Value assets = std::move(gathered.pictures);
    for (const std::uint64_t id : gathered.comps) {
        const model::Composition* comp = find_by_id(project.comps, id);
        if (!comp) continue;
        Value precomp = Value::object(3);
        precomp["id"] = "comp_" + std::to_string(id);
        precomp["nm"] = comp->name;
        // A Lottie document has a single frame rate, so nested layers are timed with the exported
        // composition's rate and not their own.
        precomp["layers"] = layer_array(write_lottie(project.comps, comp->layers, notes, fps));
        (void)assets.push_back(std::move(precomp));
    }
    // Looks at the exported composition's own layers only; a 3D layer inside a nested one does not
    // set the flag.
    const bool three_d = std::any_of(composition.layers.begin(), composition.layers.end(),
                                     [](const model::Layer& l) { return l.three_d; });

    Value document = Value::object(11);
    document["v"] = kLottieVersion;
    document["fr"] = json_number(fps);
    document["ip"] = 0;
    // The end is rounded to a whole frame: 2.51 s at 30 frames a second is 75.3 and is written as
    // 75.
    document["op"] = json_number(std::round(composition.duration * fps));
    document["w"] = composition.width;
    document["h"] = composition.height;
    document["nm"] = composition.name;
    document["ddd"] = three_d ? 1 : 0;
    document["assets"] = std::move(assets);
    // Runs after the nested compositions, so their notes come first in `notes`. Repeated notes are
    // not merged here.
    document["layers"] = layer_array(write_lottie(project.comps, composition.layers, notes, fps));
    document["markers"] = marker_list(composition.markers, fps);
    return document;
}

}  // namespace exports
