// Building a font context over the installed fonts (fontconfig's file list and the XDG font
// folders, every header read), against opening every one of those files with FreeType and
// reading its family name, the way a scan without our own header reader would.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/paired.hpp"
#include "text-engine/font_context.hpp"

namespace {

std::vector<std::string> installed_font_files() {
    std::vector<std::string> files;
    FcInit();
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        if (index == 0 && FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            files.emplace_back(reinterpret_cast<const char*>(file));
        }
    }
    return files;
}

void BM_LoadSystemFonts(benchmark::State& state) {
    const std::vector<std::string> files = installed_font_files();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    bench::run_paired(
        state, "freetype_open", [&] { benchmark::DoNotOptimize(text_engine::load_system_fonts()); },
        [&] {
            for (const std::string& file : files) {
                FT_Face face = nullptr;
                if (FT_New_Face(library, file.c_str(), 0, &face) != 0) continue;
                benchmark::DoNotOptimize(face->family_name);
                FT_Done_Face(face);
            }
        });
    FT_Done_FreeType(library);
    state.counters["files"] = double(files.size());
}

}  // namespace

BENCHMARK(BM_LoadSystemFonts)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
