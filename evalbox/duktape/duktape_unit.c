/* The engine as one compilation unit, with the helpers of the global object's cleaner
 * that read its internals: walking the public interface for these takes longer than
 * a whole evaluation. */

#include "duktape.c"

/* Writes the keys of the own properties of the object at `idx` held in its entry part
 * (engine string pointers; the engine's hidden keys left out), at most `capacity` of
 * them, into `out`, and gives how many there are. */
duk_size_t evalbox_own_keys(duk_context *ctx, duk_idx_t idx, void **out, duk_size_t capacity) {
	duk_hthread *thr = (duk_hthread *) ctx;
	duk_hobject *obj = duk_require_hobject(thr, idx);
	duk_uint_fast32_t i;
	duk_size_t n = 0;

	for (i = 0; i < DUK_HOBJECT_GET_ENEXT(obj); i++) {
		duk_hstring *key = DUK_HOBJECT_E_GET_KEY(thr->heap, obj, i);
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

/* The first of `keys[start..n)` whose own property in the object at `obj_idx` is missing,
 * an accessor, or not the same value as element i of the array at `values_idx`; n when
 * none is. */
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
