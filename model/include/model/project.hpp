#pragma once
// The root of the document model: a project, its files and its compositions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/animated_types.hpp"
#include "model/dizore_blur.hpp"
#include "model/extra.hpp"
#include "model/layer.hpp"
#include "platform/cow.hpp"

namespace model {

enum class AssetKind : std::uint8_t { Image = 0, Video = 1, Audio = 2 };

using Bytes = std::vector<std::uint8_t>;

// A file's bytes carried in the project. The bytes are never changed in place: project
// copies share them, and an edit that changes them puts new bytes in its own copy.
struct Embedded {
    std::string mime;
    std::shared_ptr<const Bytes> data = std::make_shared<const Bytes>();

    // Equal media types and equal bytes.
    bool operator==(const Embedded& o) const {
        return mime == o.mime && (data == o.data || (data && o.data && *data == *o.data));
    }
};

struct Asset {
    std::uint64_t id = 0;
    std::string name;
    AssetKind kind = AssetKind::Image;
    std::optional<std::string> path;
    std::optional<Embedded> embedded;
    std::uint32_t width = 0;  // 0 when not given
    std::uint32_t height = 0;
    std::optional<double> duration;
    Extra extra;
    bool operator==(const Asset&) const = default;
};

// Frames per second are num / den.
struct Rate {
    std::uint32_t num = 0;
    std::uint32_t den = 0;
    bool operator==(const Rate&) const = default;
};

// The lists an edit changes one element of. Copies of a project share their elements;
// an element is written through `mut` or `set_at` (model/edit_access.hpp), which copy
// only the element written when another copy holds it. Reads give const elements.
using Layers = platform::CowList<Layer>;

struct Composition {
    std::uint64_t id = 0;
    std::string name;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Rate rate;
    double duration = 0;
    Color background{0, 0, 0, 1};
    DizoreBlur dizore_blur;
    Layers layers;
    std::optional<std::pair<double, double>> work_area;  // start, end
    std::vector<Marker> markers;
    std::optional<std::uint64_t> active_camera;
    Extra extra;
    bool operator==(const Composition&) const = default;
};

using Comps = platform::CowList<Composition>;

struct Project {
    Comps comps;
    std::vector<Asset> assets;
    std::optional<std::uint64_t> main;
    Extra extra;
    bool operator==(const Project&) const = default;
};

}  // namespace model
