#pragma once
// The six natives that expressions reach the job's data through.

#include "duktape.h"

namespace evalbox {

// Registers `__value`, `__prop`, `__loop`, `__wiggle`, `__keyTimes` and `__random` as
// globals with their declared argument counts. Runs inside a protected call.
void register_natives(duk_context* ctx);

// The same natives answering numbers instead of their text (the prelude's own use), as
// `value`, `prop`, `loop`, `wiggle` and `keyTimes` (always a list) of an object.
void put_numeric_natives(duk_context* ctx, duk_idx_t object);

}  // namespace evalbox
