// Compiles a libhyphen pattern file (".dic") into the form the text engine builds in
// (hyphen_dictionary_format.hpp). libhyphen parses a large pattern set slowly (its state
// table hashes into a fixed number of buckets), so the parse happens here, once, at build
// time, and the program only reads the finished automaton back.
//
// Usage: compile_hyphen_dictionary <patterns.dic> <output>

#include <hyphen.h>
#include <lz4hc.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "hyphen_dictionary_format.hpp"

namespace {

namespace format = text_engine::hyphen_format;

// Copies the record's memory as it is, so byte order and field layout are those of the machine
// that runs the tool, and the reader has to use the same record types on a matching platform.
template <class Record>
void append(std::vector<char>& out, const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const char* bytes = reinterpret_cast<const char*>(&record);
    out.insert(out.end(), bytes, bytes + sizeof record);
}

// Strings of all levels lie in one buffer and records refer to them by offset from the pool's
// start, not the file's. Equal strings are not merged.
class StringPool {
public:
    // The offset of `length` bytes from `text` (their terminating zeros included), or
    // nothing when the pool would outgrow the offsets.
    std::optional<std::int32_t> add(const char* text, std::size_t length) {
        // Keeping the whole pool within the signed 32-bit range means that neither an offset nor
        // the pool size in the header can overflow.
        if (bytes_.size() + length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        const auto offset = static_cast<std::int32_t>(bytes_.size());
        bytes_.append(text, length);
        return offset;
    }
    std::optional<std::int32_t> add(const char* text) {
        // A missing string becomes -1, which stays distinct from an empty one: that gets a real
        // offset and takes one zero byte.
        if (!text) return -1;
        return add(text, std::strlen(text) + 1);
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The "no hyphen" list: nohyphenl + 1 strings, one after another.
std::optional<std::int32_t> add_nohyphen(StringPool& pool, const HyphenDict& level) {
    if (!level.nohyphen) return -1;
    std::size_t length = 0;
    // `length` is always the start of the next string. With `nohyphenl` 1 and the strings "ab" and
    // "c" it goes from 0 to 3 to 5, zeros included.
    for (int i = 0; i <= level.nohyphenl; ++i) length += std::strlen(level.nohyphen + length) + 1;
    return pool.add(level.nohyphen, length);
}

// The result is a header, then for each level its `Level` record, all its states and all its
// transitions, and last the string pool shared by the levels. Nothing is returned if a count or
// offset does not fit its field.
std::optional<std::vector<char>> compile(const HyphenDict& dictionary) {
    std::vector<const HyphenDict*> levels;
    for (const HyphenDict* d = &dictionary; d; d = d->nextlevel) {
        // Tested before adding, so exactly `kMostLevels` levels are still accepted.
        if (levels.size() == format::kMostLevels) return std::nullopt;
        levels.push_back(d);
    }
    StringPool pool;
    std::vector<char> out;
    // Holds the place only: the pool's size is known once all levels have added their strings, and
    // the header is then overwritten.
    append(out, format::Header{static_cast<std::uint32_t>(levels.size()), 0});
    for (const HyphenDict* d : levels) {
        format::Level level;
        level.lhmin = d->lhmin;
        level.rhmin = d->rhmin;
        level.clhmin = d->clhmin;
        level.crhmin = d->crhmin;
        const auto nohyphen = add_nohyphen(pool, *d);
        // Refusing counts below 1 also keeps a negative one from turning into a huge unsigned
        // number in `level.states`.
        if (!nohyphen || d->num_states < 1) return std::nullopt;
        level.nohyphen = *nohyphen;
        level.nohyphenl = d->nohyphenl;
        level.utf8 = d->utf8;
        std::memcpy(level.charset.data(), d->cset, format::kCharsetBytes);
        level.states = static_cast<std::uint32_t>(d->num_states);
        // Summed in 64 bits so that the total can be compared with the 32-bit limit before it is
        // narrowed.
        std::uint64_t transitions = 0;
        for (int i = 0; i < d->num_states; ++i) transitions += static_cast<std::uint64_t>(d->states[i].num_trans);
        if (transitions > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        level.transitions = static_cast<std::uint32_t>(transitions);
        append(out, level);

        // A state stores how many transitions it has but not where they begin. A reader has to add
        // up the counts in order: with counts 2, 0 and 3, the third state's transitions begin at
        // index 2 of the level. Both loops must therefore visit the states in the same order.
        for (int i = 0; i < d->num_states; ++i) {
            const HyphenState& s = d->states[i];
            const auto match = pool.add(s.match);
            const auto repl = pool.add(s.repl);
            // A transition count outside 0 to 65535 would change its value when narrowed to 16
            // bits, and shift all later transitions for the reader.
            if (!match || !repl || s.num_trans < 0 || s.num_trans > std::numeric_limits<std::uint16_t>::max()) {
                return std::nullopt;
            }
            append(out, format::State{*match, *repl, s.fallback_state, static_cast<std::uint16_t>(s.num_trans),
                                      s.replindex, s.replcut});
        }
        for (int i = 0; i < d->num_states; ++i) {
            for (int t = 0; t < d->states[i].num_trans; ++t) {
                const HyphenTrans& tr = d->states[i].trans[t];
                append(out, format::Transition{tr.ch, tr.new_state});
            }
        }
    }
    const format::Header header{static_cast<std::uint32_t>(levels.size()),
                                static_cast<std::uint32_t>(pool.bytes().size())};
    // Replaces the placeholder in place; the size is the same, so the records behind it do not
    // move.
    std::memcpy(out.data(), &header, sizeof header);
    out.insert(out.end(), pool.bytes().begin(), pool.bytes().end());
    return out;
}

// The envelope and the records as one LZ4 block, packed as tightly as LZ4 goes.
std::optional<std::vector<char>> pack(const std::vector<char>& records) {
    if (records.size() > format::kMostRecordBytes) return std::nullopt;
    // The worst-case size for this input, so that compression cannot run out of room.
    const int bound = LZ4_compressBound(static_cast<int>(records.size()));
    // The block is packed straight behind the space for the envelope, which is filled in once the
    // packed size is known.
    std::vector<char> out(sizeof(format::Envelope) + static_cast<std::size_t>(bound));
    const int packed = LZ4_compress_HC(records.data(), out.data() + sizeof(format::Envelope),
                                       static_cast<int>(records.size()), bound, LZ4HC_CLEVEL_MAX);
    if (packed <= 0) return std::nullopt;
    // A raw LZ4 block does not record its own sizes, so the envelope carries both the unpacked and
    // the packed one.
    const format::Envelope envelope{format::kMagic, static_cast<std::uint32_t>(records.size()),
                                    static_cast<std::uint32_t>(packed)};
    std::memcpy(out.data(), &envelope, sizeof envelope);
    out.resize(sizeof(format::Envelope) + static_cast<std::size_t>(packed));
    return out;
}

// Writes the whole file beside the target, then moves it into place.
bool write_file(const std::string& path, const std::vector<char>& bytes) {
    // Being in the target's directory, the partial file can be renamed without crossing file
    // systems. Until the rename, an existing target keeps its old content.
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // too; flushing brings out errors that buffering would hide until the close. The block's
        // end closes the file before it is renamed.
        if (!file.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

// Exits with 2 for wrong usage, 1 when reading, compiling or writing fails, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: compile_hyphen_dictionary <patterns.dic> <output>\n");
        return 2;
    }
    HyphenDict* dictionary = hnj_hyphen_load(argv[1]);
    if (!dictionary) {
        std::fprintf(stderr, "compile_hyphen_dictionary: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::optional<std::vector<char>> records = compile(*dictionary);
    // `compile` has copied every record and string it needs, so the dictionary can go before
    // packing.
    hnj_hyphen_free(dictionary);
    const std::optional<std::vector<char>> compiled = records ? pack(*records) : std::nullopt;
    if (!compiled) {
        std::fprintf(stderr, "compile_hyphen_dictionary: %s is larger than the compiled form allows\n", argv[1]);
        return 1;
    }
    if (!write_file(argv[2], *compiled)) {
        std::fprintf(stderr, "compile_hyphen_dictionary: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
