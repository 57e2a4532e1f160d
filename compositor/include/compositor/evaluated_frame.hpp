#pragma once
// The frame description the compositor draws: a composition evaluated at a list of times
// (usually one). The evaluator builds it once per frame; afterwards it is held shared and
// never changed. Its records are the document model's scene records, named here as the
// drawing side knows them:
//
// - `EvaluatedFrame`: width, height, frame_rate, duration, background, dizore_blur and
//   `layers`, the evaluated layers in drawing order (first drawn first).
// - `EvaluatedLayer`: id, name, source, transform, parent (set only on a sheared layer,
//   naming its carrier), in and out points, start, time map, blend mode, masks, effects,
//   track matte, adjustment, dizore_blur and visible (false for matte sources and
//   carriers).
// - `Transform`: anchor, position, scale (factors), rotation (degrees) and opacity (0..1),
//   sampled at layer time.
// - `TimeMap`: remap (source time by layer time), stretch and reversed.
// - Sources: none, solid, `Pixels`, a shared `FrameSource`, `ShapeSource`, `TextSource`, a
//   nested `EvaluatedFrame`, `TransitionSource`.

#include "model/scene/comp.hpp"
#include "model/scene/picture.hpp"
#include "model/scene/source.hpp"

namespace compositor {

using EvaluatedFrame = model::scene::Comp;
using EvaluatedLayer = model::scene::Layer;
using LayerId = model::scene::LayerId;
using Transform = model::scene::Transform;
using TimeMap = model::scene::TimeMap;
using TrackMatte = model::scene::TrackMatte;

using Source = model::scene::Source;
using ShapeSource = model::scene::ShapeSource;
using TextSource = model::scene::TextSource;
using TextStyle = model::scene::TextStyle;
using TransitionSource = model::scene::TransitionSource;
using Transition = model::scene::Transition;

using Pixels = model::scene::Pixels;
using FrameSize = model::scene::FrameSize;
using FrameSource = model::scene::FrameSource;

}  // namespace compositor
