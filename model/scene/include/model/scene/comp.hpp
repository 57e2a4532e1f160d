#pragma once
// A composition as the drawing side sees it: built once for a frame by the composition
// evaluator, held shared and never changed afterwards. Values stay animated and are
// sampled at layer time (composition time minus the layer's `start`).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/animated_types.hpp"
#include "model/effect.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "model/scene/source.hpp"

namespace model::scene {

// Names a layer within its `Comp`; parents and mattes refer to layers by it.
struct LayerId {
    std::uint64_t value = 0;
    bool operator==(const LayerId&) const = default;
};

// Places the layer's `anchor` at `position`, turned (degrees) and scaled about it.
struct Transform {
    AnimVec2 anchor = Vec2{0, 0};
    AnimVec2 position = Vec2{0, 0};
    AnimVec2 scale = Vec2{1, 1};
    AnimAngle rotation = Angle{0};
    AnimNumber opacity = 1.0;
};

// How layer time becomes the time at which a movie, nested composition or transition
// is read.
struct TimeMap {
    double stretch = 1;  // 2 plays the source at half speed
    std::optional<AnimNumber> remap;  // source time as a function of layer time
    bool reversed = false;
};

struct TrackMatte {
    LayerId layer;
    MatteMode mode = MatteMode::Alpha;
};

struct Layer {
    LayerId id;
    std::string name;
    Source source;
    Transform transform;
    std::optional<LayerId> parent;
    double in_point = 0;  // the layer takes part while in_point ≤ t < out_point
    double out_point = 0;
    double start = 0;  // composition time of layer time 0
    TimeMap time;
    BlendMode blend = BlendMode::Normal;
    std::vector<Mask> masks;
    std::vector<EffectNode> effects;
    // The layer point that the source's (0, 0) stands for, where the evaluator drew the
    // source from the corner of what it shows; effects read their points in layer units.
    Vec2 content_origin{0, 0};
    std::optional<TrackMatte> matte;
    bool adjustment = false;
    bool dizore_blur = false;
    bool visible = true;

    // Defined once, out of line: the source variant and the animated transform are costly
    // to copy in every file.
    Layer();
    Layer(const Layer&);
    Layer(Layer&&) noexcept;
    Layer& operator=(const Layer&);
    Layer& operator=(Layer&&) noexcept;
    ~Layer();
};

struct Comp {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double frame_rate = 30;
    double duration = 0;  // seconds; a reversed layer showing this composition counts back from it
    std::optional<Color> background;  // none: the frame starts transparent
    DizoreBlur dizore_blur;
    std::vector<Layer> layers;
};

}  // namespace model::scene
