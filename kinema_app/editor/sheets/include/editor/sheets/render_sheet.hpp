#pragma once
// The export sheet: which of eight formats, which range, which size, dizore blur and sound.
// Its OK ("Choose where") asks where the composition in view goes and queues the export; it
// never changes the project. While it is open it lists the editor's exports.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/controller/editor_entity.hpp"
#include "export/export_settings.hpp"
#include "gui/app/app.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "media-core/movie_settings.hpp"
#include "model/ui_rows.hpp"

namespace editor::sheets {

// One format of the sheet: the export format and the texts of its row.
struct RenderFormat {
    exports::ExportFormat format;
    model::UiRow name;
    model::UiRow description;
};

inline constexpr std::array<RenderFormat, 8> RENDER_FORMATS{{
    {exports::ExportFormat::H264, model::UiRow::FormatMp4, model::UiRow::FormatMp4About},
    {exports::ExportFormat::Hevc, model::UiRow::FormatSmallerMp4, model::UiRow::FormatSmallerMp4About},
    {exports::ExportFormat::ProRes, model::UiRow::FormatProRes, model::UiRow::FormatProResAbout},
    {exports::ExportFormat::ProRes4444, model::UiRow::FormatProRes4444, model::UiRow::FormatProRes4444About},
    {exports::ExportFormat::HevcAlpha, model::UiRow::FormatHevcAlpha, model::UiRow::FormatHevcAlphaAbout},
    {exports::ExportFormat::PngSequence, model::UiRow::FormatPngPictures, model::UiRow::FormatPngPicturesAbout},
    {exports::ExportFormat::Gif, model::UiRow::FormatAnimatedGif, model::UiRow::FormatAnimatedGifAbout},
    {exports::ExportFormat::Lottie, model::UiRow::FormatLottie, model::UiRow::FormatLottieAbout},
}};

// Row p of the list shows the format at position p: ProRes 4444 comes before ProRes 422.
inline constexpr std::array<std::size_t, 8> RENDER_FORMAT_ORDER{0, 1, 3, 2, 4, 5, 6, 7};
inline constexpr std::array<double, 3> RENDER_SCALES{1.0, 0.5, 0.25};

// Rows from here on are not movies: they are always writable and export no sound.
inline constexpr std::size_t kFirstStillRow = 5;

// The format of row `row` (past the last: the last).
exports::ExportFormat format_at_row(std::size_t row);
// Whether the format of row `row` can be written with the codecs in `writable`: a movie
// only when its preset names no codec or one of them.
bool row_available(std::size_t row, std::span<const media_core::VideoCodec> writable);

struct RenderSheet {
    controller::WeakEditor editor;
    std::size_t format_row = 0;
    std::size_t scale_index = 0;  // read as at most 2
    bool use_work_area = false;
    bool dizore_blur = true;
    bool include_sound = true;
    bool confirmed = false;  // OK was clicked

    gui::AnyElement render(gui::Window& window, gui::Context<RenderSheet>& cx);
};

// Opens the export sheet of the editor's current document over `window`, on the work area
// when the composition in view has one; nothing without a document or once the editor is gone.
void open_render_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor);

}  // namespace editor::sheets
