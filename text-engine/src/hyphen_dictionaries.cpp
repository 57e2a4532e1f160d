#include <hyphen.h>
#include <unicode/ucnv.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "hyphenation_rules.hpp"
#include "platform/scope_guard.hpp"
#include "unicode_text.hpp"

// The dictionaries, assembled into the library by hyphen_dictionaries.cmake.
extern "C" {
extern const unsigned char kinema_hyphen_cs[], kinema_hyphen_cs_end[];
extern const unsigned char kinema_hyphen_de[], kinema_hyphen_de_end[];
extern const unsigned char kinema_hyphen_en[], kinema_hyphen_en_end[];
extern const unsigned char kinema_hyphen_es[], kinema_hyphen_es_end[];
extern const unsigned char kinema_hyphen_fr[], kinema_hyphen_fr_end[];
extern const unsigned char kinema_hyphen_hu[], kinema_hyphen_hu_end[];
extern const unsigned char kinema_hyphen_it[], kinema_hyphen_it_end[];
extern const unsigned char kinema_hyphen_nl[], kinema_hyphen_nl_end[];
extern const unsigned char kinema_hyphen_pl[], kinema_hyphen_pl_end[];
extern const unsigned char kinema_hyphen_sk[], kinema_hyphen_sk_end[];
}

namespace text {

namespace {

struct Dictionary {
    std::string_view code;
    HyphenLanguage language;
    const unsigned char* begin;
    const unsigned char* end;
};

const std::array<Dictionary, 10> kDictionaries = {{
    {"cs", HyphenLanguage::Czech, kinema_hyphen_cs, kinema_hyphen_cs_end},
    {"nl", HyphenLanguage::Dutch, kinema_hyphen_nl, kinema_hyphen_nl_end},
    {"en", HyphenLanguage::English, kinema_hyphen_en, kinema_hyphen_en_end},
    {"fr", HyphenLanguage::French, kinema_hyphen_fr, kinema_hyphen_fr_end},
    {"de", HyphenLanguage::German, kinema_hyphen_de, kinema_hyphen_de_end},
    {"hu", HyphenLanguage::Hungarian, kinema_hyphen_hu, kinema_hyphen_hu_end},
    {"it", HyphenLanguage::Italian, kinema_hyphen_it, kinema_hyphen_it_end},
    {"pl", HyphenLanguage::Polish, kinema_hyphen_pl, kinema_hyphen_pl_end},
    {"sk", HyphenLanguage::Slovak, kinema_hyphen_sk, kinema_hyphen_sk_end},
    {"es", HyphenLanguage::Spanish, kinema_hyphen_es, kinema_hyphen_es_end},
}};

struct DictionaryFree {
    void operator()(HyphenDict* d) const { hnj_hyphen_free(d); }
};

// Loaded once per process on first use, read-only afterwards.
const HyphenDict* loaded(HyphenLanguage language) {
    static std::array<std::once_flag, kDictionaries.size()> once;
    static std::array<std::unique_ptr<HyphenDict, DictionaryFree>, kDictionaries.size()> dictionaries;
    const std::size_t i = static_cast<std::size_t>(language);
    std::call_once(once[i], [i] {
        const Dictionary& d = kDictionaries[i];
        FILE* file = fmemopen(const_cast<unsigned char*>(d.begin), static_cast<std::size_t>(d.end - d.begin), "r");
        if (!file) return;
        const platform::ScopeGuard close_file([file] { std::fclose(file); });
        dictionaries[i].reset(hnj_hyphen_load_file(file));
    });
    return dictionaries[i].get();
}

// The word in the dictionary's encoding, one byte per character for the 8-bit encodings.
std::optional<std::string> encoded(const HyphenDict& dict, std::u32string_view word) {
    std::string out;
    if (dict.utf8) {
        for (char32_t c : word) append_utf8(out, c);
        return out;
    }
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(dict.cset, &error);
    if (U_FAILURE(error)) return std::nullopt;
    const platform::ScopeGuard close_converter([converter] { ucnv_close(converter); });
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    for (char32_t c : word) {
        UChar units[2];
        int32_t length = 0;
        U16_APPEND_UNSAFE(units, length, static_cast<UChar32>(c));
        char bytes[8];
        error = U_ZERO_ERROR;
        const int32_t n = ucnv_fromUChars(converter, bytes, sizeof bytes, units, length, &error);
        if (U_FAILURE(error) || n != 1) return std::nullopt;
        out.push_back(bytes[0]);
    }
    return out;
}

void free_replacements(char** rep, int* pos, int* cut, int count) {
    if (rep) {
        for (int i = 0; i < count; ++i) std::free(rep[i]);
    }
    std::free(rep);
    std::free(pos);
    std::free(cut);
}

}  // namespace

std::optional<HyphenLanguage> hyphenation_language(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    for (const Dictionary& d : kDictionaries) {
        if (d.code == code) return d.language;
    }
    return std::nullopt;
}

std::vector<std::size_t> dictionary_syllables(HyphenLanguage language, std::u32string_view word) {
    std::vector<std::size_t> syllables;
    const HyphenDict* dict = loaded(language);
    if (!dict || word.empty()) return syllables;
    const auto bytes = encoded(*dict, word);
    if (!bytes) return syllables;
    std::string hyphens(bytes->size() + 5, '\0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int length = static_cast<int>(bytes->size());
    const int failed = hnj_hyphen_hyphenate2(const_cast<HyphenDict*>(dict), bytes->c_str(), length, hyphens.data(),
                                             nullptr, &rep, &pos, &cut);
    free_replacements(rep, pos, cut, length);
    if (failed) return syllables;
    // hyphens[i] odd: a break after character i (the vector is per character for UTF-8 too).
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        if (hyphens[i] & 1) {
            syllables.push_back(i + 1 - start);
            start = i + 1;
        }
    }
    syllables.push_back(word.size() - start);
    return syllables;
}

}  // namespace text
