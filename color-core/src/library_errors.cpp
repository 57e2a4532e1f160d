/*
 * Turns the Little CMS error callback into a value to fetch. Call clear_error, then the library,
 * then take_error, all on one thread, because the stored error is thread-local and taking it
 * clears it.
 */
#include "library_errors.hpp"

#include <mutex>

#include <lcms2.h>

namespace color_core::library {

namespace {

thread_local LibraryError last_error;
thread_local bool has_error = false;

void log_error(cmsContext, cmsUInt32Number code, const char* text) {
    last_error = LibraryError(code, text != nullptr ? text : "");
    has_error = true;
}

}  // namespace

void clear_error() {
    static std::once_flag installed;
    std::call_once(installed, [] { cmsSetLogErrorHandler(log_error); });
    has_error = false;
}

LibraryError take_error(const char* fallback) {
    if (!has_error) return LibraryError(0, fallback);
    has_error = false;
    return last_error;
}

}  // namespace color_core::library
