#pragma once
// A composition as a whole Lottie document (format version "5.7.0"): the top-level
// object, the pictures its image layers use and one precomposition asset per composition
// nested in it at any depth, and its markers. Every time is converted with the
// composition's own frame rate, nested compositions included; the document is the
// composition's whole duration at its own size. Pictures with embedded bytes are written
// as base64 data URLs, each asset once. Missing assets and compositions give no asset and
// never fail the document.

#include "export/lottie/property_writer.hpp"
#include "model/project.hpp"
#include "platform/json.hpp"

namespace exports {

inline constexpr std::string_view kLottieVersion = "5.7.0";

// `composition` is one of `project`'s. What the document cannot carry is added to `notes`.
platform::json::Value lottie_document(const model::Project& project, const model::Composition& composition,
                                      LottieNotes& notes);

}  // namespace exports
