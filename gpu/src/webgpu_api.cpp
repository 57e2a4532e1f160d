/*
 * Opens the WebGPU library at run time and fills a table of function pointers from it, so that
 * callers reach WebGPU through the table. `load_webgpu` looks a path up in a process-wide map
 * under a mutex. On the first request for that path it calls `open_library`, which loads the file
 * and has `fill` resolve the symbols through a `Loader`. The outcome, table or error text, stays
 * in the map and answers later requests for the same path. The remaining functions choose the path
 * and convert between C++ strings and WebGPU string views.
 */
#include "gpu/webgpu_api.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace gpu {

namespace {

// Resolves one symbol per call and remembers the first name that was not found. A failed lookup
// does not stop the run, so the caller checks `missing()` once after `fill` instead of after each
// line.
class Loader {
public:
    explicit Loader(void* library) : library_(library) {}

    template <class F>
    void operator()(F& slot, const char* name) {
        void* symbol = dlsym(library_, name);
        if (symbol == nullptr && missing_.empty()) missing_ = name;
        // The type comes from the slot and dlsym knows only the name, so nothing checks the
        // signature: a name paired with the wrong slot compiles and goes wrong when called. A
        // missing symbol leaves the slot null.
        slot = reinterpret_cast<F>(symbol);
    }

    const std::string& missing() const { return missing_; }

private:
    void* library_;
    std::string missing_;
};

// Each name here is required: one that the library lacks makes `open_library` reject the whole
// library, even if the program would not have called it.
void fill(WebGpu& w, Loader& load) {
    load(w.create_instance, "wgpuCreateInstance");
    load(w.instance_request_adapter, "wgpuInstanceRequestAdapter");
    load(w.instance_wait_any, "wgpuInstanceWaitAny");
    load(w.instance_process_events, "wgpuInstanceProcessEvents");
    load(w.instance_release, "wgpuInstanceRelease");

    load(w.adapter_get_info, "wgpuAdapterGetInfo");
    load(w.adapter_info_free_members, "wgpuAdapterInfoFreeMembers");
    load(w.adapter_get_limits, "wgpuAdapterGetLimits");
    load(w.adapter_request_device, "wgpuAdapterRequestDevice");
    load(w.adapter_release, "wgpuAdapterRelease");

    load(w.device_get_limits, "wgpuDeviceGetLimits");
    load(w.device_get_queue, "wgpuDeviceGetQueue");
    load(w.device_create_shader_module, "wgpuDeviceCreateShaderModule");
    load(w.device_create_bind_group_layout, "wgpuDeviceCreateBindGroupLayout");
    load(w.device_create_pipeline_layout, "wgpuDeviceCreatePipelineLayout");
    load(w.device_create_render_pipeline, "wgpuDeviceCreateRenderPipeline");
    load(w.device_create_compute_pipeline, "wgpuDeviceCreateComputePipeline");
    load(w.device_create_texture, "wgpuDeviceCreateTexture");
    load(w.device_create_buffer, "wgpuDeviceCreateBuffer");
    load(w.device_create_bind_group, "wgpuDeviceCreateBindGroup");
    load(w.device_create_command_encoder, "wgpuDeviceCreateCommandEncoder");
    load(w.device_destroy, "wgpuDeviceDestroy");
    load(w.device_release, "wgpuDeviceRelease");

    load(w.queue_submit, "wgpuQueueSubmit");
    load(w.queue_write_buffer, "wgpuQueueWriteBuffer");
    load(w.queue_write_texture, "wgpuQueueWriteTexture");
    load(w.queue_on_submitted_work_done, "wgpuQueueOnSubmittedWorkDone");
    load(w.queue_release, "wgpuQueueRelease");

    load(w.command_encoder_begin_render_pass, "wgpuCommandEncoderBeginRenderPass");
    load(w.command_encoder_begin_compute_pass, "wgpuCommandEncoderBeginComputePass");
    load(w.command_encoder_copy_texture_to_buffer, "wgpuCommandEncoderCopyTextureToBuffer");
    load(w.command_encoder_finish, "wgpuCommandEncoderFinish");
    load(w.command_encoder_release, "wgpuCommandEncoderRelease");
    load(w.command_buffer_release, "wgpuCommandBufferRelease");

    load(w.render_pass_set_pipeline, "wgpuRenderPassEncoderSetPipeline");
    load(w.render_pass_set_bind_group, "wgpuRenderPassEncoderSetBindGroup");
    load(w.render_pass_draw, "wgpuRenderPassEncoderDraw");
    load(w.render_pass_end, "wgpuRenderPassEncoderEnd");
    load(w.render_pass_release, "wgpuRenderPassEncoderRelease");

    load(w.compute_pass_set_pipeline, "wgpuComputePassEncoderSetPipeline");
    load(w.compute_pass_set_bind_group, "wgpuComputePassEncoderSetBindGroup");
    load(w.compute_pass_dispatch_workgroups, "wgpuComputePassEncoderDispatchWorkgroups");
    load(w.compute_pass_end, "wgpuComputePassEncoderEnd");
    load(w.compute_pass_release, "wgpuComputePassEncoderRelease");

    load(w.buffer_map_async, "wgpuBufferMapAsync");
    load(w.buffer_get_const_mapped_range, "wgpuBufferGetConstMappedRange");
    load(w.buffer_unmap, "wgpuBufferUnmap");
    load(w.buffer_release, "wgpuBufferRelease");

    load(w.texture_create_view, "wgpuTextureCreateView");
    load(w.texture_release, "wgpuTextureRelease");
    load(w.texture_view_release, "wgpuTextureViewRelease");

    load(w.shader_module_release, "wgpuShaderModuleRelease");
    load(w.bind_group_layout_release, "wgpuBindGroupLayoutRelease");
    load(w.pipeline_layout_release, "wgpuPipelineLayoutRelease");
    load(w.render_pipeline_release, "wgpuRenderPipelineRelease");
    load(w.compute_pipeline_release, "wgpuComputePipelineRelease");
    load(w.bind_group_release, "wgpuBindGroupRelease");
}

tl::expected<std::unique_ptr<WebGpu>, std::string> open_library(const std::string& path) {
    // RTLD_NOW makes unresolved function references fail here rather than at a later call.
    // RTLD_LOCAL keeps the library's names out of the global scope, so they are looked up through
    // this handle.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        return tl::unexpected("the WebGPU library " + path + " could not be loaded: " + (why ? why : "unknown"));
    }
    auto table = std::make_unique<WebGpu>();
    Loader load(library);
    fill(*table, load);
    // A partly filled table is not handed out. On success the handle stays open, because the
    // table's pointers lead into the library.
    if (!load.missing().empty()) {
        dlclose(library);
        return tl::unexpected("the WebGPU library " + path + " lacks " + load.missing());
    }
    return table;
}

}  // namespace

