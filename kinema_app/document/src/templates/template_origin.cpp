/*
 * Translates a template kind into a small number and that number into a tour id, joining both ways
 * on the template's string id in one table.
 */
#include "document/templates/template_origin.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace document {

namespace {

struct Origin {
    std::uint8_t origin;
    std::string_view id;  // the template's id
};

constexpr std::array<Origin, 6> kOrigins{{
    {0, "logo"},
    {1, "lower-third"},
    {2, "video-title"},
    {3, "social"},
    {4, "intro"},
    {5, "lottie"},
}};

constexpr std::string_view kTourPrefix = "kinema-";

}  // namespace

// A kind with no info row and a row whose id is missing from the table both give
// kNoTemplateOrigin.
std::uint8_t template_origin_of(TemplateKind kind) {
    const TemplateInfo* info = template_info(kind);
    if (!info) return kNoTemplateOrigin;
    const auto it = std::find_if(kOrigins.begin(), kOrigins.end(), [&](const Origin& o) { return o.id == info->id; });
    return it == kOrigins.end() ? kNoTemplateOrigin : it->origin;
}

std::optional<std::string> template_tour_id(std::uint8_t origin) {
    // Origin 1 finds "lower-third" and gives "kinema-lower-third"; 6 matches no row and gives
    // nullopt.
    const auto it = std::find_if(kOrigins.begin(), kOrigins.end(), [&](const Origin& o) { return o.origin == origin; });
    if (it == kOrigins.end()) return std::nullopt;
    std::string tour(kTourPrefix);
    tour += it->id;
    return tour;
}

}  // namespace document
