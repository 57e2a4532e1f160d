#pragma once
// The OpenGL backends' context, handed from thread to thread. The library binds the
// device's context to a thread and counts on it staying bound there, and no other thread
// can bind it meanwhile: a thread that is done with the device lets go of it, and the next
// binds it again before it calls the library.

#include <memory>

#include <webgpu.h>

namespace gpu {

class EglContextHandOver {
public:
    // Nothing on the other backends, which need no hand-over, or without the system's EGL,
    // which the library loads for the OpenGL ones.
    static std::unique_ptr<EglContextHandOver> for_backend(WGPUBackendType backend);

    EglContextHandOver(const EglContextHandOver&) = delete;
    EglContextHandOver& operator=(const EglContextHandOver&) = delete;
    ~EglContextHandOver();

    // Binds the context this or another thread last let go of to the calling thread,
    // noting what the thread had bound before.
    void take();
    // Remembers the device's context bound to the calling thread and gives the thread back
    // what it had before `take`, or nothing.
    void let_go();

private:
    explicit EglContextHandOver(void* library) : library_(library) {}

    using GetCurrentDisplay = void* (*)();
    using GetCurrentContext = void* (*)();
    using GetCurrentSurface = void* (*)(int which);
    using MakeCurrent = unsigned (*)(void* display, void* draw, void* read, void* context);
    using ReleaseThread = unsigned (*)();

    // Kept open: the library may close EGL before the device's last use ends.
    void* library_;
    GetCurrentDisplay get_display_ = nullptr;
    GetCurrentContext get_context_ = nullptr;
    GetCurrentSurface get_surface_ = nullptr;
    MakeCurrent make_current_ = nullptr;
    ReleaseThread release_thread_ = nullptr;

    struct Binding {
        void* display = nullptr;
        void* draw = nullptr;
        void* read = nullptr;
        void* context = nullptr;
    };
    Binding bound() const;
    void bind(const Binding& b) const;

    Binding device_;
    // The calling thread's own binding while it holds the device.
    Binding before_;
};

}  // namespace gpu
