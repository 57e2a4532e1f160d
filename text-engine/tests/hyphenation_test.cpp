// Hyphenation languages, the built-in dictionaries and the Romanian syllable rules.
#include <gtest/gtest.h>
#include <hyphen.h>
#include <lz4.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "hyphen_dictionary.hpp"
#include "hyphen_dictionary_format.hpp"
#include "hyphenation_rules.hpp"
#include "unicode_text.hpp"

namespace text_engine {
namespace {

// A code has to match in full: "eng" is refused although it begins with "en".
TEST(HyphenationLanguage, TakesTwoLetterCodesOfTheTable) {
    EXPECT_EQ(hyphenation_language("en"), HyphenLanguage::English);
    EXPECT_EQ(hyphenation_language("sk"), HyphenLanguage::Slovak);
    EXPECT_EQ(hyphenation_language("eng"), std::nullopt);
    EXPECT_EQ(hyphenation_language("ro"), std::nullopt) << "Romanian has its own rules";
    EXPECT_EQ(hyphenation_language("ja"), std::nullopt);
}

// The expected numbers are syllable lengths in characters, not break offsets, and they add up to
// the word's length: "hyphenation" gives 2 + 4 + 5 = 11. In "hyphénation" the two-byte letter
// counts once, so its lengths add up to 11 as well. Keep that sum right when adding a word.
TEST(HyphenationDictionaries, AreBuiltIn) {
    const struct {
        HyphenLanguage language;
        const char* word;
        std::vector<std::size_t> syllables;
    } cases[] = {
        {HyphenLanguage::English, "hyphenation", {2, 4, 5}},
        {HyphenLanguage::French, "hyphénation", {2, 3, 2, 4}},
        {HyphenLanguage::Slovak, "rozdeľovanie", {3, 4, 2, 3}},
        {HyphenLanguage::German, "silbentrennung", {3, 3, 4, 4}},
        {HyphenLanguage::German, "donaudampfschifffahrt", {2, 3, 5, 6, 5}},  // compound level first
        {HyphenLanguage::Hungarian, "elválasztás", {2, 2, 4, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(dictionary_syllables(c.language, to_utf32(c.word)), c.syllables) << c.word;
    // For these languages one word only has to break somewhere. More than one syllable means at
    // least one hyphen point, so a dictionary that loads but finds nothing would fail here.
    for (HyphenLanguage l : {HyphenLanguage::Czech, HyphenLanguage::Dutch, HyphenLanguage::Italian,
                             HyphenLanguage::Polish, HyphenLanguage::Spanish}) {
        EXPECT_GT(dictionary_syllables(l, to_utf32("abecadlo")).size(), 1u) << static_cast<int>(l);
    }
    // Characters that a dictionary cannot express give an empty list, which differs from the
    // single entry that stands for an unbroken word.
    EXPECT_TRUE(dictionary_syllables(HyphenLanguage::Czech, U"\u6F22\u5B57").empty())
        << "not in the dictionary's encoding";
}

// Words made of a dictionary's own pattern letters, two or three patterns at a time.
std::vector<std::string> pattern_words(const std::string& path, std::size_t most) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // the encoding
    std::vector<std::string> fragments;
    // Three fragments make one word, so reading stops at 3 * most of them: 900 for the 300 words
    // asked for below.
    while (std::getline(in, line) && fragments.size() < 3 * most) {
        // Percent comments and the settings lines, whose keywords contain HYPHEN, hold no pattern
        // letters. Read as patterns they would put keyword text into the test words.
        if (line.empty() || line[0] == '%' || line.find("HYPHEN") != std::string::npos) continue;
        std::string letters;
        // What follows a slash describes a replacement and is no part of the pattern. Without a
        // slash, find gives npos and substr keeps the whole line.
        for (char c : line.substr(0, line.find('/'))) {
            // Digits and the word-edge dots are dropped, so ".a1b" leaves "ab". The cast matters
            // where char is signed: bytes of accented letters would be negative there, compare
            // below the space and be lost.
            if ((c < '0' || c > '9') && c != '.' && static_cast<unsigned char>(c) > ' ') letters += c;
        }
        if (letters.size() > 1) fragments.push_back(letters);
    }
    std::vector<std::string> words;
    // The bound i + 2 leaves out an incomplete last group: seven fragments give two words and the
    // seventh is unused.
    for (std::size_t i = 0; i + 2 < fragments.size(); i += 3)
        words.push_back(fragments[i] + fragments[i + 1] + fragments[i + 2]);
    return words;
}

// The syllables libhyphen finds with the dictionary it parses itself.
std::vector<std::size_t> libhyphen_syllables(HyphenDict* dict, const std::string& word, std::size_t characters) {
    // libhyphen asks for a buffer at least five bytes longer than the word, since it also uses the
    // space behind the last letter.
    std::string hyphens(word.size() + 5, '\0');
    // These three have to start as null. libhyphen allocates the arrays only when a break changes
    // the spelling, and the null test on rep below relies on that.
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate2(dict, word.c_str(), static_cast<int>(word.size()), hyphens.data(), nullptr, &rep, &pos, &cut);
    // rep has one entry per byte of the word, each null or a string of its own, so the strings are
    // freed before the array that holds them. Freeing a null pointer does nothing.
    for (std::size_t i = 0; rep && i < word.size(); ++i) std::free(rep[i]);
    std::free(rep);
    std::free(pos);
    std::free(cut);
    std::vector<std::size_t> syllables;
    std::size_t start = 0;
    // The loop stops before the last character, as a point after it would be the end of the word
    // and not a break. Writing the bound as i + 1 < characters also avoids the wrap-around of
    // characters - 1 at zero.
    for (std::size_t i = 0; i + 1 < characters; ++i) {
        // The values are ASCII digits, and '0' is even, so the lowest bit tells an odd digit,
        // which allows a break, from an even one. For "hyphenation", odd digits at 1 and 5 give
        // lengths 2 and 4, and the rest after the loop is 11 - 6 = 5.
        if (hyphens[i] & 1) {
            syllables.push_back(i + 1 - start);
            start = i + 1;
        }
    }
    syllables.push_back(characters - start);
    return syllables;
}

// The compiled dictionaries hyphenate as libhyphen does with the pattern files (the quick
// ones here; German and Hungarian were checked the same way when the format was made).
TEST(HyphenationDictionaries, HyphenateAsThePatternFilesDo) {
    const std::pair<HyphenLanguage, const char*> languages[] = {
        {HyphenLanguage::English, "hyph_en_US.dic"}, {HyphenLanguage::French, "hyph_fr.dic"},
        {HyphenLanguage::Spanish, "hyph_es_ES.dic"}, {HyphenLanguage::Italian, "hyph_it_IT.dic"},
        {HyphenLanguage::Dutch, "hyph_nl_NL.dic"},
    };
    for (const auto& [language, file] : languages) {
        const std::string path = std::string("/usr/share/hyphen/") + file;
        HyphenDict* parsed = hnj_hyphen_load(path.c_str());
        // The assertion has to end the test here, because the next line reads through the pointer.
        ASSERT_TRUE(parsed) << path;
        const bool utf8 = parsed->utf8 != 0;
        std::size_t compared = 0;
        for (const std::string& word : pattern_words(path, 300)) {
            std::u32string chars;
            // The pattern words are bytes in the file's own encoding, while dictionary_syllables
            // takes code points. A UTF-8 file needs decoding; in the other case each byte value
            // already is the code point.
            if (utf8) {
                chars = to_utf32(word);
            } else {
                // The unsigned loop variable keeps 0xE9 as U+00E9. A signed char would be
                // sign-extended to a value that is no character.
                for (unsigned char c : word) chars.push_back(c);  // ISO 8859-1
            }
            EXPECT_EQ(dictionary_syllables(language, chars), libhyphen_syllables(parsed, word, chars.size()))
                << file << ": " << word;
            ++compared;
        }
        // Without this check, a pattern file that yields no words would pass with nothing
        // compared.
        EXPECT_GT(compared, 20u) << file;
        hnj_hyphen_free(parsed);
    }
}

// A compiled form re-packed after `change` edits its records.
template <class Change>
std::vector<std::uint8_t> repacked(std::span<const std::uint8_t> compiled, Change&& change) {
    // A compiled form is an envelope followed by one LZ4 block. The envelope gives the size of the
    // records before and after packing, and both are needed to unpack them.
    hyphen_format::Envelope envelope;
    std::memcpy(&envelope, compiled.data(), sizeof envelope);
    std::vector<char> records(envelope.record_bytes);
    LZ4_decompress_safe(reinterpret_cast<const char*>(compiled.data()) + sizeof envelope, records.data(),
                        static_cast<int>(envelope.packed_bytes), static_cast<int>(records.size()));
    // `change` may also resize the records, so every size below is taken after this call.
    change(records);
    // LZ4_compressBound gives the worst case, so the compressor cannot run out of room; the unused
    // tail is cut off at the end.
    std::vector<std::uint8_t> out(sizeof envelope +
                                  static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(records.size()))));
    const int packed =
        LZ4_compress_default(records.data(), reinterpret_cast<char*>(out.data()) + sizeof envelope,
                             static_cast<int>(records.size()), static_cast<int>(out.size() - sizeof envelope));
    // Both sizes are brought up to date so that the envelope agrees with the edited records. A
    // refusal then comes from the edit itself and not from a mismatch in the packing.
    envelope.record_bytes = static_cast<std::uint32_t>(records.size());
    envelope.packed_bytes = static_cast<std::uint32_t>(packed);
    std::memcpy(out.data(), &envelope, sizeof envelope);
    out.resize(sizeof envelope + static_cast<std::size_t>(packed));
    return out;
}

// Copying the bytes out lets `at` have any alignment, which a cast pointer into the vector would
// not. The whole record must lie inside `records`.
template <class Record>
Record record_at(const std::vector<char>& records, std::size_t at) {
    Record record;
    std::memcpy(&record, records.data() + at, sizeof record);
    return record;
}

// The counterpart of record_at: edits are made on a copy and take effect only when it is written
// back here.
template <class Record>
void put_record(std::vector<char>& records, std::size_t at, const Record& record) {
    std::memcpy(records.data() + at, &record, sizeof record);
}

// A string added at the end of the pool: its offset.
std::int32_t add_string(std::vector<char>& records, const std::string& text) {
    // The string pool is the last part of the records, so appending moves nothing else and the old
    // pool size is the new string's offset. The terminator counts too: "111" makes the pool 4
    // bytes longer. The insertion may reallocate the vector, which is why callers work on copies
    // of records and not on pointers into it.
    auto header = record_at<hyphen_format::Header>(records, 0);
    const auto offset = static_cast<std::int32_t>(header.string_bytes);
    records.insert(records.end(), text.begin(), text.end());
    records.push_back('\0');
    header.string_bytes += static_cast<std::uint32_t>(text.size() + 1);
    put_record(records, 0, header);
    return offset;
}

// Where the state that the root of the last level (the patterns, after libhyphen's compound
// level) reaches on `ch` lies in the records.
std::size_t pattern_state_at(const std::vector<char>& records, char ch) {
    const auto header = record_at<hyphen_format::Header>(records, 0);
    std::size_t at = sizeof header;
    hyphen_format::Level level;
    for (std::uint32_t l = 0; l < header.levels; ++l) {
        level = record_at<hyphen_format::Level>(records, at);
        at += sizeof level;
        // A level is its Level record, then its states, then its transitions. The earlier levels
        // are skipped whole; for the last one `at` stays on its first state, which is the root.
        if (l + 1 < header.levels) {
            at += level.states * sizeof(hyphen_format::State) + level.transitions * sizeof(hyphen_format::Transition);
        }
    }
    const std::size_t transitions_at = at + level.states * sizeof(hyphen_format::State);
    const auto root = record_at<hyphen_format::State>(records, at);
    // The root is the first state, so its transitions are the first of the level and k can count
    // from 0.
    for (std::size_t k = 0; k < root.transitions; ++k) {
        const auto t =
            record_at<hyphen_format::Transition>(records, transitions_at + k * sizeof(hyphen_format::Transition));
        if (static_cast<char>(t.ch) == ch) return at + static_cast<std::size_t>(t.next) * sizeof(hyphen_format::State);
    }
    // ADD_FAILURE does not end the test, so the root's place is returned and the caller's edit
    // still lands inside the records.
    ADD_FAILURE() << "no transition on " << ch;
    return at;
}

TEST(HyphenDictionary, RefusesDamagedCompiledForms) {
    const std::span<const std::uint8_t> compiled = compiled_dictionary(HyphenLanguage::Italian);
    ASSERT_TRUE(HyphenDictionary::read(compiled));
    // This is the control for the cases below: if the round trip itself were refused, every
    // repacked case would pass for the wrong reason.
    ASSERT_TRUE(HyphenDictionary::read(repacked(compiled, [](std::vector<char>&) {})))
        << "re-packing alone changes nothing";
    const std::vector<std::uint8_t> whole(compiled.begin(), compiled.end());
    // The root of the first level, directly behind the header and that level's record. The cases
    // that need a pattern state call pattern_state_at, which looks in the last level.
    constexpr std::size_t kFirstState = sizeof(hyphen_format::Header) + sizeof(hyphen_format::Level);
    const auto first_transition_at = [](const std::vector<char>& records) {
        hyphen_format::Level level;
        std::memcpy(&level, records.data() + sizeof(hyphen_format::Header), sizeof level);
        return kFirstState + level.states * sizeof(hyphen_format::State);
    };
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short", std::vector<std::uint8_t>(whole.begin(), whole.end() - 1)},
        {"another magic",
         [&] {
             auto b = whole;
             b[0] = 'X';
             return b;
         }()},
        {"records beyond the limit",
         [&] {
             auto b = whole;
             const std::uint32_t huge = hyphen_format::kMostRecordBytes + 1;
             std::memcpy(b.data() + 8, &huge, sizeof huge);
             return b;
         }()},
        {"records cut short", repacked(compiled, [](std::vector<char>& r) { r.resize(r.size() / 2); })},
        {"a transition to no state", repacked(compiled,
                                              [&](std::vector<char>& r) {
                                                  // 1 << 30 is positive in 32 bits, so it gets past a
                                                  // test for negative values and has to be compared
                                                  // with the number of states.
                                                  const std::int32_t nowhere = 1 << 30;
                                                  std::memcpy(r.data() + first_transition_at(r) +
                                                                  offsetof(hyphen_format::Transition, next),
                                                              &nowhere, sizeof nowhere);
                                              })},
        {"a match outside the strings", repacked(compiled,
                                                 [](std::vector<char>& r) {
                                                     const std::int32_t outside = 1 << 30;
                                                     std::memcpy(
                                                         r.data() + kFirstState + offsetof(hyphen_format::State, match),
                                                         &outside, sizeof outside);
                                                 })},
        {"a root that falls back to itself", repacked(compiled,
                                                      [](std::vector<char>& r) {
                                                          auto root = record_at<hyphen_format::State>(r, kFirstState);
                                                          // Index 0 is the root itself, so following fallbacks
                                                          // from it would come back to it without end.
                                                          root.fallback = 0;
                                                          put_record(r, kFirstState, root);
                                                      })},
        {"a match reaching before the word", repacked(compiled,
                                                      [](std::vector<char>& r) {
                                                          // The state is reached after two bytes at the least ('.' and
                                                          // 'a'): three digits would be written from before the first.
                                                          const std::size_t at = pattern_state_at(r, 'a');
                                                          auto state = record_at<hyphen_format::State>(r, at);
                                                          state.match = add_string(r, "111");
                                                          // With the replacement taken away, the length of the
                                                          // match is the only thing wrong with this state.
                                                          state.repl = -1;
                                                          put_record(r, at, state);
                                                      })},
        {"a replacement outside its match", repacked(compiled,
                                                     [](std::vector<char>& r) {
                                                         const std::size_t at = pattern_state_at(r, 'a');
                                                         auto state = record_at<hyphen_format::State>(r, at);
                                                         state.match = add_string(r, "01");
                                                         state.repl = add_string(r, "a=a");
                                                         // 1 + 2 = 3 reaches past the two digits of "01",
                                                         // though either number alone would fit.
                                                         state.replindex = 1;
                                                         state.replcut = 2;
                                                         put_record(r, at, state);
                                                     })},
        {"an empty no-hyphen string", repacked(compiled,
                                               [](std::vector<char>& r) {
                                                   // The edit makes the level point at a string that
                                                   // holds only its terminator. add_string rewrites
                                                   // only the header, so the copy of the level read
                                                   // before it is still good to write back.
                                                   auto level = record_at<hyphen_format::Level>(
                                                       r, sizeof(hyphen_format::Header));
                                                   level.nohyphen = add_string(r, "");
                                                   level.nohyphenl = 0;
                                                   put_record(r, sizeof(hyphen_format::Header), level);
                                               })},
    };
    for (const auto& c : cases) EXPECT_FALSE(HyphenDictionary::read(c.bytes)) << c.label;
    // The same edits within the rules are taken.
    EXPECT_TRUE(HyphenDictionary::read(repacked(compiled, [](std::vector<char>& r) {
        const std::size_t at = pattern_state_at(r, 'a');
        auto state = record_at<hyphen_format::State>(r, at);
        // Two digits are just as many as the two bytes read before this state, and 0 + 2 ends
        // exactly at the end of the match. So the refusals above are due to the lengths and not to
        // added strings as such.
        state.match = add_string(r, "11");
        state.repl = add_string(r, "a=a");
        state.replindex = 0;
        state.replcut = 2;
        put_record(r, at, state);
    })));
}

// Here the numbers are break offsets from the start of the word, unlike the lengths
// dictionary_syllables gives: "aplicare" breaks at 1, 4 and 6 as a-pli-ca-re. They count
// characters: the last word breaks after its third one, which is four bytes in UTF-8. A word
// without a break, such as "aer", gives an empty list.
TEST(RomanianHyphenation, FollowsTheSyllableRules) {
    const struct {
        const char* word;
        std::vector<std::size_t> points;
    } cases[] = {
        {"aplicare", {1, 4, 6}}, {"arta", {2}}, {"astm\u0103", {3}}, {"echipa", {1, 4}}, {"aer", {}},
        {"ARTA", {2}},           {"ama", {1}},  {"abla", {1}},       {"ochi", {1}},      {"\u00EEmp\u021Bit", {3}},
    };
    for (const auto& c : cases) EXPECT_EQ(romanian_hyphen_points(to_utf32(c.word)), c.points) << c.word;
}

}  // namespace
}  // namespace text_engine
