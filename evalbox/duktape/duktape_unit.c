/* The engine as one compilation unit, with the helpers that read and write its
 * internals (src/engine_internals.h). */

#include "duktape.c"
#include "engine_internals.h"

/* Gives the number of visible keys even when it exceeds capacity: with 5 keys and room for 3 it
   writes 3 and returns 5, so a caller can tell that the list was cut short. The pointers are
   borrowed, as no reference is taken. Only the entry part is walked, so items in an array part are
   not listed. */
duk_size_t evalbox_own_keys(duk_context *ctx, duk_idx_t idx, void **out, duk_size_t capacity) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_hobject *obj = duk_require_hobject(thr, idx);
	duk_uint_fast32_t i;
	duk_size_t n = 0;

	for (i = 0; i < DUK_HOBJECT_GET_ENEXT(obj); i++) {
		duk_hstring *key = DUK_HOBJECT_E_GET_KEY(thr->heap, obj, i);
		/* A deleted entry leaves a NULL key in its slot until the table is rebuilt. */
		if (key == NULL || DUK_HSTRING_HAS_HIDDEN(key)) {
			continue;
		}
		if (n < capacity) {
			out[n] = (void *) key;
		}
		n++;
	}
	return n;
}

/* keys[i] and item i of the values array belong together. The result is the first index from start
   on that differs, or n if none does, so a caller can go on from the result plus one. Slots are
   read directly and no getter runs. SameValue takes NaN as equal to NaN but tells 0 from -0. */
duk_size_t evalbox_first_changed(duk_context *ctx, duk_idx_t obj_idx, duk_idx_t values_idx, void *const *keys,
                                 duk_size_t start, duk_size_t n) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_hobject *obj = duk_require_hobject(thr, obj_idx);
	duk_hobject *values = duk_require_hobject(thr, values_idx);
	duk_size_t i;

	for (i = start; i < n; i++) {
		duk_tval *now = duk_hobject_find_entry_tval_ptr(thr->heap, obj, (duk_hstring *) keys[i]);
		duk_tval *saved = duk_hobject_find_array_entry_tval_ptr(thr->heap, values, (duk_uarridx_t) i);
		if (now == NULL || saved == NULL || !duk_js_samevalue(now, saved)) {
			return i;
		}
	}
	return n;
}

/* What kind of object `h` is, as far as a script can tell it from its properties. */
static int evalbox__shape(duk_hobject *h) {
	/* One of these flags is enough to make an object behave in ways its property tables don't
	   show. */
	const duk_uint32_t odd = DUK_HOBJECT_FLAG_CALLABLE | DUK_HOBJECT_FLAG_BOUNDFUNC | DUK_HOBJECT_FLAG_COMPFUNC |
	                         DUK_HOBJECT_FLAG_NATFUNC | DUK_HOBJECT_FLAG_BUFOBJ | DUK_HOBJECT_FLAG_HAVE_FINALIZER |
	                         DUK_HOBJECT_FLAG_EXOTIC_STRINGOBJ | DUK_HOBJECT_FLAG_EXOTIC_ARGUMENTS |
	                         DUK_HOBJECT_FLAG_EXOTIC_PROXYOBJ | DUK_HOBJECT_FLAG_SPECIAL_CALL;
	const duk_uint32_t flags = DUK_HEAPHDR_GET_FLAGS((duk_heaphdr *) h);

	if ((flags & odd) != 0) {
		return evalbox_other_object;
	}
	if (DUK_HOBJECT_GET_CLASS_NUMBER(h) == DUK_HOBJECT_CLASS_OBJECT && !DUK_HOBJECT_IS_ARRAY(h)) {
		return evalbox_plain_object;
	}
	/* An array that has lost its array part keeps its items as ordinary entries, so it doesn't
	   count as plain. */
	if (DUK_HOBJECT_GET_CLASS_NUMBER(h) == DUK_HOBJECT_CLASS_ARRAY && DUK_HOBJECT_IS_ARRAY(h) &&
	    DUK_HOBJECT_HAS_ARRAY_PART(h)) {
		return evalbox_plain_array;
	}
	return evalbox_other_object;
}

