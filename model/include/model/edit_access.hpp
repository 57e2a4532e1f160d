#pragma once
// The ways an edit writes to one element of a project's lists. Reads go through `[]`,
// iterators and range-for; writes go through these, so that a list whose elements are
// shared between project states can copy the one element it hands out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/project.hpp"
#include "platform/cow.hpp"

namespace model {

template <class T>
T& mut(platform::CowList<T>& list, std::size_t i) {
    return list.mut(i);
}

template <class T>
void set_at(platform::CowList<T>& list, std::size_t i, T value) {
    list.set(i, std::move(value));
}

template <class T>
void swap_at(platform::CowList<T>& list, std::size_t i, std::size_t j) {
    list.swap_at(i, j);
}

// Removes the elements `gone` picks, keeping the others in order (swapped forward, the
// rest cut off); answers how many went.
template <class T, class Pred>
std::size_t erase_where(platform::CowList<T>& list, Pred gone) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!gone(list[i])) list.swap_at(kept++, i);
    const std::size_t count = list.size() - kept;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    return count;
}

// Whether element i of `a` and element j of `b` are known to be the same record: an
// edit that left it alone. False means it may have changed.
template <class T>
bool same_element(const platform::CowList<T>& a, std::size_t i, const platform::CowList<T>& b, std::size_t j) {
    return a.handle(i).same(b.handle(j));
}

// Lists held by value (the files) compare their elements.
template <class T>
bool same_element(const std::vector<T>& a, std::size_t i, const std::vector<T>& b, std::size_t j) {
    return a[i] == b[j];
}

// Hands every element to `f` for writing: a whole-list edit, which copies every element
// another project state shares.
template <class T, class F>
void mut_each(platform::CowList<T>& list, F f) {
    list.mut_each(std::move(f));
}

// The position of the element whose `id` is `id`, or the list's size.
template <class List>
std::size_t position_of(const List& list, std::uint64_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& v) { return v.id == id; });
    return static_cast<std::size_t>(it - list.begin());
}

// One more than the largest `id` in the list, or 1 for an empty list: the id a new
// element takes.
template <class List>
std::uint64_t next_id(const List& list) {
    std::uint64_t largest = 0;
    for (const auto& v : list) largest = std::max(largest, v.id);
    return largest + 1;
}

// The composition of that id, ready for writing, or null.
inline Composition* find_comp_mut(Comps& comps, std::uint64_t comp_id) {
    const std::size_t c = position_of(comps, comp_id);
    return c == comps.size() ? nullptr : &mut(comps, c);
}

}  // namespace model
