#pragma once
// The six natives that expressions reach the job's data through.

#include <span>

#include "duktape.h"

namespace evalbox {

// Registers `__value`, `__prop`, `__loop`, `__wiggle`, `__keyTimes` and `__random` as
// globals with their declared argument counts. Runs inside a protected call.
void register_natives(duk_context* ctx);

// The same natives answering numbers instead of their text (the prelude's own use), as
// `value`, `prop`, `loop`, `wiggle` and `keyTimes` (always a list) of an object.
void put_numeric_natives(duk_context* ctx, duk_idx_t object);

// Pushes a new array of `numbers`, built without property assignment: no setter that an
// expression put on Array.prototype runs while `numbers` is read.
void push_number_array(duk_context* ctx, std::span<const double> numbers);

}  // namespace evalbox
