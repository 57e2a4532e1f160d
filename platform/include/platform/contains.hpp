#pragma once
// Whether a list holds an item.

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
bool contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace platform
