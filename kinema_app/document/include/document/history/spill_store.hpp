#pragma once
// Where the history moves old project states out of memory, and takes them back.

#include <cstdint>
#include <optional>

#include "model/project.hpp"

namespace document {

struct SpillHandle {
    std::uint64_t id = 0;  // the store's own key
    std::uint64_t size = 0;  // the bytes the store holds for the state
    bool operator==(const SpillHandle&) const = default;
};

// Called on the main thread only; a store that does slow work does it inside the calls.
class SpillStore {
public:
    virtual ~SpillStore() = default;
    // Keeps a copy of `project`; none when the store cannot take it.
    virtual std::optional<SpillHandle> spill(const model::Project& project) = 0;
    // The project kept under `handle`, or none when it cannot be read back. The history
    // never discards a handle it restored, so a store forgets it here either way.
    virtual std::optional<model::Project> restore(const SpillHandle& handle) = 0;
    // Forgets what is kept under `handle`.
    virtual void discard(const SpillHandle& handle) = 0;
};

}  // namespace document
