#pragma once
// One time's globals as the prelude prepared them, kept so that the next time can be
// prepared without it. The prelude's preparation (the globals cleaned, the job facts
// installed, the time, the counters and the sampled values set) leaves the same globals
// at every time but for the time and what is sampled at it. While nothing a script can
// tell apart differs from the captured state but the globals a script added (which the
// cleaner deletes) and the plain values of the globals set anew anyway, only those are
// written. The objects the prelude makes anew at each time (`thisComp`, `transform`,
// `thisLayer`, the arrays of sampled numbers) are kept only while nothing but the
// prelude's own properties refers to them: a script cannot tell them from new ones.
//
// A state is captured only when the preparation ran no script and would run none at the
// next time. Both before and after it: none of the own globals is an accessor, those the
// preparation sets are writable, and they are those the cleaner keeps (before, also
// others it deletes); the job facts are ordinary objects without accessors whose
// prototype is Object.prototype, which is untouched since the prelude ran. After it,
// also: the objects it made are such objects too; the sampled arrays are ordinary dense
// arrays of numbers, held where the preparation put them. What the images point to is
// held in the engine. Every image is matched again before anything is written, and
// nothing runs in the engine between the last match and the writes, so no write goes
// anywhere but where a match found it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "evalbox/prop_sampling.hpp"
#include "evalbox/request.hpp"
#include "object_image.hpp"

namespace evalbox {

// Heap pointers of the objects and interned keys the prepared globals are found by.
struct PreparedKeys {
    void* global = nullptr;
    void* object_prototype = nullptr;
    void* array_prototype = nullptr;
    void* time = nullptr;
    void* value = nullptr;
    void* calls = nullptr;
    void* seed_value = nullptr;
    void* timeless = nullptr;
    void* info = nullptr;
    void* times = nullptr;
    void* source = nullptr;
    void* comp = nullptr;
    void* layer = nullptr;
    void* this_comp = nullptr;
    void* transform = nullptr;
    void* this_layer = nullptr;
    // The transform properties the prelude samples, in its order, with their names.
    std::vector<void*> members;
    std::vector<std::string> member_names;
};

class PreparedTime {
public:
    // Once the prelude has run, before any script: Object.prototype as it then is, as every
    // captured and reused time requires it.
    void bind(duk_context* ctx, const PreparedKeys& keys);
    // Before the prelude prepares a time from the job facts `info`: whether it can run a
    // script, which `capture` then needs. `known` are the globals the cleaner keeps
    // (sorted), `assigned` those of them the preparation sets.
    void expect(duk_context* ctx, const PreparedKeys& keys, std::span<void* const> known,
                std::span<void* const> assigned, void* info);
    // After the prelude prepared that time of `job`: what it left, when it ran no script.
    void capture(duk_context* ctx, const PreparedKeys& keys, std::span<void* const> known,
                 std::span<void* const> assigned, void* info, const Job& job);
    // Forgets the captured state; the next run counts its own misses.
    void forget() {
        ready_ = false;
        quiet_ = false;
        start_tries();
    }
    // Prepares time `t` when only the time and the samples would differ, the globals added
    // since deleted first as the cleaner would; false when the prelude must prepare it.
    bool advance(duk_context* ctx, double t);
    // How many times were prepared here since the context was made.
    std::uint64_t reused() const { return reused_; }

private:
    // A global the prelude sets to the numbers of a property: a number, or an array that
    // is kept and filled anew.
    struct Sampled {
        const PropInput* prop = nullptr;  // none: always 0
        std::uint32_t global_entry = 0;
        // Where the prelude put the same number in `transform` and `thisLayer`.
        std::optional<std::uint32_t> transform_entry;
        std::optional<std::uint32_t> layer_entry;
        bool array = false;
        ObjectImage items;
    };

    // The times the prelude prepares are captured at the first misses in a row, then ever
    // more rarely, the gap doubling up to the longest: a script that changes what the
    // preparation reads at every time pays for few captures, and one that stops doing so
    // has its times prepared here again.
    static constexpr int kEagerMisses = 2;
    static constexpr int kLongestGap = 64;

    void start_tries() {
        misses_ = 0;
        next_try_ = 0;
        gap_ = 1;
    }
    // Counts a time the prelude prepares; whether to capture it.
    bool due();

    bool reuse(duk_context* ctx, double t);
    bool capture_sampled(duk_context* ctx, const PreparedKeys& keys, void* key, const PropInput* prop, bool member);
    bool capture_plain(duk_context* ctx, const PreparedKeys& keys, ObjectImage& image, void* object, bool identity);
    // Whether what the preparation reads and writes runs no script: from the state now,
    // `cleaned` telling whether the cleaner ran since the last evaluation.
    bool runs_nothing(duk_context* ctx, const PreparedKeys& keys, std::span<void* const> known,
                      std::span<void* const> assigned, void* info, bool cleaned);
    // Keeps every pointer of the images alive in the engine; false when the state then
    // differs from them.
    bool hold(duk_context* ctx);

    bool ready_ = false;
    bool quiet_ = false;  // the preparation under way started from a state that runs nothing
    int misses_ = 0;  // times in a row not prepared here
    int next_try_ = 0;
    int gap_ = 1;
    std::uint64_t reused_ = 0;
    ObjectImage global_;
    ObjectImage info_;
    ObjectImage comp_;
    ObjectImage layer_;
    ObjectImage object_prototype_;
    ObjectImage this_comp_;
    ObjectImage transform_;
    ObjectImage this_layer_;
    std::uint32_t time_entry_ = 0;
    std::vector<std::uint32_t> restored_;  // counters set to the same plain value at every time
    std::vector<std::uint32_t> loose_;  // ascending: globals whose plain values are written anew
    std::vector<Sampled> sampled_;  // `value`, then the transform properties
    std::vector<Sample> samples_;
    std::vector<void*> added_;
    std::vector<void*> held_;
};

}  // namespace evalbox