// A failure is kept like a success, so a library installed after a failed attempt is not noticed
// until the program restarts. The lock is held while the library opens, so racing callers load it
// once. The returned pointer stays valid as the map grows, since each table has its own
// allocation.
tl::expected<const WebGpu*, std::string> load_webgpu(const std::string& path) {
    // Never destroyed: devices that outlive static destruction still call through the tables.
    static std::mutex guard;
    static auto* opened = new std::map<std::string, tl::expected<std::unique_ptr<WebGpu>, std::string>>;
    std::lock_guard lock(guard);
    auto it = opened->find(path);
    if (it == opened->end()) it = opened->emplace(path, open_library(path)).first;
    if (!it->second) return tl::unexpected(it->second.error());
    return it->second->get();
}

std::string webgpu_library_path() {
    const char* chosen = std::getenv("KINEMA_WEBGPU_LIBRARY");
    // A variable that is set but empty counts as unset and gives the built-in path.
    if (chosen != nullptr && *chosen != '\0') return chosen;
    return KINEMA_WEBGPU_DEFAULT_PATH;
}

std::string to_string(WGPUStringView text) {
    // The null check comes first because building a std::string from a null pointer is undefined.
    // A length of WGPU_STRLEN marks null-terminated text; other lengths are taken as they are.
    if (text.data == nullptr) return {};
    if (text.length == WGPU_STRLEN) return std::string(text.data);
    return std::string(text.data, text.length);
}

// Copies nothing: the view is valid only as long as the characters behind `text`, which need no
// terminator because the length goes along.
WGPUStringView view_of(std::string_view text) { return WGPUStringView{text.data(), text.size()}; }

}  // namespace gpu
