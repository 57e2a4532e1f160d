#pragma once
// The order search hits are shown in: higher score first, equal scores in the order of
// their source list.

#include <algorithm>
#include <vector>

namespace shell::learn {

// `Hit` has a `score` and an `index` into its source list.
template <class Hit>
void order_by_score(std::vector<Hit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.score != b.score ? a.score > b.score : a.index < b.index;
    });
}

}  // namespace shell::learn
