#pragma once
// Reading a list of which only the first elements are kept. A list that a project limit
// bounds keeps one element over the limit, so that the limits check still refuses it in
// its own place and order; every further element is read all the same, so that a reading
// fault in it ends the reading in its order, and dropped at once, so that a list far longer
// than a project may hold costs no more than the elements kept.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "read/styles.hpp"

namespace model::doc_read {

// The elements read in order by `element`, the first that fails ending the reading with
// its error. `keeps(kept, built)`, given the elements kept so far and the one just built,
// says whether that one is kept too.
template <class Element, class Keeps>
auto read_kept(std::span<const Value> elements, const ReadStyle& style, Element&& element, std::size_t room,
               Keeps&& keeps) -> Read<std::vector<typename decltype(element(elements[0], style))::value_type>> {
    std::vector<typename decltype(element(elements[0], style))::value_type> out;
    out.reserve(room);
    for (const Value& item : elements) {
        auto r = element(item, style);
        if (!r) return tl::unexpected(std::move(r.error()));
        if (keeps(std::as_const(out), std::as_const(*r))) out.push_back(std::move(*r));
    }
    return out;
}

// The first `keep` elements, read by `element`; room for as many as are kept is made at
// once.
template <class Element>
auto read_first(std::span<const Value> elements, const ReadStyle& style, Element&& element, std::size_t keep) {
    return read_kept(elements, style, element, std::min(elements.size(), keep),
                     [keep](const auto& kept, const auto&) { return kept.size() < keep; });
}

}  // namespace model::doc_read
