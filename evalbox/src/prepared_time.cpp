#include "prepared_time.hpp"

#include <algorithm>
#include <cstring>

namespace evalbox {
namespace {

// The object that the entry `key` of `image` holds; null when it holds anything else.
void* object_at(const ObjectImage& image, const void* key) {
    const auto entry = image.entry_of(key);
    const void* v = entry ? image.value(*entry) : nullptr;
    return v ? evalbox_value_object(v) : nullptr;
}

// An entry holding a plain (not heap) value.
std::optional<std::uint32_t> plain_entry(const ObjectImage& image, const void* key) {
    const auto entry = image.entry_of(key);
    const void* v = entry ? image.value(*entry) : nullptr;
    if (!v || evalbox_value_is_heap(v)) return std::nullopt;
    return entry;
}

// A writable entry holding a plain value.
std::optional<std::uint32_t> writable_entry(const ObjectImage& image, const void* key) {
    const auto entry = plain_entry(image, key);
    if (!entry || !image.writable(*entry)) return std::nullopt;
    return entry;
}

bool same_value(const ObjectImage& a, std::uint32_t entry_a, const ObjectImage& b, std::uint32_t entry_b) {
    return std::memcmp(a.value(entry_a), b.value(entry_b), evalbox_value_size) == 0;
}

// Whether the object's own properties that a script can name are all of `known` (sorted)
// and, with `deletable`, others that may be deleted: the cleaner would then put none back,
// and delete none or only those.
bool only_known(const ObjectImage& image, std::span<void* const> known, bool deletable) {
    std::size_t count = 0;
    const auto keys = image.keys();
    for (std::uint32_t entry = 0; entry < keys.size(); ++entry) {
        const void* key = keys[entry];
        if (!key || evalbox_key_is_hidden(key)) continue;
        if (std::binary_search(known.begin(), known.end(), key)) {
            ++count;
        } else if (!deletable || !image.configurable(entry)) {
            return false;
        }
    }
    return count == known.size();
}

// Keeps the objects and what they hold alive as the stash's `name`.
void keep_held(duk_context* ctx, const std::vector<void*>& objects, const char* name) {
    duk_push_global_stash(ctx);
    evalbox_push_held(ctx, objects.data(), objects.size());
    duk_put_prop_string(ctx, -2, name);
    duk_pop(ctx);
}

}  // namespace

void PreparedTime::bind(duk_context* ctx, const PreparedKeys& keys) {
    ready_ = false;
    object_prototype_.capture_table(ctx, keys.object_prototype);
    held_.assign({keys.object_prototype});
    keep_held(ctx, held_, "pristine");
}

bool PreparedTime::capture_plain(duk_context* ctx, const PreparedKeys& keys, ObjectImage& image, void* object,
                                 bool identity) {
    if (!object) return false;
    image.capture(ctx, object, identity);
    return image.plain_object() && image.prototype() == keys.object_prototype;
}

bool PreparedTime::capture_sampled(duk_context* ctx, const PreparedKeys& keys, void* key, const PropInput* prop,
                                   bool member) {
    Sampled s;
    s.prop = prop;
    const auto entry = global_.entry_of(key);
    const void* v = entry ? global_.value(*entry) : nullptr;
    if (!v) return false;
    s.global_entry = *entry;
    // A member is also in `transform` and may be in `thisLayer`, holding the same.
    const bool in_layer = member && this_layer_.entry_of(key);
    if (void* array = evalbox_value_object(v)) {
        s.array = true;
        s.items.capture(ctx, array, true);
        if (!s.items.number_array() || s.items.prototype() != keys.array_prototype) return false;
        if (member && (object_at(transform_, key) != array || (in_layer && object_at(this_layer_, key) != array))) {
            return false;
        }
    } else if (evalbox_value_is_number(v)) {
        loose_.push_back(*entry);
        if (member) {
            s.transform_entry = writable_entry(transform_, key);
            if (!s.transform_entry || !same_value(global_, *entry, transform_, *s.transform_entry)) return false;
            if (in_layer) {
                s.layer_entry = writable_entry(this_layer_, key);
                if (!s.layer_entry || !same_value(global_, *entry, this_layer_, *s.layer_entry)) return false;
            }
        }
    } else {
        return false;
    }
    sampled_.push_back(std::move(s));
    return true;
}

bool PreparedTime::hold(duk_context* ctx) {
    held_.clear();
    for (const ObjectImage* image : {&global_, &info_, &comp_, &layer_, &this_comp_, &transform_, &this_layer_}) {
        held_.push_back(image->object());
    }
    for (const Sampled& s : sampled_) {
        if (s.array) held_.push_back(s.items.object());
    }
    keep_held(ctx, held_, "prepared");
    // The references just added are the images' own; nothing else may have changed.
    for (ObjectImage* image : {&this_comp_, &transform_, &this_layer_}) image->recount(ctx);
    for (Sampled& s : sampled_) {
        if (s.array) s.items.recount(ctx);
    }
    for (const ObjectImage* image :
         {&global_, &info_, &comp_, &layer_, &object_prototype_, &this_comp_, &transform_, &this_layer_}) {
        if (!image->matches(ctx)) return false;
    }
    auto same = [&](const Sampled& s) { return !s.array || s.items.matches(ctx); };
    return std::all_of(sampled_.begin(), sampled_.end(), same);
}

bool PreparedTime::runs_nothing(duk_context* ctx, const PreparedKeys& keys, std::span<void* const> known,
                                std::span<void* const> assigned, void* info, bool cleaned) {
    if (!object_prototype_.matches(ctx)) return false;
    global_.capture(ctx, keys.global, false);
    if (global_.has_accessor() || !only_known(global_, known, !cleaned)) return false;
    for (void* key : assigned) {
        const auto entry = global_.entry_of(key);
        if (!entry || !global_.writable(*entry)) return false;
    }
    if (cleaned && object_at(global_, keys.info) != info) return false;
    return capture_plain(ctx, keys, info_, info, false) &&
           capture_plain(ctx, keys, comp_, object_at(info_, keys.comp), false) &&
           capture_plain(ctx, keys, layer_, object_at(info_, keys.layer), false);
}

void PreparedTime::expect(duk_context* ctx, const PreparedKeys& keys, std::span<void* const> known,
                          std::span<void* const> assigned, void* info) {
    ready_ = false;
    // A script run inside the preparation may take itself out, leaving a state that looks
    // clean after it: what it did would then be kept at every time prepared from this one.
    quiet_ = due() && runs_nothing(ctx, keys, known, assigned, info, false);
}

bool PreparedTime::due() {
    ++misses_;
    if (misses_ <= kEagerMisses) return true;
    if (misses_ < next_try_) return false;
    gap_ = std::min(gap_ * 2, kLongestGap);
    next_try_ = misses_ + gap_;
    return true;
}

void PreparedTime::capture(duk_context* ctx, const PreparedKeys& keys, std::span<void* const> known,
                           std::span<void* const> assigned, void* info, const Job& job) {
    ready_ = false;
    if (!quiet_) return;
    quiet_ = false;
    loose_.clear();
    restored_.clear();
    sampled_.clear();
    // What the preparation reads and writes, as it would read and write it again.
    if (!runs_nothing(ctx, keys, known, assigned, info, true) ||
        !capture_plain(ctx, keys, this_comp_, object_at(global_, keys.this_comp), true) ||
        !capture_plain(ctx, keys, transform_, object_at(global_, keys.transform), true) ||
        !capture_plain(ctx, keys, this_layer_, object_at(global_, keys.this_layer), true)) {
        return;
    }

    const auto time = plain_entry(global_, keys.time);
    if (!time) return;
    time_entry_ = *time;
    loose_.push_back(*time);
    for (void* counter : {keys.calls, keys.seed_value, keys.timeless}) {
        const auto entry = plain_entry(global_, counter);
        if (!entry) return;
        restored_.push_back(*entry);
        loose_.push_back(*entry);
    }
    if (!capture_sampled(ctx, keys, keys.value, &job.prop, false)) return;
    for (std::size_t i = 0; i < keys.members.size(); ++i) {
        const auto it = job.layer.transform.find(keys.member_names[i]);
        const PropInput* prop = it == job.layer.transform.end() ? nullptr : &it->second;
        if (!capture_sampled(ctx, keys, keys.members[i], prop, true)) return;
    }
    std::sort(loose_.begin(), loose_.end());
    ready_ = hold(ctx);
}

bool PreparedTime::advance(duk_context* ctx, double t) {
    if (!ready_ || !reuse(ctx, t)) return false;
    ++reused_;
    start_tries();
    return true;
}

bool PreparedTime::reuse(duk_context* ctx, double t) {
    added_.clear();
    if (!global_.matches(ctx, loose_, &added_)) return false;
    if (!added_.empty()) {
        // As the cleaner does; the engine ran, so everything is matched again below.
        duk_push_heapptr(ctx, global_.object());
        for (void* key : added_) {
            duk_push_heapptr(ctx, key);
            duk_del_prop(ctx, -2);
        }
        duk_pop(ctx);
        if (!global_.matches(ctx, loose_)) return false;
    }
    for (const ObjectImage* image :
         {&info_, &comp_, &layer_, &object_prototype_, &this_comp_, &transform_, &this_layer_}) {
        if (!image->matches(ctx)) return false;
    }
    samples_.clear();
    for (const Sampled& s : sampled_) {
        if (s.array && !s.items.matches(ctx)) return false;
        Sample x = s.prop ? sample_prop_input(*s.prop, t) : Sample{};
        // As the prelude reads numbers: none as 0, one as a number, more as an array.
        if (s.array ? x.size != s.items.length() : x.size > 1) return false;
        samples_.push_back(x);
    }
    // From here to the end nothing runs in the engine: the tables are where the matches
    // found them.
    global_.set_number(time_entry_, t);
    for (std::uint32_t entry : restored_) global_.restore(entry);
    for (std::size_t i = 0; i < sampled_.size(); ++i) {
        Sampled& s = sampled_[i];
        const Sample& x = samples_[i];
        if (s.array) {
            for (std::uint32_t k = 0; k < x.size; ++k) s.items.set_item(k, x.numbers[k]);
            continue;
        }
        const double d = x.size == 0 ? 0 : x.numbers[0];
        global_.set_number(s.global_entry, d);
        if (s.transform_entry) transform_.set_number(*s.transform_entry, d);
        if (s.layer_entry) this_layer_.set_number(*s.layer_entry, d);
    }
    return true;
}

}  // namespace evalbox