/* Hands out pointers straight into the object's property storage. They go stale once that storage
   is reallocated, for instance when a property is added. entries also counts slots of deleted
   keys, and item_count is the allocated size, which can differ from length. */
void evalbox_layout_of(duk_context *ctx, void *obj, evalbox_layout *out) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_hobject *h = (duk_hobject *) obj;

	DUK_UNREF(thr);
	out->keys = DUK_HOBJECT_E_GET_KEY_BASE(thr->heap, h);
	out->values = DUK_HOBJECT_E_GET_VALUE_BASE(thr->heap, h);
	out->attributes = DUK_HOBJECT_E_GET_FLAGS_BASE(thr->heap, h);
	out->entries = DUK_HOBJECT_GET_ENEXT(h);
	out->items = DUK_HOBJECT_A_GET_BASE(thr->heap, h);
	out->item_count = DUK_HOBJECT_GET_ASIZE(h);
	/* The heap's own flags change with garbage collection; only the object's count. */
	out->flags = (duk_uint32_t) (((duk_heaphdr *) h)->h_flags & ~((1UL << DUK_HEAPHDR_FLAGS_USER_START) - 1UL));
	out->prototype = DUK_HOBJECT_GET_PROTOTYPE(thr->heap, h);
	out->references = (duk_size_t) DUK_HEAPHDR_GET_REFCOUNT((duk_heaphdr *) h);
	out->shape = evalbox__shape(h);
	out->extensible = DUK_HOBJECT_HAS_EXTENSIBLE(h) ? 1 : 0;
	out->length = 0;
	out->length_fixed = 0;
	if (DUK_HOBJECT_IS_ARRAY(h)) {
		out->length = ((duk_harray *) h)->length;
		out->length_fixed = ((duk_harray *) h)->length_nonwritable ? 1 : 0;
	}
}

/* Appends `tv` to `out` (when not NULL) at `*n`, and counts it. */
static void evalbox__held_value(duk_tval *out, duk_size_t *n, const duk_tval *tv) {
	/* The count goes up in both modes, so the counting pass and the writing pass agree. The copy
	   takes no reference; evalbox_push_held does that afterwards. */
	if (out != NULL) {
		DUK_TVAL_SET_TVAL(out + *n, tv);
	}
	(*n)++;
}

static void evalbox__held_object(duk_tval *out, duk_size_t *n, duk_hobject *h) {
	duk_tval tv;
	/* An accessor may lack its getter or its setter. */
	if (h != NULL) {
		DUK_TVAL_SET_OBJECT(&tv, h);
		evalbox__held_value(out, n, &tv);
	}
}

/* Writes into `out` (when not NULL) what evalbox_push_held holds of one object; gives how
 * many values that is. */
static duk_size_t evalbox__held(duk_hthread *thr, duk_hobject *h, duk_tval *out) {
	/* The object itself comes first, then keys and heap values; numbers, booleans and the like
	   need no reference. {a: 1, b: "x"} gives 4: the object, "a", "b" and "x". A value met twice
	   is counted twice. */
	duk_size_t n = 0;
	duk_uint_fast32_t i;
	duk_tval tv;

	evalbox__held_object(out, &n, h);
	for (i = 0; i < DUK_HOBJECT_GET_ENEXT(h); i++) {
		duk_hstring *key = DUK_HOBJECT_E_GET_KEY(thr->heap, h, i);
		if (key != NULL) {
			DUK_TVAL_SET_STRING(&tv, key);
			evalbox__held_value(out, &n, &tv);
		}
		if (DUK_HOBJECT_E_SLOT_IS_ACCESSOR(thr->heap, h, i)) {
			evalbox__held_object(out, &n, DUK_HOBJECT_E_GET_VALUE_GETTER(thr->heap, h, i));
			evalbox__held_object(out, &n, DUK_HOBJECT_E_GET_VALUE_SETTER(thr->heap, h, i));
		} else if (DUK_TVAL_IS_HEAP_ALLOCATED(DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(thr->heap, h, i))) {
			evalbox__held_value(out, &n, DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(thr->heap, h, i));
		}
	}
	for (i = 0; i < DUK_HOBJECT_GET_ASIZE(h); i++) {
		if (DUK_TVAL_IS_HEAP_ALLOCATED(DUK_HOBJECT_A_GET_VALUE_PTR(thr->heap, h, i))) {
			evalbox__held_value(out, &n, DUK_HOBJECT_A_GET_VALUE_PTR(thr->heap, h, i));
		}
	}
	return n;
}

