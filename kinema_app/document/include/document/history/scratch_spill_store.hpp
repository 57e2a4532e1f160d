#pragma once
// A spill store of project documents in scratch files: each state is written as its
// project JSON text into a folder only this user can enter, removed with the store. The
// bytes of embedded files are shared with the project states, so they stay in memory
// beside the text instead of being written out again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "document/history/spill_store.hpp"
#include "model/unpacked_project.hpp"
#include "platform/file_error.hpp"
#include "platform/private_folder.hpp"
#include "platform/temporary_folder.hpp"

namespace document {

class ScratchSpillStore final : public SpillStore {
public:
    // A store whose folder is made in `parent`.
    [[nodiscard]] static platform::FileResult<std::unique_ptr<ScratchSpillStore>> create(
        const std::filesystem::path& parent = platform::temporary_folder());

    // None when the project cannot be written as a document or the file cannot be
    // written. The handle's size is the length of the text.
    std::optional<SpillHandle> spill(const model::Project& project) override;
    // Reads the text back (checked against the handle's size first) and forgets it.
    std::optional<model::Project> restore(const SpillHandle& handle) override;
    void discard(const SpillHandle& handle) override;

private:
    explicit ScratchSpillStore(platform::PrivateFolder folder) : folder_(std::move(folder)) {}
    std::filesystem::path file_of(std::uint64_t id) const;

    platform::PrivateFolder folder_;
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, model::ChunkTable> chunks_;  // by handle id
};

}  // namespace document
