/*
 * Finds a project's compositions and assets by id through hash maps of pointers into the project,
 * which must therefore outlive the index and keep its lists unchanged.
 */
#include "render/project_index.hpp"

namespace render {

namespace {

template <class T>
const T* find_in(const std::unordered_map<std::uint64_t, const T*>& map, std::uint64_t id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

ProjectIndex::ProjectIndex(const model::Project& project) {
    comps_.reserve(project.comps.size());
    // Of two entries with the same id, try_emplace keeps the first.
    for (const auto& c : project.comps) comps_.try_emplace(c.id, &c);
    assets_.reserve(project.assets.size());
    for (const auto& a : project.assets) assets_.try_emplace(a.id, &a);
}

const model::Composition* ProjectIndex::composition(std::uint64_t id) const { return find_in(comps_, id); }

const model::Asset* ProjectIndex::asset(std::uint64_t id) const { return find_in(assets_, id); }

}  // namespace render
