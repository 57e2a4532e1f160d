#pragma once
// A Lottie text layer's "t" object as the content of a project text layer: the text and
// style of the first document keyframe, the texts of the later ones as text keys, and the
// animators with their range selectors. Times use the context's frame rate and the stretch
// of the layer being read. Nothing fails on a bad value: what cannot be used takes its
// default.

#include <optional>
#include <string>

#include "lottie/read_context.hpp"
#include "model/text.hpp"
#include "platform/json.hpp"

namespace lottie {

// Nothing when `text` (the layer's "t", may be absent) is no object with a "d" object whose
// "k" is a non-empty array starting with an object that holds "s". A first "s" that is no
// object still gives a layer, with the default style and an empty text. Reads at most
// `model::kMaxTextKeys` later keyframes and `model::kMaxTextAnimators` animators; a
// selector counted in characters adds a warning and is read as percent.
std::optional<model::TextLayer> read_lottie_text(LottieReadContext& context, const platform::json::Value* text);

// The "t" text of a style object with every carriage return made a line feed, cut to
// `model::kMaxTextChars` characters; empty for anything else.
std::string lottie_text_value(const platform::json::Value& style);

}  // namespace lottie
