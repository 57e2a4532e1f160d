#pragma once
// The entry points of the WebGPU library that the program uses, looked up once at run time.
//
// The library is never linked: `load_webgpu` opens it with dlopen and fills one table of
// function pointers. The table lives until the process ends (the library is never closed)
// and is shared read-only by every thread.

#include <string>
#include <string_view>

#include <webgpu.h>

#include "platform/expected.hpp"

namespace gpu {

struct WebGpu {
    WGPUProcCreateInstance create_instance;
    WGPUProcInstanceRequestAdapter instance_request_adapter;
    WGPUProcInstanceWaitAny instance_wait_any;
    WGPUProcInstanceProcessEvents instance_process_events;
    WGPUProcInstanceRelease instance_release;

    WGPUProcAdapterGetInfo adapter_get_info;
    WGPUProcAdapterInfoFreeMembers adapter_info_free_members;
    WGPUProcAdapterGetLimits adapter_get_limits;
    WGPUProcAdapterRequestDevice adapter_request_device;
    WGPUProcAdapterRelease adapter_release;

    WGPUProcDeviceGetLimits device_get_limits;
    WGPUProcDeviceGetQueue device_get_queue;
    WGPUProcDeviceCreateShaderModule device_create_shader_module;
    WGPUProcDeviceCreateBindGroupLayout device_create_bind_group_layout;
    WGPUProcDeviceCreatePipelineLayout device_create_pipeline_layout;
    WGPUProcDeviceCreateRenderPipeline device_create_render_pipeline;
    WGPUProcDeviceCreateComputePipeline device_create_compute_pipeline;
    WGPUProcDeviceCreateTexture device_create_texture;
    WGPUProcDeviceCreateBuffer device_create_buffer;
    WGPUProcDeviceCreateBindGroup device_create_bind_group;
    WGPUProcDeviceCreateCommandEncoder device_create_command_encoder;
    WGPUProcDeviceDestroy device_destroy;
    WGPUProcDeviceRelease device_release;

    WGPUProcQueueSubmit queue_submit;
    WGPUProcQueueWriteBuffer queue_write_buffer;
    WGPUProcQueueWriteTexture queue_write_texture;
    WGPUProcQueueOnSubmittedWorkDone queue_on_submitted_work_done;
    WGPUProcQueueRelease queue_release;

    WGPUProcCommandEncoderBeginRenderPass command_encoder_begin_render_pass;
    WGPUProcCommandEncoderBeginComputePass command_encoder_begin_compute_pass;
    WGPUProcCommandEncoderCopyTextureToBuffer command_encoder_copy_texture_to_buffer;
    WGPUProcCommandEncoderFinish command_encoder_finish;
    WGPUProcCommandEncoderRelease command_encoder_release;
    WGPUProcCommandBufferRelease command_buffer_release;

    WGPUProcRenderPassEncoderSetPipeline render_pass_set_pipeline;
    WGPUProcRenderPassEncoderSetBindGroup render_pass_set_bind_group;
    WGPUProcRenderPassEncoderDraw render_pass_draw;
    WGPUProcRenderPassEncoderEnd render_pass_end;
    WGPUProcRenderPassEncoderRelease render_pass_release;

    WGPUProcComputePassEncoderSetPipeline compute_pass_set_pipeline;
    WGPUProcComputePassEncoderSetBindGroup compute_pass_set_bind_group;
    WGPUProcComputePassEncoderDispatchWorkgroups compute_pass_dispatch_workgroups;
    WGPUProcComputePassEncoderEnd compute_pass_end;
    WGPUProcComputePassEncoderRelease compute_pass_release;

    WGPUProcBufferMapAsync buffer_map_async;
    WGPUProcBufferGetConstMappedRange buffer_get_const_mapped_range;
    WGPUProcBufferUnmap buffer_unmap;
    WGPUProcBufferRelease buffer_release;

    WGPUProcTextureCreateView texture_create_view;
    WGPUProcTextureRelease texture_release;
    WGPUProcTextureViewRelease texture_view_release;

    WGPUProcShaderModuleRelease shader_module_release;
    WGPUProcBindGroupLayoutRelease bind_group_layout_release;
    WGPUProcPipelineLayoutRelease pipeline_layout_release;
    WGPUProcRenderPipelineRelease render_pipeline_release;
    WGPUProcComputePipelineRelease compute_pipeline_release;
    WGPUProcBindGroupRelease bind_group_release;
};

// The library at `path`, opened on the first call for that path; later calls with the same
// path give the same table. The error names the path and why it could not be used (the
// file is missing, or an entry point is absent).
tl::expected<const WebGpu*, std::string> load_webgpu(const std::string& path);

// Where the library is looked for: `KINEMA_WEBGPU_LIBRARY` when set and not empty, else
// the path the build gives.
std::string webgpu_library_path();

// A string view of the library's texts (message, label) as a std::string; empty for null.
std::string to_string(WGPUStringView text);

// A string view over a C++ text, for labels and entry point names.
WGPUStringView view_of(std::string_view text);

}  // namespace gpu
