#pragma once
// A spill store of project documents in one anonymous scratch file: each state is written
// as its project JSON text at the end of the file, and its range given back when the
// state is restored or discarded. The bytes of embedded files are shared with the project
// states, so they stay in memory beside the text instead of being written out again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "document/history/spill_store.hpp"
#include "model/unpacked_project.hpp"
#include "platform/file_error.hpp"
#include "platform/scratch_file.hpp"
#include "platform/temporary_folder.hpp"

namespace document {

class ScratchSpillStore final : public SpillStore {
public:
    // A store whose file is made in `folder`.
    [[nodiscard]] static platform::FileResult<std::unique_ptr<ScratchSpillStore>> create(
        const std::filesystem::path& folder = platform::temporary_folder());

    // None when the project cannot be written as a document or the file cannot be
    // written. The handle's size is the length of the text and of the embedded bytes
    // the store keeps for it.
    std::optional<SpillHandle> spill(const model::Project& project) override;
    // Reads the text back (its range checked against the file first) and forgets it.
    std::optional<model::Project> restore(const SpillHandle& handle) override;
    void discard(const SpillHandle& handle) override;

private:
    explicit ScratchSpillStore(platform::ScratchFile file) : file_(std::move(file)) {}
    // The handle's range lies inside the written bytes.
    bool holds(const SpillHandle& handle) const;

    platform::ScratchFile file_;
    std::uint64_t end_ = 0;  // of the written bytes
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, model::ChunkTable> chunks_;  // by handle id
};

}  // namespace document
