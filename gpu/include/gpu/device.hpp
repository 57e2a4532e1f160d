#pragma once
// The GPU device of the process.
//
// `gpu_device` gives every caller the same device (or the same reason why there is none):
// the first call opens it while concurrent callers wait. A device that has been lost is
// replaced by a new one at the next call; its holders keep the old one alive until they
// let it go. A failure to open is final for the life of the process. After creation a
// `GpuDevice` is immutable apart from its lost and error slots; its device and queue are
// thread-safe handles.
//
// Any number of threads may draw with the one device, one at a time: each entry into it
// (building objects, a frame, a read-back, a wait, releasing objects) holds a `DeviceUse`.
// The OpenGL ES backend binds the device's context to the thread that used it last and no
// other thread can bind it meanwhile, so the outermost use binds the context the last
// thread let go of, and lets go of it as it ends. Entries that take no use of their own
// (the handles below, the GPU compositor's passes) check in debug builds that the calling
// thread holds one, and end the program naming the call when it does not.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "gpu/adapter_policy.hpp"
#include "gpu/gpu_error.hpp"
#include "gpu/webgpu_api.hpp"
#include "platform/expected.hpp"

namespace gpu {

// What the device step reads from the environment, once.
struct DeviceSettings {
    // `CANVAS_GPU`: "off" turns the GPU off, "readback" asks for read-back presentation.
    std::string canvas_gpu;
    std::string library_path;
    // `KINEMA_GPU_SOFTWARE=1`, for tests: take the OpenGL ES adapter at the compatibility
    // feature level (a software rasteriser such as llvmpipe) when asking for one.
    bool software_adapter = false;
    // For tests, never read from the environment: a largest 2D texture side below the
    // adapter's (the library gives at least the WebGPU default); 0 takes the adapter's own.
    std::uint32_t largest_texture_side = 0;
};

DeviceSettings settings_from_environment();

// Texts the library reports from callbacks on any thread: the loss of the device, and the
// first GPU error that no error scope caught since it was last taken.
struct DeviceSlots {
    std::mutex guard;
    std::optional<std::string> lost;
    std::optional<std::string> uncaptured;
    bool closing = false;
};

enum class WaitResult { Done, TimedOut, Failed };

class GpuDevice;
class EglContextHandOver;

// The calling thread's hold on a device while it lives. Uses nest on one thread; other
// threads wait for the outermost to end, through any wait on the device it holds (a
// read-back may take up to its time limit).
class DeviceUse {
public:
    explicit DeviceUse(const GpuDevice& device);
    DeviceUse(const DeviceUse&) = delete;
    DeviceUse& operator=(const DeviceUse&) = delete;
    ~DeviceUse();

private:
    const GpuDevice& device_;
};

class GpuDevice {
public:
    GpuDevice(const WebGpu& api, WGPUInstance instance, AdapterDescription adapter,
              std::optional<std::string> read_back_only, WGPUDevice device, std::shared_ptr<DeviceSlots> slots);
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;
    ~GpuDevice();

    const WebGpu& api() const { return api_; }
    // The handles, for calls within a use.
    WGPUInstance instance() const {
        expect_use("GpuDevice::instance");
        return instance_;
    }
    WGPUDevice device() const {
        expect_use("GpuDevice::device");
        return device_;
    }
    WGPUQueue queue() const {
        expect_use("GpuDevice::queue");
        return queue_;
    }
    const AdapterDescription& adapter() const { return adapter_; }
    const std::optional<std::string>& read_back_only() const { return read_back_only_; }
    const WGPULimits& limits() const { return limits_; }

    // The loss message, or nothing while the device is alive.
    std::optional<std::string> lost_reason() const;
    // The first uncaught GPU error since the last call, which empties the slot.
    [[nodiscard]] std::optional<std::string> take_uncaught_error() const;

    // Holds the device for this thread until the result goes.
    DeviceUse use() const { return DeviceUse(*this); }
    // Ends the program with a message naming `call` unless the calling thread holds a use;
    // does nothing in release builds.
    void expect_use([[maybe_unused]] const char* call) const {
#ifndef NDEBUG
        if (holder_ != std::this_thread::get_id()) end_without_use(call);
#endif
    }

    // Runs the library's pending callbacks, a loss noticed since the last call among them.
    void process_events() const;

    // Waits for one future of this device's instance, at most `limit`, holding the device.
    WaitResult wait(WGPUFuture future, std::chrono::milliseconds limit) const;

private:
    friend class DeviceUse;

    [[noreturn]] static void end_without_use(const char* call);

    const WebGpu& api_;
    WGPUInstance instance_;
    AdapterDescription adapter_;
    std::optional<std::string> read_back_only_;
    WGPUDevice device_;
    WGPUQueue queue_;
    WGPULimits limits_;
    std::shared_ptr<DeviceSlots> slots_;
    // On the OpenGL backends only; guarded by the use.
    std::unique_ptr<EglContextHandOver> context_;
    mutable std::recursive_mutex use_guard_;
    mutable int uses_ = 0;
    // The thread that holds the use, for `expect_use`; kept in every build so that the
    // layout does not depend on the includer's NDEBUG.
    mutable std::atomic<std::thread::id> holder_;
};

using DeviceResult = tl::expected<std::shared_ptr<const GpuDevice>, GpuError>;

// One attempt to open a device with these settings; no process-wide state beyond the
// loaded library.
DeviceResult open_gpu_device(const DeviceSettings& settings);

// The process-wide device, opened with `settings_from_environment()` on first use.
DeviceResult gpu_device();

// The once-only cell behind `gpu_device`, for any opener: the first `get` opens, callers
// that arrive meanwhile wait, a stored device that was lost is opened again, and a failure
// stays.
class DeviceCell {
public:
    using Opener = std::function<DeviceResult()>;

    explicit DeviceCell(Opener open) : open_(std::move(open)) {}
    DeviceResult get();

private:
    Opener open_;
    std::mutex guard_;
    std::optional<DeviceResult> stored_;
};

}  // namespace gpu
