/*
 * Sets up the long-lived GPU objects of the compositor and manages its buffers, lookup tables and
 * errors. create builds two families of shader objects, one for the fragment kernels and one for
 * the compute box blur, and gives up if the device reported an error meanwhile. Later calls draw
 * on those objects; make_table and kept_table supply storage buffers for kernels that read tables
 * and expect a device use to be open. Errors noted by the compositor and errors caught by the
 * device come out together through take_pending_error.
 */
#include "compositor/gpu/gpu_compositor.hpp"

#include <algorithm>

#include "gpu/library_forms.hpp"
#include "gpu/wgsl_sources.hpp"

namespace compositor {

namespace {

using gpu::Owned;
using gpu::view_of;

constexpr WGPUShaderStage kFragmentAndCompute = WGPUShaderStage_Fragment | WGPUShaderStage_Compute;

gpu::LayoutEntry uniform_entry(std::uint32_t binding) {
    gpu::LayoutEntry e;
    e.binding = binding;
    e.visibility = kFragmentAndCompute;
    e.buffer.type = WGPUBufferBindingType_Uniform;
    return e;
}

gpu::LayoutEntry texture_entry(std::uint32_t binding) {
    gpu::LayoutEntry e;
    e.binding = binding;
    e.visibility = kFragmentAndCompute;
    // Unfilterable float means that shaders cannot sample these textures with a filtering sampler.
    e.texture.sampleType = WGPUTextureSampleType_UnfilterableFloat;
    e.texture.viewDimension = WGPUTextureViewDimension_2D;
    return e;
}

// The WGSL source is chained to the descriptor by pointer, so both must stay alive until the
// create call has returned.
Owned<WGPUShaderModule> make_module(const gpu::WebGpu& api, WGPUDevice device, const char* label, const char* text) {
    WGPUShaderSourceWGSL source = WGPU_SHADER_SOURCE_WGSL_INIT;
    source.code = view_of(text);
    WGPUShaderModuleDescriptor d = WGPU_SHADER_MODULE_DESCRIPTOR_INIT;
    d.nextInChain = &source.chain;
    d.label = view_of(label);
    return {api, api.device_create_shader_module(device, &d)};
}

}  // namespace

// api_ is read through device_, not through the moved-from parameter, so device_ must be declared
// before api_ in the class.
GpuCompositor::GpuCompositor(std::shared_ptr<const gpu::GpuDevice> device)
    : device_(std::move(device)), api_(device_->api()) {}

// The body runs before any member is destroyed, so closing_ is filled while the GPU objects still
// exist and stays until its own turn in the reverse order of declaration.
GpuCompositor::~GpuCompositor() { closing_.emplace(*device_); }

// Returns null when set-up raised a device error. Locals go in reverse order, so a failed
// compositor is destroyed while the device use is still open, and the held reference goes last.
std::unique_ptr<GpuCompositor> GpuCompositor::create(std::shared_ptr<const gpu::GpuDevice> device) {
    // Held here too, so that the device outlives the use when a failed compositor goes.
    const std::shared_ptr<const gpu::GpuDevice> held = device;
    const gpu::DeviceUse use(*held);
    std::unique_ptr<GpuCompositor> c(new GpuCompositor(std::move(device)));
    const gpu::WebGpu& api = c->api_;
    const WGPUDevice d = c->device_->device();
    // Errors from before the set-up are not its own.
    (void)c->device_->take_uncaught_error();

    c->kernels_module_ = make_module(api, d, "compositor kernels", kKernelsWgsl);
    gpu::LayoutEntry table;
    // Binding 4 is visible to fragment shaders alone, and the box blur layout has no table.
    table.binding = 4;
    table.visibility = WGPUShaderStage_Fragment;
    table.buffer.type = WGPUBufferBindingType_ReadOnlyStorage;
    const gpu::LayoutEntry kernels[] = {uniform_entry(0), texture_entry(1), texture_entry(2), texture_entry(3), table};
    c->kernels_group_layout_ = gpu::make_bind_group_layout(api, d, "compositor kernels", kernels);
    c->kernels_layout_ = gpu::make_pipeline_layout(api, d, "compositor kernels", c->kernels_group_layout_.get());

    c->box_module_ = make_module(api, d, "compositor box blur", kBoxBlurWgsl);
    gpu::LayoutEntry storage;
    storage.binding = 2;
    storage.visibility = WGPUShaderStage_Compute;
    storage.storageTexture.access = WGPUStorageTextureAccess_WriteOnly;
    storage.storageTexture.format = WGPUTextureFormat_RGBA16Float;
    storage.storageTexture.viewDimension = WGPUTextureViewDimension_2D;
    // The binding numbers and the RGBA16Float format must agree with the declarations in the WGSL
    // text, or pipeline creation fails.
    const gpu::LayoutEntry box[] = {uniform_entry(0), texture_entry(1), storage};
    c->box_group_layout_ = gpu::make_bind_group_layout(api, d, "compositor box blur", box);
    c->box_layout_ = gpu::make_pipeline_layout(api, d, "compositor box blur", c->box_group_layout_.get());

    c->pipelines_.reserve(32);

    WGPUComputePipelineDescriptor compute = WGPU_COMPUTE_PIPELINE_DESCRIPTOR_INIT;
    compute.label = view_of("compositor box blur");
    compute.layout = c->box_layout_.get();
    compute.compute.module = c->box_module_.get();
    compute.compute.entryPoint = view_of("box_pass");
    c->box_pipeline_ = {api, api.device_create_compute_pipeline(d, &compute)};

    c->placeholder_ = c->take_target(1, 1);
    const std::array<std::uint8_t, 64> zeros{};
    c->empty_table_ = c->make_buffer("compositor empty table", WGPUBufferUsage_Storage | WGPUBufferUsage_CopyDst,
                                     zeros.data(), zeros.size());

    // Events are processed first so that errors already waiting in callbacks reach the device
    // before the check.
    api.instance_process_events(c->device_->instance());
    if (c->device_->take_uncaught_error()) return nullptr;
    return c;
}

std::uint32_t GpuCompositor::max_texture_side() const {
    return std::min(device_->limits().maxTextureDimension2D, kLargestSide);
}

// A table is one buffer bound whole, so it has to satisfy both the binding limit and the buffer
// limit.
std::uint64_t GpuCompositor::max_table_bytes() const {
    const WGPULimits& limits = device_->limits();
    return std::min(limits.maxStorageBufferBindingSize, limits.maxBufferSize);
}

// Null data or a zero size leaves the buffer unwritten, and WebGPU then reads it as zeros. When
// data is given, usage must include CopyDst, and the size must be a multiple of 4 for the queue
// write.
gpu::Owned<WGPUBuffer> GpuCompositor::make_buffer(const char* label, WGPUBufferUsage usage, const void* data,
                                                  std::uint64_t size) {
    WGPUBufferDescriptor d = WGPU_BUFFER_DESCRIPTOR_INIT;
    d.label = view_of(label);
    d.usage = usage;
    d.size = size;
    gpu::Owned<WGPUBuffer> buffer(api_, api_.device_create_buffer(device_->device(), &d));
    if (data != nullptr && size > 0) api_.queue_write_buffer(device_->queue(), buffer.get(), 0, data, size);
    return buffer;
}

gpu::Owned<WGPUBuffer> GpuCompositor::make_table(std::span<const float> values) {
    device_->expect_use("GpuCompositor::make_table");
    // Buffer sizes are multiples of 4; an empty table still holds one number.
    const std::uint64_t size = std::max<std::uint64_t>(values.size_bytes(), 4);
    gpu::Owned<WGPUBuffer> buffer =
        make_buffer("compositor table", WGPUBufferUsage_Storage | WGPUBufferUsage_CopyDst, nullptr, size);
    if (!values.empty()) api_.queue_write_buffer(device_->queue(), buffer.get(), 0, values.data(), values.size_bytes());
    return buffer;
}

// Looks for the id in a linear search and calls build only on a miss. The handle returned is
// borrowed from the cache: a later miss with the cache full releases the entries, so callers
// should not store it.
WGPUBuffer GpuCompositor::kept_table(const TableId& id, const std::function<std::vector<float>()>& build) {
    device_->expect_use("GpuCompositor::kept_table");
    for (const auto& [kept, table] : kept_tables_)
        if (kept == id) return table.get();
    // A full cache is emptied outright, with no record of which tables were used last.
    if (kept_tables_.size() >= kTablesKept) kept_tables_.clear();
    const std::vector<float> values = build();
    kept_tables_.emplace_back(id, make_table(values));
    return kept_tables_.back().second.get();
}

void GpuCompositor::set_pending(std::string text) {
    // The first error is kept and later ones are dropped until it is taken.
    if (!pending_error_) pending_error_ = std::move(text);
}

// Both sources are emptied even when both hold an error; the compositor's own text then wins and
// the library's is discarded.
std::optional<std::string> GpuCompositor::take_pending_error() {
    std::optional<std::string> library = device_->take_uncaught_error();
    std::optional<std::string> own = std::exchange(pending_error_, std::nullopt);
    return own ? own : library;
}

}  // namespace compositor
