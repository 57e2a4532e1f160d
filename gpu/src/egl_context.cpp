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

void EglContextHandOver::take() const {
    if (context_ != nullptr) make_current_(display_, draw_, read_, context_);
}

void EglContextHandOver::let_go() {
    if (void* bound = get_context_(); bound != nullptr) {
        display_ = get_display_();
        draw_ = get_surface_(kEglDraw);
        read_ = get_surface_(kEglRead);
        context_ = bound;
    }
    release_thread_();
}

}  // namespace gpu