/* Pushes one array whose references keep the objects and what they directly hold alive. It counts
   first, then fills the array by raw writes. Nothing allocates between making the array and
   filling it, so no collection meets an unfilled slot. */
void evalbox_push_held(duk_context *ctx, void *const *objects, duk_size_t count) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_size_t n = 0;
	duk_size_t i;
	duk_tval *items;

	for (i = 0; i < count; i++) {
		n += evalbox__held(thr, (duk_hobject *) objects[i], NULL);
	}
	/* Making the array changes none of the objects: the count still holds. */
	items = duk_push_harray_with_size_outptr(thr, (duk_uint32_t) n);
	for (i = 0; i < count; i++) {
		items += evalbox__held(thr, (duk_hobject *) objects[i], items);
	}
	/* The filling loop moved items past the last value; this goes back to the first. */
	items -= n;
	for (i = 0; i < n; i++) {
		/* The raw copies took no references. Without this, freeing the array would release values
		   that others still use. */
		DUK_TVAL_INCREF(thr, items + i);
	}
}

int evalbox_key_is_hidden(const void *key) {
	return DUK_HSTRING_HAS_HIDDEN((const duk_hstring *) key) ? 1 : 0;
}

/* Step sizes and flag bits for walking the untyped arrays of an evalbox_layout. A property slot
   holds either a value or a getter and setter pair, so its size is not taken from duk_tval. */
const duk_size_t evalbox_value_size = sizeof(duk_propvalue);
const duk_size_t evalbox_item_size = sizeof(duk_tval);
const unsigned char evalbox_writable = DUK_PROPDESC_FLAG_WRITABLE;
const unsigned char evalbox_configurable = DUK_PROPDESC_FLAG_CONFIGURABLE;
const unsigned char evalbox_accessor = DUK_PROPDESC_FLAG_ACCESSOR;

/* Clears the bits that the value's type leaves unused. */
static void evalbox__normalize(duk_tval *tv) {
	switch (DUK_TVAL_GET_TAG(tv)) {
	case DUK_TAG_LIGHTFUNC:
		break; /* its flags live in v_extra */
	case DUK_TAG_BOOLEAN: {
		/* The value's fields share storage, so the boolean is saved before the wider pointer field
		   is cleared and then put back. */
		duk_small_int_t b = tv->v.i;
		tv->v.voidptr = NULL;
		tv->v.i = b;
		tv->v_extra = 0;
		break;
	}
	case DUK_TAG_UNDEFINED:
	case DUK_TAG_NULL:
	case DUK_TAG_UNUSED:
		tv->v.voidptr = NULL;
		tv->v_extra = 0;
		break;
	default:
		tv->v_extra = 0; /* numbers, pointers and heap values fill the rest */
	}
}

void evalbox_normalize(duk_context *ctx, void *obj) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_hobject *h = (duk_hobject *) obj;
	duk_uint_fast32_t i;

	DUK_UNREF(thr);
	for (i = 0; i < DUK_HOBJECT_GET_ENEXT(h); i++) {
		/* In an accessor slot the same bytes hold the getter and setter pointers, and clearing
		   v_extra would cut into them. */
		if (!DUK_HOBJECT_E_SLOT_IS_ACCESSOR(thr->heap, h, i)) {
			evalbox__normalize(DUK_HOBJECT_E_GET_VALUE_TVAL_PTR(thr->heap, h, i));
		}
	}
	for (i = 0; i < DUK_HOBJECT_GET_ASIZE(h); i++) {
		evalbox__normalize(DUK_HOBJECT_A_GET_VALUE_PTR(thr->heap, h, i));
	}
}

int evalbox_value_is_heap(const void *value) {
	return DUK_TVAL_IS_HEAP_ALLOCATED((const duk_tval *) value) ? 1 : 0;
}

