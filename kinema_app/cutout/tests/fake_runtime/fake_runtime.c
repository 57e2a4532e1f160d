// A library that exports the runtime's entry point but serves no API version, and sets
// KINEMA_FAKE_ORT_LOADED when it is loaded, so a test sees whether it was.
#define _POSIX_C_SOURCE 200809L
#include <stdlib.h>

#include <onnxruntime_c_api.h>

__attribute__((constructor)) static void mark_loaded(void) { setenv("KINEMA_FAKE_ORT_LOADED", "1", 1); }

static const OrtApi* get_api(uint32_t version) {
    (void)version;
    return NULL;
}

static const char* version_string(void) { return "0.0-fake"; }

static const OrtApiBase base = {get_api, version_string};

const OrtApiBase* OrtGetApiBase(void) { return &base; }
