#include "hyphen_dictionary.hpp"

#include <lz4.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>

#include "hyphen_dictionary_format.hpp"
#include "platform/scope_guard.hpp"
#include "unicode_text.hpp"

namespace text_engine {

namespace {

namespace format = hyphen_format;

// Records read one after another, each only when all its bytes are there.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <class Record>
    std::optional<Record> next() {
        const auto record = at<Record>(offset_);
        if (record) offset_ += sizeof(Record);
        return record;
    }
    template <class Record>
    std::optional<Record> at(std::size_t offset) const {
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof(Record)) return std::nullopt;
        Record record;
        std::memcpy(&record, bytes_.data() + offset, sizeof record);
        return record;
    }
    bool skip(std::uint64_t count, std::size_t record_size) {
        if (count > (bytes_.size() - offset_) / record_size) return false;
        offset_ += static_cast<std::size_t>(count) * record_size;
        return true;
    }
    std::size_t offset() const { return offset_; }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(offset_); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

struct LevelExtent {
    format::Level level;
    std::size_t states_at = 0;
    std::size_t transitions_at = 0;
};

void free_replacements(char** rep, int* pos, int* cut, std::size_t count) {
    if (rep) {
        for (std::size_t i = 0; i < count; ++i) std::free(rep[i]);
    }
    std::free(rep);
    std::free(pos);
    std::free(cut);
}

// The records inside a compiled file's envelope, uncompressed; nothing when the envelope
// does not hold a whole block of the size it states.
std::optional<std::vector<std::uint8_t>> unpacked_records(std::span<const std::uint8_t> compiled) {
    RecordReader in(compiled);
    const auto envelope = in.next<format::Envelope>();
    if (!envelope || envelope->magic != format::kMagic || envelope->record_bytes > format::kMostRecordBytes ||
        envelope->packed_bytes != in.rest().size()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> records(envelope->record_bytes);
    const int n =
        LZ4_decompress_safe(reinterpret_cast<const char*>(in.rest().data()), reinterpret_cast<char*>(records.data()),
                            static_cast<int>(envelope->packed_bytes), static_cast<int>(records.size()));
    if (n < 0 || static_cast<std::size_t>(n) != records.size()) return std::nullopt;
    return records;
}

// What the check of the walk below needs of one state, packed so that it visits each state
// in one place.
struct WalkState {
    std::uint32_t first_transition = 0;  // in the level's transitions
    std::uint32_t transitions = 0;
    std::int32_t fallback = -1;
    std::uint32_t match_length = 0;  // 0: no match
};

// Whether a state's replacement lies inside its match, where libhyphen's walk indexes it.
bool replacement_inside(const HyphenState& state, std::size_t match_length) {
    if (!state.repl || !state.match) return true;
    return state.replindex >= 0 && state.replcut >= 1 &&
           static_cast<std::size_t>(state.replindex) + static_cast<std::size_t>(state.replcut) <= match_length;
}

// Whether libhyphen's walk over one level stays inside the word and ends. The walk reads '.'
// first, then any bytes, following transitions and, where none fits, fallbacks (to -1, where
// it starts again at the root); on each transition it writes the state's match ending at the
// byte just read. So every fallback chain must end, and no match may be longer than the
// fewest bytes read on reaching its state, which one breadth-first pass finds.
bool walk_stays_inside(std::span<const WalkState> states, std::span<const HyphenTrans> transitions) {
    const auto n = static_cast<std::uint32_t>(states.size());
    const auto at = [&](std::int32_t s) -> const WalkState& { return states[static_cast<std::uint32_t>(s)]; };
    // Fallback chains end: each state is followed once, and a chain that comes back to a
    // state still being followed is a cycle. The fallbacks alone, packed, keep this cheap.
    std::vector<std::int32_t> fallbacks(n);
    for (std::uint32_t s = 0; s < n; ++s) fallbacks[s] = states[s].fallback;
    enum class Mark : std::uint8_t { New, Following, Ends };
    std::vector<Mark> marks(n, Mark::New);
    std::vector<std::uint32_t> chain;
    for (std::uint32_t s = 0; s < n; ++s) {
        std::int32_t next = static_cast<std::int32_t>(s);
        while (next >= 0 && marks[static_cast<std::uint32_t>(next)] == Mark::New) {
            marks[static_cast<std::uint32_t>(next)] = Mark::Following;
            chain.push_back(static_cast<std::uint32_t>(next));
            next = fallbacks[static_cast<std::uint32_t>(next)];
        }
        if (next >= 0 && marks[static_cast<std::uint32_t>(next)] == Mark::Following) return false;
        for (std::uint32_t c : chain) marks[c] = Mark::Ends;
        chain.clear();
    }
    // The fewest bytes read on reaching each state: a fallback reads none, a transition one.
    // The root and its fallbacks see only '.' as the first byte; after it the walk may be
    // back at the root. The counts are kept in a byte each, so that they stay in cache, and
    // stop at kMostCounted (fewer than there may be, so a check against them is no weaker);
    // patterns are far shorter. A state is checked each time it is left, so last with the
    // fewest.
    constexpr std::uint8_t kNever = 255, kMostCounted = 254;
    std::vector<std::uint8_t> fewest(n, kNever);
    std::deque<std::uint32_t> queue;
    const auto reach = [&](std::int32_t s, std::uint8_t bytes, bool first) {
        if (s < 0 || fewest[static_cast<std::uint32_t>(s)] <= bytes) return;
        fewest[static_cast<std::uint32_t>(s)] = bytes;
        if (first) {
            queue.push_front(static_cast<std::uint32_t>(s));
        } else {
            queue.push_back(static_cast<std::uint32_t>(s));
        }
    };
    reach(0, 1, false);
    for (std::int32_t s = 0; s >= 0; s = at(s).fallback) {
        for (const HyphenTrans& t : transitions.subspan(at(s).first_transition, at(s).transitions)) {
            if (t.ch == '.') reach(t.new_state, 1, false);
        }
    }
    while (!queue.empty()) {
        const std::uint32_t s = queue.front();
        queue.pop_front();
        const WalkState& state = states[s];
        const std::uint8_t bytes = fewest[s];
        if (state.match_length > bytes) return false;
        reach(state.fallback, bytes, true);
        const auto next = static_cast<std::uint8_t>(std::min<int>(bytes + 1, kMostCounted));
        for (const HyphenTrans& t : transitions.subspan(state.first_transition, state.transitions)) {
            reach(t.new_state, next, false);
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<const HyphenDictionary> HyphenDictionary::read(std::span<const std::uint8_t> compiled) {
    const auto records = unpacked_records(compiled);
    if (!records) return nullptr;
    RecordReader in(*records);
    const auto header = in.next<format::Header>();
    if (!header || header->levels == 0 || header->levels > format::kMostLevels) return nullptr;
    // Where every level's records lie, checked against the bytes there are before anything
    // is allocated.
    std::vector<LevelExtent> extents;
    std::size_t state_count = 0, transition_count = 0;
    for (std::uint32_t i = 0; i < header->levels; ++i) {
        const auto level = in.next<format::Level>();
        if (!level || level->states == 0 || level->states > std::numeric_limits<std::int32_t>::max()) return nullptr;
        LevelExtent extent{*level, in.offset(), 0};
        if (!in.skip(level->states, sizeof(format::State))) return nullptr;
        extent.transitions_at = in.offset();
        if (!in.skip(level->transitions, sizeof(format::Transition))) return nullptr;
        state_count += level->states;
        transition_count += level->transitions;
        extents.push_back(extent);
    }
    const std::span<const std::uint8_t> pool = in.rest();
    if (pool.size() != header->string_bytes || (!pool.empty() && pool.back() != 0)) return nullptr;

    std::unique_ptr<HyphenDictionary> out(new HyphenDictionary());
    out->strings_.assign(pool.begin(), pool.end());
    out->states_.resize(state_count);
    out->transitions_.resize(transition_count);
    out->levels_.resize(extents.size());
    // A string of the pool (the pool ends with a zero, so every one is terminated there).
    const auto string_at = [&](std::int32_t offset, char*& to) {
        if (offset == -1) {
            to = nullptr;
            return true;
        }
        if (offset < 0 || static_cast<std::size_t>(offset) >= out->strings_.size()) return false;
        to = out->strings_.data() + offset;
        return true;
    };

    std::size_t state_base = 0, transition_base = 0;
    std::vector<WalkState> walk;
    for (std::size_t l = 0; l < extents.size(); ++l) {
        const format::Level& level = extents[l].level;
        const auto states = static_cast<std::int32_t>(level.states);
        std::uint32_t first_transition = 0;
        walk.resize(level.states);
        for (std::uint32_t j = 0; j < level.states; ++j) {
            const auto s = in.at<format::State>(extents[l].states_at + j * sizeof(format::State));
            HyphenState& state = out->states_[state_base + j];
            if (!s || !string_at(s->match, state.match) || !string_at(s->repl, state.repl) || s->fallback < -1 ||
                s->fallback >= states || s->transitions > level.transitions - first_transition) {
                return nullptr;
            }
            state.replindex = s->replindex;
            state.replcut = s->replcut;
            const std::size_t match_length = state.match ? std::strlen(state.match) : 0;
            if (!replacement_inside(state, match_length)) return nullptr;
            walk[j] = {first_transition, s->transitions, s->fallback, static_cast<std::uint32_t>(match_length)};
            state.fallback_state = s->fallback;
            state.num_trans = s->transitions;
            state.trans = s->transitions ? &out->transitions_[transition_base + first_transition] : nullptr;
            first_transition += s->transitions;
        }
        if (first_transition != level.transitions) return nullptr;
        for (std::uint32_t k = 0; k < level.transitions; ++k) {
            const auto t = in.at<format::Transition>(extents[l].transitions_at + k * sizeof(format::Transition));
            if (!t || t->next < 0 || t->next >= states) return nullptr;
            out->transitions_[transition_base + k] = HyphenTrans{static_cast<char>(t->ch), t->next};
        }

        HyphenDict& dict = out->levels_[l];
        dict.lhmin = static_cast<char>(level.lhmin);
        dict.rhmin = static_cast<char>(level.rhmin);
        dict.clhmin = static_cast<char>(level.clhmin);
        dict.crhmin = static_cast<char>(level.crhmin);
        if (!string_at(level.nohyphen, dict.nohyphen) || level.nohyphenl < 0) return nullptr;
        if (dict.nohyphen) {
            std::size_t at = static_cast<std::size_t>(level.nohyphen);
            // nohyphenl + 1 strings, all inside the pool and none empty.
            for (std::int32_t i = 0; i <= level.nohyphenl; ++i) {
                if (at >= out->strings_.size() || out->strings_[at] == 0) return nullptr;
                at += std::strlen(out->strings_.data() + at) + 1;
            }
        }
        dict.nohyphenl = level.nohyphenl;
        dict.num_states = states;
        std::memcpy(dict.cset, level.charset.data(), format::kCharsetBytes);
        dict.cset[format::kCharsetBytes - 1] = 0;
        dict.utf8 = level.utf8;
        dict.states = &out->states_[state_base];
        if (!walk_stays_inside(walk, {out->transitions_.data() + transition_base, level.transitions})) return nullptr;
        dict.nextlevel = l + 1 < extents.size() ? &out->levels_[l + 1] : nullptr;
        state_base += level.states;
        transition_base += level.transitions;
    }
    if (!out->read_encoding()) return nullptr;
    return out;
}

bool HyphenDictionary::read_encoding() {
    const HyphenDict& dict = levels_.front();
    if (dict.utf8) return true;
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(dict.cset, &error);
    if (U_FAILURE(error)) return false;
    const platform::ScopeGuard close_converter([converter] { ucnv_close(converter); });
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    for (int b = 1; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        UChar units[4];
        error = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(converter, units, 4, &byte, 1, &error);
        if (U_FAILURE(error) || n != 1 || U16_IS_SURROGATE(units[0])) continue;
        bytes_.push_back({static_cast<char32_t>(units[0]), byte});
    }
    std::sort(bytes_.begin(), bytes_.end());
    return true;
}

std::optional<std::string> HyphenDictionary::encoded(std::u32string_view word) const {
    std::string out;
    out.reserve(word.size() * (levels_.front().utf8 ? 4 : 1));
    for (char32_t c : word) {
        if (levels_.front().utf8) {
            append_utf8(out, c);
            continue;
        }
        const auto found = std::lower_bound(bytes_.begin(), bytes_.end(), std::pair<char32_t, char>{c, '\0'},
                                            [](const auto& a, const auto& b) { return a.first < b.first; });
        if (found == bytes_.end() || found->first != c) return std::nullopt;
        out.push_back(found->second);
    }
    return out;
}

std::vector<std::size_t> HyphenDictionary::syllables(std::u32string_view word) const {
    std::vector<std::size_t> syllables;
    if (word.empty()) return syllables;
    const auto bytes = encoded(word);
    if (!bytes || bytes->size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2)) return syllables;
    std::string hyphens(bytes->size() + 5, '\0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    // libhyphen takes the dictionary as mutable but only reads it.
    HyphenDict* dict = const_cast<HyphenDict*>(&levels_.front());
    const int failed = hnj_hyphen_hyphenate2(dict, bytes->c_str(), static_cast<int>(bytes->size()), hyphens.data(),
                                             nullptr, &rep, &pos, &cut);
    free_replacements(rep, pos, cut, bytes->size());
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

}  // namespace text_engine
