/*
 * Moves the OpenGL device's context between threads: let_go records the context bound to the
 * calling thread and unbinds it, and take binds it on the next one. Just one thread at a time may
 * be between the two, since the bindings are kept in unguarded members; DeviceUse sees to that
 * with its lock.
 */
#include "egl_context.hpp"

#include <dlfcn.h>

namespace gpu {

namespace {

constexpr int kEglDraw = 0x3059;
constexpr int kEglRead = 0x305A;

template <class F>
bool look_up(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    return slot != nullptr;
}

}  // namespace

std::unique_ptr<EglContextHandOver> EglContextHandOver::for_backend(WGPUBackendType backend) {
    if (backend != WGPUBackendType_OpenGLES && backend != WGPUBackendType_OpenGL) return nullptr;
    // RTLD_NOLOAD yields a handle only if EGL is already in the process, so the lookups reach the
    // copy in use.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (egl == nullptr) return nullptr;
    std::unique_ptr<EglContextHandOver> h(new EglContextHandOver(egl));
    const bool found = look_up(egl, "eglGetCurrentDisplay", h->get_display_) &&
                       look_up(egl, "eglGetCurrentContext", h->get_context_) &&
                       look_up(egl, "eglGetCurrentSurface", h->get_surface_) &&
                       look_up(egl, "eglMakeCurrent", h->make_current_) &&
                       look_up(egl, "eglReleaseThread", h->release_thread_);
    if (!found) return nullptr;
    return h;
}

EglContextHandOver::~EglContextHandOver() { dlclose(library_); }

EglContextHandOver::Binding EglContextHandOver::bound() const {
    return {get_display_(), get_surface_(kEglDraw), get_surface_(kEglRead), get_context_()};
}

void EglContextHandOver::bind(const Binding& b) const { make_current_(b.display, b.draw, b.read, b.context); }

void EglContextHandOver::take() {
    before_ = bound();
    if (device_.context != nullptr) bind(device_);
}

void EglContextHandOver::let_go() {
    if (const Binding now = bound(); now.context != nullptr) device_ = now;
    // If the thread had the device's own context bound before, it is unbound all the same, or no
    // other thread could bind it.
    if (before_.context != nullptr && before_.context != device_.context) {
        bind(before_);
    } else {
        release_thread_();
    }
    before_ = {};
}

}  // namespace gpu
