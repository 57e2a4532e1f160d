#pragma once
// A whole Lottie file made into a new project: the main composition from the file's own
// layers, one composition per precomp, the pictures as assets, and the warnings for what
// was left out. Picture paths are resolved against the file's folder; no file is read.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lottie/read_context.hpp"
#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace lottie {

inline constexpr std::string_view kWarnCompositionCycle = "a composition that contains itself was left out";

struct LottieProject {
    model::Project project;
    std::vector<std::string> warnings;  // each text once, at most `kMaxImportWarnings`
};

struct CompSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const CompSize&) const = default;
};

// Precomp sizes by asset id, pointing into the file's tree.
using PrecompSizes = std::map<std::string_view, CompSize, std::less<>>;

// The size of each precomp a layer gives one: the "w" and "h" of the first layer whose
// "refId" names it and whose "w" and "h" are both finite and at least 1 (each capped at
// 16384 and truncated), looking through the file's "layers" and then each asset's
// "layers" in order. Precomps missing here take the main composition's size.
PrecompSizes lottie_precomp_sizes(const platform::json::Value& root);

// Leaves out every precomp layer that would make a composition contain itself, directly
// or through others, with one warning. Compositions are walked from the first, depth
// first in layer order, so the layer that closes a loop is the one dropped. Layers that
// followed or were matted by a dropped layer lose that link.
void drop_composition_cycles(std::vector<model::Composition>& comps, LottieReadContext& context);

// The project of the file's bytes, its compositions ordered by id with the main one (id
// 1) first, checked against the project limits. Fails with the first problem of the top
// level, the assets or the limits.
[[nodiscard]] tl::expected<LottieProject, model::DocumentError> read_lottie_project(std::string_view bytes,
                                                                                    std::string_view folder);

}  // namespace lottie
