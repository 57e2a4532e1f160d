#include "prepared_time.hpp"

#include <algorithm>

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

}  // namespace

bool PreparedTime::capture_sampled(duk_context* ctx, void* key, const PropInput* prop, bool member) {
    Sampled s;
    s.prop = prop;
    const auto entry = global_.entry_of(key);
    const void* v = entry ? global_.value(*entry) : nullptr;
    if (!v) return false;
    s.global_entry = *entry;
    if (void* array = evalbox_value_object(v)) {
        s.array = true;
        s.items.capture(ctx, array, true);
    } else if (evalbox_value_is_number(v)) {
        loose_.push_back(*entry);
        if (member) {
            s.transform_entry = plain_entry(transform_, key);
            s.layer_entry = plain_entry(this_layer_, key);
            if (!s.transform_entry) return false;
        }
    } else {
        return false;
    }
    sampled_.push_back(std::move(s));
    return true;
}

void PreparedTime::capture(duk_context* ctx, const PreparedKeys& keys, const Job& job) {
    ready_ = false;
    global_.capture(ctx, keys.global, false);
    void* info = object_at(global_, keys.info);
    void* this_comp = object_at(global_, keys.this_comp);
    void* transform = object_at(global_, keys.transform);
    void* this_layer = object_at(global_, keys.this_layer);
    if (!info || !this_comp || !transform || !this_layer) return;
    info_.capture(ctx, info, false);
    void* comp = object_at(info_, keys.comp);
    void* layer = object_at(info_, keys.layer);
    if (!comp || !layer) return;
    comp_.capture(ctx, comp, false);
    layer_.capture(ctx, layer, false);
    object_prototype_.capture(ctx, keys.object_prototype, false);
    this_comp_.capture(ctx, this_comp, true);
    transform_.capture(ctx, transform, true);
    this_layer_.capture(ctx, this_layer, true);

    loose_.clear();
    restored_.clear();
    sampled_.clear();
    const auto time = plain_entry(global_, keys.time);
    if (!time) return;
    time_entry_ = *time;
    loose_.push_back(*time);
    for (void* counter : {keys.calls, keys.seed_value, keys.timeless}) {
        if (const auto entry = plain_entry(global_, counter)) {
            restored_.push_back(*entry);
            loose_.push_back(*entry);
        }
    }
    if (!capture_sampled(ctx, keys.value, &job.prop, false)) return;
    for (std::size_t i = 0; i < keys.members.size(); ++i) {
        const auto it = job.layer.transform.find(keys.member_names[i]);
        const PropInput* prop = it == job.layer.transform.end() ? nullptr : &it->second;
        if (!capture_sampled(ctx, keys.members[i], prop, true)) return;
    }
    std::sort(loose_.begin(), loose_.end());
    ready_ = true;
}

bool PreparedTime::advance(duk_context* ctx, double t) {
    if (!ready_) return false;
    added_.clear();
    if (!global_.matches(ctx, loose_, &added_)) return false;
    if (!added_.empty()) {
        duk_push_heapptr(ctx, global_.object());
        for (void* key : added_) {
            duk_push_heapptr(ctx, key);
            duk_del_prop(ctx, -2);
        }
        duk_pop(ctx);
        global_.reread(ctx);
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
