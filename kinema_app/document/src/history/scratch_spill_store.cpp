#include "document/history/scratch_spill_store.hpp"

#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "model/copy.hpp"
#include "model/read/project_reader.hpp"
#include "model/write/project_write.hpp"
#include "platform/json_writer.hpp"

namespace document {

platform::FileResult<std::unique_ptr<ScratchSpillStore>> ScratchSpillStore::create(
    const std::filesystem::path& parent) {
    auto folder = platform::PrivateFolder::create("kinema-history", parent);
    if (!folder) return tl::unexpected(std::move(folder.error()));
    return std::unique_ptr<ScratchSpillStore>(new ScratchSpillStore(std::move(*folder)));
}

std::filesystem::path ScratchSpillStore::file_of(std::uint64_t id) const {
    return folder_ / (std::to_string(id) + ".json");
}

std::optional<SpillHandle> ScratchSpillStore::spill(const model::Project& project) {
    const model::LoadedProject loaded{model::clone_project(project), {}, {}};
    platform::json::Writer text;
    auto chunks = model::write::write_project_document(loaded, text);
    if (!chunks) return std::nullopt;

    const std::uint64_t id = next_id_++;
    const std::filesystem::path path = file_of(id);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.text().data(), static_cast<std::streamsize>(text.text().size()));
    out.close();
    if (!out) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    model::ChunkTable& table = chunks_[id];
    for (auto& [chunk_id, chunk] : *chunks) table.emplace(chunk_id, std::move(chunk.bytes));
    return SpillHandle{id, text.text().size()};
}

std::optional<model::Project> ScratchSpillStore::restore(const SpillHandle& handle) {
    const auto chunks = chunks_.find(handle.id);
    if (chunks == chunks_.end()) return std::nullopt;
    const model::ChunkTable table = std::move(chunks->second);
    chunks_.erase(chunks);

    const std::filesystem::path path = file_of(handle.id);
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    std::optional<model::Project> project;
    if (!error && length == handle.size) {
        std::string text(length, '\0');
        std::ifstream in(path, std::ios::binary);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in) {
            auto loaded = model::read_project_text(text, model::PackageManifest{}, table);
            if (loaded) project = std::move(loaded->project);
        }
    }
    std::filesystem::remove(path, error);
    return project;
}

void ScratchSpillStore::discard(const SpillHandle& handle) {
    chunks_.erase(handle.id);
    std::error_code ignored;
    std::filesystem::remove(file_of(handle.id), ignored);
}

}  // namespace document
