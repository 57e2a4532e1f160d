#pragma once
// A spill store of project documents in one anonymous scratch file: each state is written
// as its project JSON text into a free range of the file, and the range given back when
// the state is restored or discarded. The bytes of embedded files are shared with the
// project states, so they stay in memory beside the text instead of being written out
// again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "document/history/spill_store.hpp"
#include "model/unpacked_project.hpp"
#include "platform/file_error.hpp"
#include "platform/scratch_file.hpp"
#include "platform/scratch_space.hpp"
#include "platform/temporary_folder.hpp"

namespace document {

class ScratchSpillStore final : public SpillStore {
public:
    // A store whose file is made in `folder`.
    [[nodiscard]] static platform::FileResult<std::unique_ptr<ScratchSpillStore>> create(
        const std::filesystem::path& folder = platform::temporary_folder());

    // None when the project cannot be written as a document or the file cannot be
    // written. The handle's size is the length of the text and an eighth of the embedded
    // bytes it keeps (shared with other states, as the history's estimate counts them).
    std::optional<SpillHandle> spill(const model::Project& project) override;
    // Reads the text back and forgets it.
    std::optional<model::Project> restore(const SpillHandle& handle) override;
    void discard(const SpillHandle& handle) override;

private:
    struct Kept {
        std::uint64_t offset = 0;  // of the text in the file
        std::uint64_t length = 0;
        model::ChunkTable chunks;  // the embedded bytes
    };
    explicit ScratchSpillStore(platform::ScratchFile file) : file_(std::move(file)) {}
    void give_back(const Kept& kept);

    platform::ScratchFile file_;
    platform::ScratchSpace space_;
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, Kept> kept_;  // by handle id
};

}  // namespace document
