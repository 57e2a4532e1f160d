/*
 * Answers font questions through fontconfig, with ICU supplying script samples and likely locales.
 * Generic and substitute requests run fontconfig's rules on a pattern holding one family name and
 * read the edited list back. Script fallback instead builds a pattern from sample characters and a
 * language, sorts the installed fonts against it and keeps those that cover the sample. The null
 * configuration passed to fontconfig means its current one, which FcInit sets up.
 */
#include "font_configuration.hpp"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "platform/scope_guard.hpp"
#include "text-engine/family_substitutes.hpp"

namespace text_engine {

namespace {

constexpr std::array<std::string_view, 8> kGenericNames = {"serif",   "sans-serif", "monospace", "cursive",
                                                           "fantasy", "system-ui",  "emoji",     "math"};

// macOS families fontconfig has no rule for, and the generic family that stands in for them.
struct StandIn {
    // Written in lower case, because substitutes() compares it with a lowered name.
    std::string_view family;
    std::string_view generic;
};
constexpr std::array<StandIn, 7> kStandIns = {{
    {"menlo", "monospace"},
    {"sf mono", "monospace"},
    {"monaco", "monospace"},
    {"helvetica neue", "sans-serif"},
    {"lucida grande", "sans-serif"},
    {"sf pro text", "sans-serif"},
    {"sf pro display", "sans-serif"},
}};

// Changes only A to Z, whatever the locale; the bytes of other UTF-8 letters pass unchanged.
std::string ascii_lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return out;
}

bool is_generic_name(std::string_view name) {
    const std::string lower = ascii_lower(name);
    return std::find(kGenericNames.begin(), kGenericNames.end(), lower) != kGenericNames.end();
}

struct PatternCloser {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternCloser>;

// The family list fontconfig's rules make of a family name, up to the generic fallback
// that its rules append.
std::vector<std::string> configured_families(std::string_view family) {
    Pattern pattern(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    std::vector<std::string> out;
    FcChar8* value = nullptr;
    // The strings belong to the pattern, so each kept name is copied out before the pattern is
    // destroyed.
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        const std::string_view v(reinterpret_cast<const char*>(value));
        // A generic name after the first place ends the list, as the generic fallback starts
        // there. The first place is exempt, since the request may itself be generic. If the rules
        // turn Helvetica into Helvetica, Nimbus Sans, sans-serif, DejaVu Sans, the result is
        // Nimbus Sans alone.
        if (i > 0 && is_generic_name(v)) break;
        if (ascii_lower(v) == ascii_lower(family)) continue;
        if (std::find(out.begin(), out.end(), v) == out.end()) out.emplace_back(v);
    }
    return out;
}

// Characters of the script's sample text, through ICU.
std::u32string sample_text(const ScriptTag& script) {
    const std::string tag(script.begin(), script.end());
    const int32_t code = u_getPropertyValueEnum(UCHAR_SCRIPT, tag.c_str());
    if (code < 0) return {};
    UChar sample[16];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = uscript_getSampleString(static_cast<UScriptCode>(code), sample, 16, &error);
    std::u32string out;
    // A sample of exactly 16 units is accepted: ICU then only warns that no terminator fitted,
    // whereas a longer one is an error.
    if (U_FAILURE(error) || length <= 0 || length > 16) return out;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // Joins a surrogate pair into one character and advances i itself, so the loop header has
        // no step.
        U16_NEXT(sample, i, length, c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

struct LocaleParts {
    std::string language;
    std::string script;
    std::string region;
};

// Fills in the subtags a locale leaves out, so zh-TW yields zh, Hant and TW. The error is reset
// before each ICU call because ICU functions do nothing when handed a failed code; a part that
// fails is left empty.
LocaleParts likely_parts(const std::string& tag) {
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode error = U_ZERO_ERROR;
    uloc_addLikelySubtags(tag.c_str(), likely, ULOC_FULLNAME_CAPACITY, &error);
    if (U_FAILURE(error)) return {};
    char part[ULOC_FULLNAME_CAPACITY] = {};
    LocaleParts parts;
    error = U_ZERO_ERROR;
    uloc_getLanguage(likely, part, ULOC_FULLNAME_CAPACITY, &error);
    parts.language = U_SUCCESS(error) ? part : "";
    error = U_ZERO_ERROR;
    uloc_getScript(likely, part, ULOC_FULLNAME_CAPACITY, &error);
    parts.script = U_SUCCESS(error) ? part : "";
    error = U_ZERO_ERROR;
    uloc_getCountry(likely, part, ULOC_FULLNAME_CAPACITY, &error);
    parts.region = U_SUCCESS(error) ? part : "";
    return parts;
}

bool script_fits(const std::string& locale_script, const ScriptTag& script) {
    const std::string tag(script.begin(), script.end());
    if (locale_script == tag) return true;
    // Han characters belong to the Chinese, Japanese and Korean writing systems alike.
    return tag == "Hani" &&
           (locale_script == "Hans" || locale_script == "Hant" || locale_script == "Jpan" || locale_script == "Kore");
}

// The language fontconfig is asked for: the given one when it writes `script`, else the
// script's most likely language; Chinese is told apart by its written form.
std::string canonical_language(const ScriptTag& script, const std::optional<std::string>& language) {
    LocaleParts parts;
    if (language && !language->empty()) {
        parts = likely_parts(*language);
        // A language that does not write the script is dropped: English asked for Hani has script
        // Latn, so the script's own likely language is used instead and gives zh-cn.
        if (!script_fits(parts.script, script)) parts = {};
    }
    if (parts.language.empty()) parts = likely_parts("und_" + std::string(script.begin(), script.end()));
    if (parts.language == "zh") {
        // The region is tested before the script, as zh-Hant-HK would otherwise match Hant and
        // come out as zh-tw.
        if (parts.region == "HK" || parts.region == "MO") return "zh-hk";
        return parts.script == "Hant" || parts.region == "TW" ? "zh-tw" : "zh-cn";
    }
    return parts.language;
}

constexpr std::size_t kFallbackFamilies = 4;

class SystemFontConfiguration final : public FontConfiguration {
public:
    std::vector<std::string> generic_families(std::string_view generic) const override {
        return configured_families(generic);
    }

    std::vector<std::string> substitutes(std::string_view family) const override {
        std::vector<std::string> out;
        const std::string lower = ascii_lower(family);
        for (const StandIn& s : kStandIns) {
            if (s.family == lower) out = configured_families(s.generic);
        }
        for (std::string& f : configured_families(family)) {
            if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(std::move(f));
        }
        return out;
    }

    std::vector<std::string> fallback_families(const ScriptTag& script,
                                               const std::optional<std::string>& language) const override {
        std::vector<std::string> out;
        const std::u32string sample = sample_text(script);
        if (sample.empty()) return out;
        Pattern pattern(FcPatternCreate());
        FcCharSet* wanted = FcCharSetCreate();
        // The pattern holds its own reference to the set, so this one must still be released.
        const platform::ScopeGuard free_wanted([wanted] { FcCharSetDestroy(wanted); });
        for (char32_t c : sample) FcCharSetAddChar(wanted, c);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
        const std::string lang = canonical_language(script, language);
        if (!lang.empty()) FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
        // FcFontSort expects both substitutions beforehand: the configured rules first, then
        // defaults for values still missing.
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        FcFontSet* fonts = FcFontSort(nullptr, pattern.get(), FcTrue, nullptr, &result);
        if (!fonts) return out;
        const platform::ScopeGuard free_fonts([fonts] { FcFontSetDestroy(fonts); });
        for (int i = 0; i < fonts->nfont && out.size() < kFallbackFamilies; ++i) {
            FcCharSet* has = nullptr;
            FcChar8* family = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
                FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) {
                continue;
            }
            // Sorting ranks fonts by closeness and does not promise coverage, so the whole sample
            // is checked against each font.
            if (!std::all_of(sample.begin(), sample.end(), [&](char32_t c) { return FcCharSetHasChar(has, c); })) {
                continue;
            }
            const std::string name(reinterpret_cast<const char*>(family));
            // Styles of one family arrive as separate fonts, and the family counts once toward the
            // limit.
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        }
        return out;
    }
};

// An unset variable reads as empty, so callers treat the two alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::shared_ptr<const FontConfiguration> system_font_configuration() {
    FcInit();
    return std::make_shared<SystemFontConfiguration>();
}

std::vector<std::string> family_substitutes(std::string_view family) {
    const auto config = system_font_configuration();
    return is_generic_name(family) ? config->generic_families(family) : config->substitutes(family);
}

FontSources system_font_sources() {
    FontSources sources;
    FcInit();
    // This set belongs to the configuration and must not be destroyed, unlike the one FcFontSort
    // returns. It holds an entry per face, so a file with several faces can be listed several
    // times.
    if (FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
                sources.files.emplace_back(reinterpret_cast<const char*>(file));
            }
        }
    }
    const std::string home = environment("HOME");
    const std::string data_home = environment("XDG_DATA_HOME");
    if (!data_home.empty()) sources.folders.push_back(data_home + "/fonts");
    else if (!home.empty()) sources.folders.push_back(home + "/.local/share/fonts");
    if (!home.empty()) sources.folders.push_back(home + "/.fonts");
    std::string dirs = environment("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    for (std::size_t at = 0; at <= dirs.size();) {
        // Without a further colon, npos is cut to the string's length, so the last entry is read
        // too. Empty entries are skipped: /a::/b gives /a/fonts and /b/fonts, with `at` going 0,
        // 3, 4 and 7.
        const std::size_t colon = std::min(dirs.find(':', at), dirs.size());
        if (colon > at) sources.folders.push_back(dirs.substr(at, colon - at) + "/fonts");
        at = colon + 1;
    }
    return sources;
}

}  // namespace text_engine