int evalbox_value_is_number(const void *value) {
	return DUK_TVAL_IS_NUMBER((const duk_tval *) value) ? 1 : 0;
}

/* The pointer is borrowed. Strings and other values that aren't objects give NULL. */
void *evalbox_value_object(const void *value) {
	const duk_tval *tv = (const duk_tval *) value;
	return DUK_TVAL_IS_OBJECT(tv) ? (void *) DUK_TVAL_GET_OBJECT(tv) : NULL;
}

/* The value must be a number; evalbox_value_is_number tells beforehand. */
double evalbox_value_number(const void *value) {
	return DUK_TVAL_GET_NUMBER((const duk_tval *) value);
}

/* Drops the old content without releasing it, so the slot must not hold a heap value. */
void evalbox_value_set_number(void *value, double d) {
	duk_tval *tv = (duk_tval *) value;
	tv->t = DUK_TAG_NUMBER;
	tv->v_extra = 0;
	tv->v.d = d;
}

void evalbox_push_numbers(duk_context *ctx, const double *numbers, duk_size_t n) {
	duk_tval *items = duk_push_harray_with_size_outptr((duk_hthread *) ctx, (duk_uint32_t) n);
	duk_size_t i;

	for (i = 0; i < n; i++) {
		evalbox_value_set_number(items + i, numbers[i]);
	}
}

/* Gives the array's full length, or -1 if it isn't an array with an array part or one of the items
   read isn't a number. With length 5 and capacity 3 it checks and writes 3 items and returns 5. On
   -1, out may already be partly written. */
duk_int_t evalbox_number_items(duk_context *ctx, duk_idx_t idx, double *out, duk_size_t capacity) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_hobject *h = duk_get_hobject(thr, idx);
	duk_uint32_t length;
	duk_size_t i;

	if (h == NULL || !DUK_HOBJECT_IS_ARRAY(h) || !DUK_HOBJECT_HAS_ARRAY_PART(h)) {
		return -1;
	}
	length = ((duk_harray *) h)->length;
	for (i = 0; i < length && i < capacity; i++) {
		duk_tval *tv;
		/* Setting length from a script can put it beyond the allocated items. */
		if (i >= DUK_HOBJECT_GET_ASIZE(h)) {
			return -1;
		}
		tv = DUK_HOBJECT_A_GET_VALUE_PTR(thr->heap, h, i);
		/* Holes fail here too, as an unused slot is not a number. */
		if (!DUK_TVAL_IS_NUMBER(tv)) {
			return -1;
		}
		out[i] = DUK_TVAL_GET_NUMBER(tv);
	}
	/* A length above DUK_INT_MAX could turn negative in the cast and be taken for the -1 of a
	   failure. */
	return length > (duk_uint32_t) DUK_INT_MAX ? DUK_INT_MAX : (duk_int_t) length;
}

/* Stores the value on top of the stack under key and pops it. The last argument of putprop is 0,
   so a write that the object refuses is dropped without an error. */
void evalbox_put_loose(duk_context *ctx, duk_idx_t obj_idx, void *key) {
	duk_hthread *thr = (duk_hthread *) ctx;

	/* Pushing the key shifts relative indices: an object at -2 would then be at -3, with the value
	   in its old place. */
	obj_idx = duk_require_normalize_index(ctx, obj_idx);
	duk_push_heapptr(ctx, key);
	(void) duk_hobject_putprop(thr, duk_require_tval(thr, obj_idx), duk_require_tval(thr, -1), duk_require_tval(thr, -2), 0);
	duk_pop_2(ctx);
}

/* Looks only at the object's own entries, not at its prototype. NULL means either no such entry or
   a value that is not an object. */
void *evalbox_own_object(duk_context *ctx, void *obj, void *key) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_tval *tv = duk_hobject_find_entry_tval_ptr(thr->heap, (duk_hobject *) obj, (duk_hstring *) key);
	return tv != NULL && DUK_TVAL_IS_OBJECT(tv) ? (void *) DUK_TVAL_GET_OBJECT(tv) : NULL;
}
