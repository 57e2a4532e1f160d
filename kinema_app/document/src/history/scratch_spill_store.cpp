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
    if (!file_.write_at(end_, std::span<const char>(bytes.data(), bytes.size()))) {
        file_.release(end_, bytes.size());
        return std::nullopt;
    }

    SpillHandle handle{next_id_++, bytes.size(), end_, bytes.size()};
    end_ += bytes.size();
    model::ChunkTable& table = chunks_[handle.id];
    for (auto& [chunk_id, chunk] : *chunks) {
        handle.size += chunk.bytes->size();
        table.emplace(chunk_id, std::move(chunk.bytes));
    }
    return handle;
}

std::optional<model::Project> ScratchSpillStore::restore(const SpillHandle& handle) {
    const auto chunks = chunks_.find(handle.id);
    if (chunks == chunks_.end()) return std::nullopt;
    const model::ChunkTable table = std::move(chunks->second);
    chunks_.erase(chunks);
    if (!holds(handle)) return std::nullopt;

    std::string text(handle.length, '\0');
    const bool read = file_.read_at(handle.offset, std::span<char>(text.data(), text.size()));
    file_.release(handle.offset, handle.length);
    if (!read) return std::nullopt;
    auto loaded = model::read_project_text(text, model::PackageManifest{}, table);
    if (!loaded) return std::nullopt;
    return std::move(loaded->project);
}

void ScratchSpillStore::discard(const SpillHandle& handle) {
    if (chunks_.erase(handle.id) != 0 && holds(handle)) file_.release(handle.offset, handle.length);
}

bool ScratchSpillStore::holds(const SpillHandle& handle) const {
    return handle.offset <= end_ && handle.length <= end_ - handle.offset;
}

}  // namespace document
