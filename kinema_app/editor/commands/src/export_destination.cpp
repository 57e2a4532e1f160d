/*
 * Chooses the folder, file name and extension an export is offered or saved with. Both the
 * suggested name and the final path take their extension from one function, so they agree for a
 * given format.
 */
#include <cstddef>
#include <utility>

#include "document/sessions/file_extension.hpp"
#include "document/sessions/prompt_folder.hpp"
#include "editor/commands/export_commands.hpp"
#include "export/file_stem.hpp"
#include "media-core/export_preset.hpp"

namespace editor::commands {

namespace {

std::string_view container_extension(media_core::MovieContainer container) {
    switch (container) {
        case media_core::MovieContainer::QuickTime: return "mov";
        case media_core::MovieContainer::M4a: return "m4a";
        // Leaves the switch for the shared `mp4` result, which also covers a value outside the
        // enumeration.
        case media_core::MovieContainer::Mpeg4: break;
    }
    return "mp4";
}

// None for the picture sequence.
std::optional<std::string_view> extension_of(exports::ExportFormat format) {
    switch (format) {
        case exports::ExportFormat::PngSequence: return std::nullopt;
        case exports::ExportFormat::Gif: return "gif";
        case exports::ExportFormat::Lottie: return "json";
        default: break;
    }
    // The remaining formats take their extension from their preset's container; a format without a
    // preset falls back to `mp4`.
    const std::optional<std::string_view> id = exports::preset_for_format(format);
    const media_core::ExportPreset* preset = id ? media_core::export_preset_by_id(*id) : nullptr;
    return preset ? container_extension(preset->container) : "mp4";
}

}  // namespace

std::filesystem::path default_export_folder(const document::DocumentSession& session) {
    return document::prompt_folder(session, "Movies");
}

std::string export_file_name(std::string_view name, exports::ExportFormat format) {
    std::string file = exports::file_stem_from_name(name);
    // A stem `Intro` becomes `Intro.gif` for Gif and stays `Intro` for a picture sequence.
    if (const auto extension = extension_of(format)) file.append(".").append(*extension);
    return file;
}

std::filesystem::path with_export_extension(std::filesystem::path chosen, exports::ExportFormat format) {
    const std::optional<std::string_view> extension = extension_of(format);
    // A picture sequence has no extension to set, so its path comes back as chosen.
    return extension ? document::with_extension(std::move(chosen), *extension) : chosen;
}

}  // namespace editor::commands
