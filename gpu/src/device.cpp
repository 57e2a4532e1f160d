/*
 * Opens the WebGPU device and governs its use from several threads. Opening runs in a fixed order:
 * library, instance, adapter, verdict on the adapter, then device, with a failure returned as a
 * GpuError. A DeviceUse holds the device for one thread and carries the OpenGL context with it, so
 * calls on the device belong inside one. Library callbacks report loss and errors into a shared
 * DeviceSlots under its guard, from which the device's accessors read. gpu_device hands out one
 * device for the process and replaces it once it is lost.
 */
#include "gpu/device.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "egl_context.hpp"
#include "gpu/callback_state.hpp"
#include "gpu/log.hpp"

namespace gpu {

namespace {

constexpr std::string_view kTarget = "gpu::device";
constexpr std::chrono::milliseconds kRequestLimit{30000};

struct AdapterAnswer {
    WGPURequestAdapterStatus status = WGPURequestAdapterStatus_Error;
    WGPUAdapter adapter = nullptr;
    std::string message;
};

struct DeviceAnswer {
    WGPURequestDeviceStatus status = WGPURequestDeviceStatus_Error;
    WGPUDevice device = nullptr;
    std::string message;
};

void on_adapter(WGPURequestAdapterStatus status, WGPUAdapter adapter, WGPUStringView message, void* state, void*) {
    auto answer = callback_state<AdapterAnswer>(state);
    answer->status = status;
    answer->adapter = adapter;
    answer->message = to_string(message);
}

void on_device(WGPURequestDeviceStatus status, WGPUDevice device, WGPUStringView message, void* state, void*) {
    auto answer = callback_state<DeviceAnswer>(state);
    answer->status = status;
    answer->device = device;
    answer->message = to_string(message);
}

const char* lost_reason_name(WGPUDeviceLostReason reason) {
    return reason == WGPUDeviceLostReason_Destroyed ? "Destroyed" : "Unknown";
}

void on_device_lost(WGPUDevice const*, WGPUDeviceLostReason reason, WGPUStringView message, void* state, void*) {
    auto slots = callback_state<DeviceSlots>(state);
    // A device that never came to be, or that the program itself closes, was not lost.
    if (reason == WGPUDeviceLostReason_FailedCreation || reason == WGPUDeviceLostReason_CallbackCancelled) return;
    const std::string text = to_string(message);
    std::lock_guard lock(slots->guard);
    if (slots->closing) return;
    log(LogLevel::Error, kTarget, std::string("gpu: device lost (") + lost_reason_name(reason) + "): " + text);
    // The first reason stays. With an empty message the reason's name is stored instead, so lost
    // is set in either case and DeviceCell can see the loss.
    if (!slots->lost) slots->lost = text.empty() ? std::string(lost_reason_name(reason)) : text;
}

void on_gpu_error(WGPUDevice const*, WGPUErrorType, WGPUStringView message, void* state, void*) {
    // This state is the bare pointer from slots.get(), unlike the other callbacks' shared state,
    // because errors can arrive many times. The slots must therefore live until the device is
    // released.
    auto* slots = static_cast<DeviceSlots*>(state);
    const std::string text = to_string(message);
    log(LogLevel::Error, kTarget, "gpu: " + text);
    std::lock_guard lock(slots->guard);
    if (!slots->uncaptured) slots->uncaptured = text;
}

AdapterDescription describe(const WebGpu& api, WGPUAdapter adapter) {
    WGPUAdapterInfo info = WGPU_ADAPTER_INFO_INIT;
    AdapterDescription d;
    if (api.adapter_get_info(adapter, &info) != WGPUStatus_Success) return d;
    d.name = to_string(info.device);
    d.vendor = to_string(info.vendor);
    d.architecture = to_string(info.architecture);
    d.driver_info = to_string(info.description);
    d.vendor_id = info.vendorID;
    d.device_id = info.deviceID;
    d.device_type = info.adapterType;
    d.backend = info.backendType;
    // The strings in info belong to the library, so they are copied out above before being freed
    // here.
    api.adapter_info_free_members(info);
    return d;
}

// Waits for a single future. The library takes nanoseconds, so a limit of 30000 ms is passed as
// 30,000,000,000. A timeout above zero needs the timedWaitAnyEnable capability set in
// open_gpu_device.
WaitResult wait_on(const WebGpu& api, WGPUInstance instance, WGPUFuture future, std::chrono::milliseconds limit) {
    WGPUFutureWaitInfo info{future, false};
    const auto ns = static_cast<std::uint64_t>(std::chrono::nanoseconds(limit).count());
    const WGPUWaitStatus status = api.instance_wait_any(instance, 1, &info, ns);
    if (status == WGPUWaitStatus_Success && info.completed) return WaitResult::Done;
    return status == WGPUWaitStatus_TimedOut ? WaitResult::TimedOut : WaitResult::Failed;
}

std::string waited_too_long(WaitResult result, const std::string& what) {
    return result == WaitResult::TimedOut ? what + " did not answer in time" : what + " could not be waited for";
}

// Releases the instance on the early returns of open_gpu_device. On success release() empties the
// handle, so the destructor leaves it alone and GpuDevice owns it.
struct Instance {
    const WebGpu& api;
    WGPUInstance handle;
    ~Instance() {
        if (handle != nullptr) api.instance_release(handle);
    }
    WGPUInstance release() { return std::exchange(handle, nullptr); }
};

tl::expected<WGPUAdapter, GpuError> request_adapter(const WebGpu& api, WGPUInstance instance,
                                                    const DeviceSettings& settings) {
    // Vulkan is this platform's own backend; left open, the library would offer its Null
    // backend, which draws nothing.
    WGPURequestAdapterOptions options = WGPU_REQUEST_ADAPTER_OPTIONS_INIT;
    options.backendType = WGPUBackendType_Vulkan;
    options.featureLevel = WGPUFeatureLevel_Core;
    // OpenGL ES cannot offer the full core feature set, so it is asked for at the compatibility
    // level.
    if (settings.software_adapter) {
        options.backendType = WGPUBackendType_OpenGLES;
        options.featureLevel = WGPUFeatureLevel_Compatibility;
    }
    auto answer = std::make_shared<AdapterAnswer>();
    WGPURequestAdapterCallbackInfo callback = WGPU_REQUEST_ADAPTER_CALLBACK_INFO_INIT;
    // In this mode the callback runs only inside a wait on its future, so answer is filled in by
    // the time wait_on returns Done.
    callback.mode = WGPUCallbackMode_WaitAnyOnly;
    callback.callback = on_adapter;
    callback.userdata1 = share_with_callback(answer);
    const WaitResult waited =
        wait_on(api, instance, api.instance_request_adapter(instance, &options, callback), kRequestLimit);
    if (waited != WaitResult::Done)
        return tl::unexpected(GpuError{GpuError::Kind::NoAdapter, waited_too_long(waited, "the adapter request")});
    if (answer->status != WGPURequestAdapterStatus_Success || answer->adapter == nullptr) {
        if (answer->adapter != nullptr) api.adapter_release(answer->adapter);
        const std::string why = answer->message.empty() ? "none was found" : answer->message;
        return tl::unexpected(GpuError{GpuError::Kind::NoAdapter, why});
    }
    return answer->adapter;
}

std::string info_line(const AdapterDescription& a, const std::optional<std::string>& read_back_only) {
    std::string line = "gpu: " + a.name + " (" + backend_name(a.backend) + ", " + device_type_name(a.device_type) +
                       ", driver " + a.vendor + " " + a.driver_info + ")";
    if (read_back_only) line += ", read back only: " + *read_back_only;
    return line;
}

}  // namespace

DeviceSettings settings_from_environment() {
    DeviceSettings s;
    if (const char* value = std::getenv("CANVAS_GPU")) s.canvas_gpu = value;
    s.library_path = webgpu_library_path();
    const char* software = std::getenv("KINEMA_GPU_SOFTWARE");
    s.software_adapter = software != nullptr && std::string_view(software) == "1";
    return s;
}

// Takes over the caller's references to the instance and the device and gets one to the queue, all
// given back by the destructor. The backend is read from adapter_ because the parameter has been
// moved from by then.
GpuDevice::GpuDevice(const WebGpu& api, WGPUInstance instance, AdapterDescription adapter,
                     std::optional<std::string> read_back_only, WGPUDevice device, std::shared_ptr<DeviceSlots> slots)
    : api_(api), instance_(instance), adapter_(std::move(adapter)), read_back_only_(std::move(read_back_only)),
      device_(device), queue_(api.device_get_queue(device)), limits_(WGPU_LIMITS_INIT), slots_(std::move(slots)),
      context_(EglContextHandOver::for_backend(adapter_.backend)) {
    api_.device_get_limits(device_, &limits_);
    // The opening thread lets go of the context the library made.
    if (context_) context_->let_go();
}

GpuDevice::~GpuDevice() {
    // A local, so it ends after the last library call but before the members it relies on,
    // use_guard_ and context_, are destroyed.
    const DeviceUse use(*this);
    {
        // Set before the device is destroyed, so that the loss this causes is not reported. The
        // lock is dropped first, as on_device_lost takes the same guard.
        std::lock_guard lock(slots_->guard);
        slots_->closing = true;
    }
    api_.queue_release(queue_);
    api_.device_destroy(device_);
    api_.device_release(device_);
    api_.instance_process_events(instance_);
    api_.instance_release(instance_);
}

std::optional<std::string> GpuDevice::lost_reason() const {
    std::lock_guard lock(slots_->guard);
    return slots_->lost;
}

std::optional<std::string> GpuDevice::take_uncaught_error() const {
    std::lock_guard lock(slots_->guard);
    // Clears the slot, so a stored error is handed out once and the next one can be kept;
    // on_gpu_error logs but does not store errors while the slot is full.
    return std::exchange(slots_->uncaptured, std::nullopt);
}

void GpuDevice::process_events() const {
    const DeviceUse use(*this);
    // Callbacks registered with AllowProcessEvents, such as those of map_for_reading, can run
    // inside this call, with the device held.
    api_.instance_process_events(instance_);
}

// Locks first and counts second, so a count above zero means this thread already holds the device:
// the outer use takes uses_ from 0 to 1 and binds the context, a nested one goes to 2 and returns.
// The lock must therefore be recursive.
DeviceUse::DeviceUse(const GpuDevice& device) : device_(device) {
    device_.use_guard_.lock();
    if (device_.uses_++ > 0) return;
    device_.holder_ = std::this_thread::get_id();
    if (device_.context_) device_.context_->take();
}

DeviceUse::~DeviceUse() {
    if (--device_.uses_ == 0) {
        // The context is unbound before the unlock, since the next thread cannot bind it while it
        // is current here.
        if (device_.context_) device_.context_->let_go();
        device_.holder_ = std::thread::id();
    }
    device_.use_guard_.unlock();
}

void GpuDevice::end_without_use(const char* call) {
    std::fprintf(stderr, "gpu: %s called without a use of the device\n", call);
    std::abort();
}

WaitResult GpuDevice::wait(WGPUFuture future, std::chrono::milliseconds limit) const {
    const DeviceUse use(*this);
    return wait_on(api_, instance_, future, limit);
}

DeviceResult open_gpu_device(const DeviceSettings& settings) {
    // Checked first, so that off does not even load the library.
    if (settings.canvas_gpu == "off") return tl::unexpected(GpuError{GpuError::Kind::Off, {}});
    auto loaded = load_webgpu(settings.library_path);
    if (!loaded) return tl::unexpected(GpuError{GpuError::Kind::NoAdapter, loaded.error()});
    const WebGpu& api = **loaded;

    WGPUInstanceDescriptor instance_desc = WGPU_INSTANCE_DESCRIPTOR_INIT;
    instance_desc.capabilities.timedWaitAnyEnable = true;
    Instance instance{api, api.create_instance(&instance_desc)};
    if (instance.handle == nullptr)
        return tl::unexpected(GpuError{GpuError::Kind::NoAdapter, "the WebGPU instance could not be made"});

    auto adapter = request_adapter(api, instance.handle, settings);
    if (!adapter) return tl::unexpected(adapter.error());
    AdapterDescription description = describe(api, *adapter);

    const AdapterVerdict verdict = judge_adapter(description);
    if (verdict.kind == AdapterVerdict::Kind::Refuse) {
        api.adapter_release(*adapter);
        return tl::unexpected(GpuError{GpuError::Kind::Blocked, verdict.text});
    }
    std::optional<std::string> read_back_only;
    if (verdict.kind == AdapterVerdict::Kind::ReadBackOnly) read_back_only = verdict.text;
    else if (settings.canvas_gpu == "readback") read_back_only = "CANVAS_GPU=readback";

    // The adapter's own limits: the defaults would hold textures to 8192 pixels a side.
    WGPULimits limits = WGPU_LIMITS_INIT;
    api.adapter_get_limits(*adapter, &limits);
    // Zero means no limit of the program's own. With an adapter limit of 16384, a setting of 4096
    // gives 4096 and one of 32768 stays at 16384, as asking for more than the adapter has would
    // fail the request.
    if (settings.largest_texture_side > 0)
        limits.maxTextureDimension2D = std::min(limits.maxTextureDimension2D, settings.largest_texture_side);

    auto slots = std::make_shared<DeviceSlots>();
    WGPUDeviceDescriptor device_desc = WGPU_DEVICE_DESCRIPTOR_INIT;
    device_desc.label = view_of("canvas");
    device_desc.requiredLimits = &limits;
    // The loss may be reported at any time and on any thread, which is why DeviceSlots is used
    // under its guard.
    device_desc.deviceLostCallbackInfo.mode = WGPUCallbackMode_AllowSpontaneous;
    device_desc.deviceLostCallbackInfo.callback = on_device_lost;
    device_desc.deviceLostCallbackInfo.userdata1 = share_with_callback(slots);
    device_desc.uncapturedErrorCallbackInfo.callback = on_gpu_error;
    device_desc.uncapturedErrorCallbackInfo.userdata1 = slots.get();

    auto answer = std::make_shared<DeviceAnswer>();
    WGPURequestDeviceCallbackInfo callback = WGPU_REQUEST_DEVICE_CALLBACK_INFO_INIT;
    callback.mode = WGPUCallbackMode_WaitAnyOnly;
    callback.callback = on_device;
    callback.userdata1 = share_with_callback(answer);
    const WaitResult waited =
        wait_on(api, instance.handle, api.adapter_request_device(*adapter, &device_desc, callback), kRequestLimit);
    // The adapter handle is not needed once the request has been waited for, so it is released
    // before the results are checked and no path below has to.
    api.adapter_release(*adapter);
    if (waited != WaitResult::Done)
        return tl::unexpected(GpuError{GpuError::Kind::DeviceFailed, waited_too_long(waited, "the device request")});
    if (answer->status != WGPURequestDeviceStatus_Success || answer->device == nullptr) {
        const std::string why = answer->message.empty() ? "the request was refused" : answer->message;
        return tl::unexpected(GpuError{GpuError::Kind::DeviceFailed, why});
    }

    log(LogLevel::Info, kTarget, info_line(description, read_back_only));
    return std::make_shared<const GpuDevice>(api, instance.release(), std::move(description), std::move(read_back_only),
                                             answer->device, std::move(slots));
}

// Opens on the first call and again after a loss. A stored failure is returned as it is and not
// tried again. The lock is held while opening, so threads that arrive together wait and share one
// result.
DeviceResult DeviceCell::get() {
    std::lock_guard lock(guard_);
    if (!stored_ || (*stored_ && (**stored_)->lost_reason())) stored_ = open_();
    return *stored_;
}

DeviceResult gpu_device() {
    // Kept to the end of the process and never destroyed: the library may be torn down first.
    static auto* cell = new DeviceCell([] {
        // Read once, so a device reopened after a loss uses the same settings even if the
        // environment has changed.
        static const DeviceSettings settings = settings_from_environment();
        return open_gpu_device(settings);
    });
    return cell->get();
}

}  // namespace gpu
