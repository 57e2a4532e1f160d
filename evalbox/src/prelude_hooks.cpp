// Engine calls may unwind by longjmp: nothing here holds an object with a destructor
// across them.

#include <algorithm>
#include <optional>
#include <string>

#include "heap_state.hpp"
#include "natives.hpp"

namespace evalbox {
namespace {

// The own keys of the object at `idx` into `state.keys`.
void own_keys(duk_context* ctx, duk_idx_t idx, HeapState& state) {
    state.keys.resize(std::max<std::size_t>(state.keys.size(), 64));
    for (;;) {
        const duk_size_t n = evalbox_own_keys(ctx, idx, state.keys.data(), state.keys.size());
        const bool fits = n <= state.keys.size();
        state.keys.resize(n);
        if (fits) return;
    }
}

// Where `key` stands among the globals the prelude left; none when it is not one of them.
std::optional<std::size_t> known_index(const HeapState& state, void* key) {
    const auto it = std::lower_bound(state.known.begin(), state.known.end(), key);
    if (it == state.known.end() || *it != key) return std::nullopt;
    return static_cast<std::size_t>(it - state.known.begin());
}

// Calls `f(key, attributes)` for each own property held in the entry part of the object
// laid out as `layout`, the engine's hidden keys left out.
template <class F>
void each_entry(const evalbox_layout& layout, F f) {
    const auto* keys = static_cast<void* const*>(layout.keys);
    for (std::size_t i = 0; i < layout.entries; ++i) {
        if (keys[i] && !evalbox_key_is_hidden(keys[i])) f(keys[i], layout.attributes[i]);
    }
}

// Whether the object laid out as `layout` holds `key` in its entry part.
bool has_entry(const evalbox_layout& layout, void* key) {
    bool found = false;
    each_entry(layout, [&](void* k, unsigned char) { found = found || k == key; });
    return found;
}

// Whether the cleaner's assignment of `key` to the global object, which lacks it, makes
// an own property of it: every object on the prototype chain from `prototype` is an
// ordinary one (no proxy) that holds the name, if at all, as a writable data property.
bool assignment_adds(duk_context* ctx, void* prototype, void* key) {
    for (void* object = prototype; object;) {
        evalbox_layout layout;
        evalbox_layout_of(ctx, object, &layout);
        if (layout.shape != evalbox_plain_object) return false;
        bool plain = true;
        each_entry(layout, [&](void* k, unsigned char attributes) {
            if (k == key) plain = (attributes & evalbox_accessor) == 0 && (attributes & evalbox_writable) != 0;
        });
        if (!plain) return false;
        object = layout.prototype;
    }
    return true;
}

// Keeps what `__run` needs of the prelude: its functions `__setup`, `__run`, `prepare`,
// `__norm` and `describe`, and the names of the transform properties it samples; and
// the keys and objects the prepared globals are found by.
duk_ret_t hook_bind(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    duk_push_array(ctx);  // 6: all kept alive from the stash
    duk_uarridx_t kept = 0;
    auto keep = [&](duk_idx_t idx) {
        duk_dup(ctx, idx);
        void* p = duk_get_heapptr(ctx, -1);
        duk_put_prop_index(ctx, 6, kept++);
        return p;
    };
    auto key = [&](const char* name) {
        duk_push_string(ctx, name);
        void* p = keep(-1);
        duk_pop(ctx);
        return p;
    };
    PreludeFunctions& f = state.prelude;
    f.setup = keep(0);
    f.run = keep(1);
    f.prepare = keep(2);
    f.norm = keep(3);
    f.describe = keep(4);
    f.setup_key = key("__setup");
    f.run_key = key("__run");
    PreparedKeys& k = state.prepared_keys;
    duk_push_global_object(ctx);
    k.global = duk_get_heapptr(ctx, -1);
    duk_get_prop_string(ctx, -1, "Object");
    duk_get_prop_string(ctx, -1, "prototype");
    k.object_prototype = keep(-1);
    duk_pop_2(ctx);
    duk_get_prop_string(ctx, -1, "Array");
    duk_get_prop_string(ctx, -1, "prototype");
    k.array_prototype = keep(-1);
    duk_pop_3(ctx);
    k.time = key("time");
    k.value = key("value");
    k.calls = key("__calls");
    k.seed_value = key("__seedValue");
    k.timeless = key("__timeless");
    k.info = key("__info");
    k.times = key("times");
    k.source = key("__src");
    k.comp = key("comp");
    k.layer = key("layer");
    k.this_comp = key("thisComp");
    k.transform = key("transform");
    k.this_layer = key("thisLayer");
    k.members.clear();
    k.member_names.clear();
    const duk_size_t n = duk_get_length(ctx, 5);
    for (duk_size_t i = 0; i < n; ++i) {
        duk_get_prop_index(ctx, 5, static_cast<duk_uarridx_t>(i));
        duk_size_t len = 0;
        const char* name = duk_to_lstring(ctx, -1, &len);
        k.member_names.emplace_back(name, len);
        k.members.push_back(keep(-1));
        duk_pop(ctx);
    }
    state.prepared.bind(ctx, k);
    duk_push_global_stash(ctx);
    duk_dup(ctx, 6);
    duk_put_prop_string(ctx, -2, "prelude");
    return 0;
}

// Records the own globals as they stand now. Those named in the array argument are set
// anew at every time, so the cleaner only makes sure they exist.
duk_ret_t hook_record(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    state.recorded.clear();
    state.refreshed.clear();
    duk_push_global_object(ctx);  // 1
    duk_push_global_stash(ctx);  // 2
    duk_push_bare_object(ctx);  // 3: every recorded key, keeping it alive
    duk_push_bare_object(ctx);  // 4: the refreshed names
    duk_push_array(ctx);  // 5: values of the restored names, in order
    duk_push_array(ctx);  // 6: values of the refreshed names, in order
    const duk_size_t skipped = duk_get_length(ctx, 0);
    for (duk_size_t i = 0; i < skipped; ++i) {
        duk_get_prop_index(ctx, 0, static_cast<duk_uarridx_t>(i));
        duk_push_true(ctx);
        duk_put_prop(ctx, 4);
    }
    own_keys(ctx, 1, state);
    state.known = state.keys;
    std::sort(state.known.begin(), state.known.end());
    evalbox_layout global;
    evalbox_layout_of(ctx, duk_get_heapptr(ctx, 1), &global);
    state.global_prototype = global.prototype;
    state.known_attributes.assign(state.known.size(), 0);
    each_entry(global, [&state](void* key, unsigned char attributes) {
        state.known_attributes[*known_index(state, key)] = attributes;
    });
    for (void* key : state.keys) {
        duk_push_heapptr(ctx, key);
        const bool refreshed = duk_has_prop(ctx, 4) != 0;
        auto& names = refreshed ? state.refreshed : state.recorded;
        duk_push_heapptr(ctx, key);
        duk_get_prop(ctx, 1);
        duk_put_prop_index(ctx, refreshed ? 6 : 5, static_cast<duk_uarridx_t>(names.size()));
        names.push_back(key);
        duk_push_heapptr(ctx, key);
        duk_push_true(ctx);
        duk_put_prop(ctx, 3);
    }
    duk_put_prop_string(ctx, 2, "refreshed");
    duk_put_prop_string(ctx, 2, "values");
    duk_pop(ctx);
    duk_put_prop_string(ctx, 2, "known");
    return 0;
}

// Puts back the recorded globals that were replaced or deleted, and deletes the own
// globals added since the record. A global that cannot be put back or deleted fails
// the call.
duk_ret_t hook_clean(duk_context* ctx) {
    HeapState& state = heap_state(ctx);
    duk_push_global_object(ctx);  // 0
    duk_push_global_stash(ctx);  // 1
    duk_get_prop_string(ctx, 1, "values");  // 2
    const std::size_t n = state.recorded.size();
    for (std::size_t i = evalbox_first_changed(ctx, 0, 2, state.recorded.data(), 0, n); i < n;
         i = evalbox_first_changed(ctx, 0, 2, state.recorded.data(), i + 1, n)) {
        duk_push_heapptr(ctx, state.recorded[i]);
        duk_get_prop_index(ctx, 2, static_cast<duk_uarridx_t>(i));
        duk_put_prop(ctx, 0);
    }
    duk_get_prop_string(ctx, 1, "refreshed");  // 3
    for (std::size_t i = 0; i < state.refreshed.size(); ++i) {
        duk_push_heapptr(ctx, state.refreshed[i]);
        if (duk_has_prop(ctx, 0)) continue;
        duk_push_heapptr(ctx, state.refreshed[i]);
        duk_get_prop_index(ctx, 3, static_cast<duk_uarridx_t>(i));
        duk_put_prop(ctx, 0);
    }
    own_keys(ctx, 0, state);
    for (void* key : state.keys) {
        if (std::binary_search(state.known.begin(), state.known.end(), key)) continue;
        duk_push_heapptr(ctx, key);
        duk_del_prop(ctx, 0);
    }
    return 0;
}

}  // namespace

bool globals_restorable(duk_context* ctx, const HeapState& state) {
    evalbox_layout global;
    evalbox_layout_of(ctx, state.prepared_keys.global, &global);
    if (!global.extensible || global.prototype != state.global_prototype) return false;
    std::size_t kept = 0;
    bool restorable = true;
    each_entry(global, [&](void* key, unsigned char attributes) {
        if (auto i = known_index(state, key)) {
            ++kept;
            restorable = restorable && attributes == state.known_attributes[*i];
        } else {
            restorable = restorable && (attributes & evalbox_configurable) != 0;
        }
    });
    if (!restorable || kept == state.known.size()) return restorable;
    for (void* key : state.known) {
        if (!has_entry(global, key) && !assignment_adds(ctx, global.prototype, key)) return false;
    }
    return true;
}

void register_prelude_hooks(duk_context* ctx) {
    const struct {
        const char* name;
        duk_c_function fn;
        duk_idx_t nargs;
    } hooks[] = {
        {"run", run_times, 0},
        {"bind", hook_bind, 6},
        {"record", hook_record, 1},
        {"clean", hook_clean, 0},
    };
    duk_push_object(ctx);
    put_numeric_natives(ctx, -1);
    for (const auto& h : hooks) {
        duk_push_c_function(ctx, h.fn, h.nargs);
        duk_put_prop_string(ctx, -2, h.name);
    }
    duk_put_global_string(ctx, "__hooks");
}

}  // namespace evalbox
