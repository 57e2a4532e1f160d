/*
 * Stores spilled project states in a scratch file and reads them back on demand. The project's
 * document text goes into a claimed range of the file, while its binary chunks stay in memory
 * beside the offset and length. A handle's id leads to that record, and the record ends with the
 * first restore or discard.
 */
#include "document/history/scratch_spill_store.hpp"

#include <span>
#include <string>
#include <utility>

#include "model/copy.hpp"
#include "model/read/project_reader.hpp"
#include "model/write/project_write.hpp"
#include "platform/json_writer.hpp"

namespace document {

platform::FileResult<std::unique_ptr<ScratchSpillStore>> ScratchSpillStore::create(
    const std::filesystem::path& folder) {
    auto file = platform::ScratchFile::create(folder);
    if (!file) return tl::unexpected(std::move(file.error()));
    return std::unique_ptr<ScratchSpillStore>(new ScratchSpillStore(std::move(*file)));
}

std::optional<SpillHandle> ScratchSpillStore::spill(const model::Project& project) {
    const model::LoadedProject loaded{model::clone_project(project), {}, {}};
    platform::json::Writer text;
    auto chunks = model::write::write_project_document(loaded, text);
    if (!chunks) return std::nullopt;
    const std::string_view bytes = text.text();
    Kept kept{space_.claim(bytes.size()), bytes.size(), {}};
    if (!file_.write_at(kept.offset, std::span<const char>(bytes.data(), bytes.size()))) {
        // The range was claimed before the write, so a failed write has to return it.
        give_back(kept);
        return std::nullopt;
    }

    SpillHandle handle{next_id_++, bytes.size()};
    for (auto& [chunk_id, chunk] : *chunks) {
        // Chunks count for an eighth of their size: 10000 bytes of text with a chunk of 8000 give
        // 11000.
        handle.size += chunk.bytes->size() / 8;
        kept.chunks.emplace(chunk_id, std::move(chunk.bytes));
    }
    kept_.emplace(handle.id, std::move(kept));
    return handle;
}

std::optional<model::Project> ScratchSpillStore::restore(const SpillHandle& handle) {
    const auto found = kept_.find(handle.id);
    if (found == kept_.end()) return std::nullopt;
    const Kept kept = std::move(found->second);
    // The record goes before the outcome is known, so a handle can be restored once at most, even
    // if reading fails. A later discard of it does nothing.
    kept_.erase(found);

    std::string text(kept.length, '\0');
    const bool read = file_.read_at(kept.offset, std::span<char>(text.data(), text.size()));
    // Must follow the read, as giving the range back may truncate the file.
    give_back(kept);
    if (!read) return std::nullopt;
    auto loaded = model::read_project_text(text, model::PackageManifest{}, kept.chunks);
    if (!loaded) return std::nullopt;
    return std::move(loaded->project);
}

void ScratchSpillStore::discard(const SpillHandle& handle) {
    const auto found = kept_.find(handle.id);
    if (found == kept_.end()) return;
    give_back(found->second);
    kept_.erase(found);
}

void ScratchSpillStore::give_back(const Kept& kept) {
    if (space_.release(kept.offset, kept.length)) file_.truncate(space_.end());
}

}  // namespace document
