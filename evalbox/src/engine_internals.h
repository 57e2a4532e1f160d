/* Readers and writers of the engine's internals, defined beside the engine in
 * duktape/duktape_unit.c: walking the public interface for these takes longer than a
 * whole evaluation. Objects and keys are heap pointers (duk_get_heapptr). */
#if !defined(EVALBOX_ENGINE_INTERNALS_H)
#define EVALBOX_ENGINE_INTERNALS_H

#include "duktape.h"

#if defined(__cplusplus)
extern "C" {
#endif

/* Writes the keys of the own properties of the object at `idx` held in its entry part
 * (the engine's hidden keys left out), at most `capacity` of them, into `out`, and gives
 * how many there are. */
duk_size_t evalbox_own_keys(duk_context *ctx, duk_idx_t idx, void **out, duk_size_t capacity);

/* The first of `keys[start..n)` whose own property in the object at `obj_idx` is missing,
 * an accessor, or not the same value as element i of the array at `values_idx`; n when
 * none is. */
duk_size_t evalbox_first_changed(duk_context *ctx, duk_idx_t obj_idx, duk_idx_t values_idx, void *const *keys,
                                 duk_size_t start, duk_size_t n);

/* What an object is, as far as a script can tell it from its properties: an ordinary
 * object or an ordinary Array with its items held in its array part (neither a function,
 * a proxy, a buffer, a String or arguments object, nor one with a finalizer), or other. */
enum { evalbox_other_object = 0, evalbox_plain_object = 1, evalbox_plain_array = 2 };

/* An object's property table and header as the engine holds them: `entries` keys (key
 * pointers, null where one was deleted), values of evalbox_value_size bytes and attribute
 * bytes, `item_count` array items of evalbox_item_size bytes, the object's own flags,
 * its prototype, its reference count, its shape, whether it is extensible and, for
 * arrays, the length. Valid until the object next changes. */
typedef struct {
	void *keys;
	void *values;
	unsigned char *attributes;
	duk_size_t entries;
	void *items;
	duk_size_t item_count;
	duk_uint32_t flags;
	void *prototype;
	duk_size_t references;
	int shape;
	int extensible;
	duk_uint32_t length;
	int length_fixed;
} evalbox_layout;

void evalbox_layout_of(duk_context *ctx, void *obj, evalbox_layout *out);
extern const duk_size_t evalbox_value_size;
extern const duk_size_t evalbox_item_size;
/* Attribute bits of an entry: one that may be written, one that may be deleted, one that
 * is an accessor (its value is then a getter and a setter rather than a value). */
extern const unsigned char evalbox_writable;
extern const unsigned char evalbox_configurable;
extern const unsigned char evalbox_accessor;

/* Pushes a new array holding the `count` objects and, of each, its keys and every heap
 * value, getter and setter it holds: while the array lives, none of their pointers can
 * come to name another thing. */
void evalbox_push_held(duk_context *ctx, void *const *objects, duk_size_t count);

/* Whether a key is one of the engine's hidden keys, which scripts cannot name. */
int evalbox_key_is_hidden(const void *key);

/* Clears the bits of each value of the object that its type leaves unused, so that equal
 * values are equal byte for byte. */
void evalbox_normalize(duk_context *ctx, void *obj);

/* One value (an entry's or an item's). */
int evalbox_value_is_heap(const void *value);
int evalbox_value_is_number(const void *value);
void *evalbox_value_object(const void *value); /* NULL when not an object */
double evalbox_value_number(const void *value); /* of a number */
/* Overwrites a value that holds nothing on the heap with a number. */
void evalbox_value_set_number(void *value, double d);

/* Pushes a new array holding `numbers`, written straight into its items: nothing that
 * a script put on Array.prototype runs. */
void evalbox_push_numbers(duk_context *ctx, const double *numbers, duk_size_t n);

/* The length of the value at `idx` when it is an Array (not a proxy) whose first
 * min(length, capacity) items are numbers held in its array part, which go to `out`; -1
 * for any other value. */
duk_int_t evalbox_number_items(duk_context *ctx, duk_idx_t idx, double *out, duk_size_t capacity);

/* Pops a value and puts it into the property `key` of the value at `obj_idx` as code that
 * is not strict does: a put that is refused is ignored. */
void evalbox_put_loose(duk_context *ctx, duk_idx_t obj_idx, void *key);

/* The object held by the own data property `key` of `obj`; NULL when there is no such
 * property or it holds anything else. */
void *evalbox_own_object(duk_context *ctx, void *obj, void *key);

#if defined(__cplusplus)
}
#endif

#endif
