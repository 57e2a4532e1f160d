#pragma once
// The learn panel's search through the guides.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/guide.hpp"

namespace shell::learn {

struct GuideHit {
    std::size_t index = 0;  // in the searched list
    std::uint32_t score = 0;
    const Guide* guide = nullptr;  // into the searched list, which must outlive the hit
};

// The words a guide is found by besides its title: its summary, its keywords and the
// display text of every text of its blocks, in order, joined by single spaces.
std::string guide_search_body(const Guide& guide);

// The guides the query matches, in list order.
std::vector<GuideHit> search_guides(std::string_view query, const std::vector<Guide>& guides);

// Higher score first; equal scores keep list order.
void order_hits(std::vector<GuideHit>& hits);

}  // namespace shell::learn
