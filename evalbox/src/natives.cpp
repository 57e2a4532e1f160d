// The natives run inside the engine, whose errors unwind by longjmp: every argument
// conversion (which may throw into the script) happens before any object with a
// destructor exists, and nothing after it can throw.

#include "natives.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "animation/key.hpp"
#include "duktape.h"
#include "engine_internals.h"
#include "evalbox/current_job.hpp"
#include "evalbox/expression_settings.hpp"
#include "evalbox/number_list.hpp"
#include "evalbox/prop_sampling.hpp"
#include "evalbox/random_draw.hpp"

namespace evalbox {
namespace {

double finite_or_zero(double x) { return std::isfinite(x) ? x : 0; }

duk_ret_t push_text(duk_context* ctx, std::string_view text) {
    duk_push_lstring(ctx, text.data(), text.size());
    return 1;
}

// The answer without a value: `text`, or 0 for the prelude's own variants.
duk_ret_t push_none(duk_context* ctx, std::string_view text) {
    if (duk_get_current_magic(ctx) == 0) return push_text(ctx, text);
    duk_push_int(ctx, 0);
    return 1;
}

// Written straight into the array's items: no setter a script put on Array.prototype runs.
duk_ret_t push_array(duk_context* ctx, std::span<const double> numbers) {
    evalbox_push_numbers(ctx, numbers.data(), numbers.size());
    return 1;
}

// The number text; for the prelude's own variants (magic 1) the numbers themselves, as
// the prelude would read the text back: 0 for none, a number for one, else an array.
duk_ret_t push_numbers(duk_context* ctx, std::span<const double> numbers) {
    if (duk_get_current_magic(ctx) == 0) {
        static thread_local std::string text;
        text.clear();
        join_numbers(numbers, text);
        return push_text(ctx, text);
    }
    if (numbers.size() == 1) {
        duk_push_number(ctx, numbers[0]);
        return 1;
    }
    if (numbers.empty()) {
        duk_push_int(ctx, 0);
        return 1;
    }
    return push_array(ctx, numbers);
}

duk_ret_t native_value(duk_context* ctx) {
    const double t = duk_to_number(ctx, 0);
    if (!current_job) return push_none(ctx, "");
    return push_numbers(ctx, sample_prop_input(current_job->prop, t).view());
}

duk_ret_t native_prop(duk_context* ctx) {
    std::size_t len = 0;
    const char* name = duk_is_undefined(ctx, 0) ? "" : duk_to_lstring(ctx, 0, &len);
    const double t = duk_to_number(ctx, 1);
    if (!current_job) return push_none(ctx, "0");
    const auto& transform = current_job->layer.transform;
    auto it = transform.find(std::string_view(name, len));
    if (it == transform.end()) return push_none(ctx, "0");
    return push_numbers(ctx, sample_prop_input(it->second, t).view());
}

duk_ret_t native_loop(duk_context* ctx) {
    const bool out = duk_to_boolean(ctx, 0) != 0;
    std::size_t len = 5;
    const char* type = duk_is_undefined(ctx, 1) ? "cycle" : duk_to_lstring(ctx, 1, &len);
    const double n = duk_to_number(ctx, 2);
    const double time = duk_to_number(ctx, 3);
    const auto mode = loop_mode_of(std::string_view(type, len));
    if (!mode) return duk_type_error(ctx, "unknown loop type");
    if (!current_job) return push_none(ctx, "");
    return push_numbers(
        ctx, sample_prop_looped(current_job->prop, out, loop_setting(*mode, n), finite_or_zero(time)).view());
}

duk_ret_t native_wiggle(duk_context* ctx) {
    const double frequency = duk_to_number(ctx, 0);
    const double amount = duk_to_number(ctx, 1);
    const double octaves = duk_to_number(ctx, 2);
    const double falloff = duk_to_number(ctx, 3);
    const double time = finite_or_zero(duk_to_number(ctx, 4));
    if (!current_job) return push_none(ctx, "");
    // The noise of a track's wiggle, seeded by the job.
    const animation::Wiggle noise = wiggle_setting(frequency, amount, octaves, falloff, current_job->seed);
    return push_numbers(ctx, sample_prop_wiggled(current_job->prop, noise, time).view());
}

duk_ret_t native_key_times(duk_context* ctx) {
    static thread_local std::vector<double> times;
    times.clear();
    if (current_job) prop_key_times(current_job->prop, times);
    // The prelude's own variant answers a list, one time or none included.
    if (duk_get_current_magic(ctx) != 0) return push_array(ctx, times);
    return push_numbers(ctx, times);
}

duk_ret_t native_random(duk_context* ctx) {
    const double seed = duk_to_number(ctx, 0);
    const double time = duk_to_number(ctx, 1);
    const double calls = duk_to_number(ctx, 2);
    duk_push_number(ctx, random_draw(seed, time, calls));
    return 1;
}

const struct {
    const char* name;
    duk_c_function fn;
    duk_idx_t nargs;
} kNatives[] = {
    {"__value", native_value, 1},   {"__prop", native_prop, 2},          {"__loop", native_loop, 4},
    {"__wiggle", native_wiggle, 5}, {"__keyTimes", native_key_times, 0}, {"__random", native_random, 3},
};

}  // namespace

void register_natives(duk_context* ctx) {
    for (const auto& n : kNatives) {
        duk_push_c_function(ctx, n.fn, n.nargs);
        duk_put_global_string(ctx, n.name);
    }
}

void put_numeric_natives(duk_context* ctx, duk_idx_t object) {
    object = duk_normalize_index(ctx, object);
    for (const auto& n : kNatives) {
        if (n.fn == native_random) continue;
        duk_push_c_function(ctx, n.fn, n.nargs);
        duk_set_magic(ctx, -1, 1);
        duk_put_prop_string(ctx, object, n.name + 2);
    }
}

}  // namespace evalbox
