#pragma once
// What the writer of one format gets once the common steps of an export are done (the
// composition found, the range and the output size worked out), and what it gives back.
// Writers run on the export's job thread; a movie's frames are drawn on a thread of the
// movie writer's own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "export/export_settings.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace exports {

// The export's side of its job: the cancel flag, read between frames and clips, and its
// progress, a fraction 0..1, reported on the job thread. The flag may be read on another
// thread while progress is reported.
class ExportProgress {
public:
    virtual ~ExportProgress() = default;
    virtual bool cancelled() const = 0;
    virtual void report(double fraction) = 0;
};

struct [[nodiscard]] ExportError {
    std::string text;  // what the user reads inside "The export failed ({})."
    const std::string& display() const { return text; }
    bool operator==(const ExportError&) const = default;
};

// The output path, or why the export ended without it.
using ExportResult = tl::expected<std::string, ExportError>;

struct FormatExport {
    std::shared_ptr<const model::Project> project;  // dizore blur already switched off when asked
    const model::Composition* composition = nullptr;  // in `project`, never null
    std::optional<std::filesystem::path> document_folder;  // resolves relative file paths
    ExportSettings settings;
    double start = 0, end = 0;  // seconds; end > start
    std::uint32_t width = 0, height = 0;  // the output size, at least 1 (even and at least 2 for movies)
    ExportProgress* progress = nullptr;  // never null
};

// One writer per format; each reports its progress and honours the cancel flag.
ExportResult export_png_sequence(const FormatExport& job);
ExportResult export_gif(const FormatExport& job);
ExportResult export_movie(const FormatExport& job);
ExportResult export_lottie(const FormatExport& job);

}  // namespace exports
