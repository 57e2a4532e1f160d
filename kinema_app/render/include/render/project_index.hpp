#pragma once
// A project's compositions and assets by id (the first with each id), built once per frame
// so that nested compositions and media layers do not scan the project's lists.

#include <cstdint>
#include <unordered_map>

#include "model/project.hpp"

namespace render {

class ProjectIndex {
public:
    explicit ProjectIndex(const model::Project& project);
    const model::Composition* composition(std::uint64_t id) const;
    const model::Asset* asset(std::uint64_t id) const;

private:
    std::unordered_map<std::uint64_t, const model::Composition*> comps_;
    std::unordered_map<std::uint64_t, const model::Asset*> assets_;
};

}  // namespace render
