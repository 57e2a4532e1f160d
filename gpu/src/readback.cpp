/*
 * Copies a texture's pixels into a buffer the CPU can read. The steps run in order: make a buffer,
 * record the copy into an encoder, submit that encoder, then map the buffer. Mapping is
 * asynchronous, and its outcome arrives through a callback while the device processes events.
 */
#include "gpu/readback.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "gpu/callback_state.hpp"

namespace gpu {

namespace {

// The uncompressed formats, in the order of their numbers (1 onwards).
constexpr std::array<std::string_view, 43> kFormatNames = {
    "R8Unorm",       "R8Snorm",       "R8Uint",         "R8Sint",         "R16Uint",
    "R16Sint",       "R16Float",      "Rg8Unorm",       "Rg8Snorm",       "Rg8Uint",
    "Rg8Sint",       "R32Float",      "R32Uint",        "R32Sint",        "Rg16Uint",
    "Rg16Sint",      "Rg16Float",     "Rgba8Unorm",     "Rgba8UnormSrgb", "Rgba8Snorm",
    "Rgba8Uint",     "Rgba8Sint",     "Bgra8Unorm",     "Bgra8UnormSrgb", "Rgb10a2Uint",
    "Rgb10a2Unorm",  "Rg11b10Ufloat", "Rgb9e5Ufloat",   "Rg32Float",      "Rg32Uint",
    "Rg32Sint",      "Rgba16Uint",    "Rgba16Sint",     "Rgba16Float",    "Rgba32Float",
    "Rgba32Uint",    "Rgba32Sint",    "Stencil8",       "Depth16Unorm",   "Depth24Plus",
    "Depth24PlusStencil8", "Depth32Float", "Depth32FloatStencil8",
};
// Ties the table's length to the library's numbering: a format inserted or removed before the last
// one breaks the build instead of shifting the names.
static_assert(WGPUTextureFormat_Depth32FloatStencil8 == kFormatNames.size());

struct MapCompletion {
    std::function<void(bool)> completed;
};

void on_mapped(WGPUMapAsyncStatus status, WGPUStringView, void* state, void*) {
    const auto completion = callback_state<MapCompletion>(state);
    completion->completed(status == WGPUMapAsyncStatus_Success);
}

}  // namespace

std::string ReadbackError::display() const {
    switch (kind) {
        case Kind::Unsupported: return "cannot read back " + texture_format_name(format) + " textures";
        case Kind::Failed: return "reading the texture back failed: " + detail;
    }
    return detail;
}

std::string texture_format_name(WGPUTextureFormat format) {
    const auto number = std::size_t(format);
    // Number 1 is R8Unorm at index 0 and 23 is Bgra8Unorm at index 22; 0 and 44 fall outside and
    // give "format 0" and "format 44".
    if (number >= 1 && number <= kFormatNames.size()) return std::string(kFormatNames[number - 1]);
    return "format " + std::to_string(number);
}

void record_texture_readback(const WebGpu& api, WGPUCommandEncoder encoder, WGPUTexture texture,
                             std::uint32_t width, std::uint32_t height, WGPUBuffer buffer, std::uint32_t row_pitch) {
    WGPUTexelCopyTextureInfo source = WGPU_TEXEL_COPY_TEXTURE_INFO_INIT;
    source.texture = texture;
    WGPUTexelCopyBufferInfo target = WGPU_TEXEL_COPY_BUFFER_INFO_INIT;
    target.buffer = buffer;
    // WebGPU requires this to be a multiple of 256 when more than one row is copied, so rows in
    // the buffer may end in padding.
    target.layout.bytesPerRow = row_pitch;
    target.layout.rowsPerImage = height;
    const WGPUExtent3D extent{width, height, 1};
    api.command_encoder_copy_texture_to_buffer(encoder, &source, &target, &extent);
}

// The mapped range starts at offset 0 and covers size bytes, and completed gets false when the
// mapping fails. It can run after this function has returned, so whatever it captures must still
// be alive then.
void map_for_reading(const WebGpu& api, WGPUBuffer buffer, std::uint64_t size,
                     std::function<void(bool mapped)> completed) {
    auto completion = std::make_shared<MapCompletion>(MapCompletion{std::move(completed)});
    WGPUBufferMapCallbackInfo callback = WGPU_BUFFER_MAP_CALLBACK_INFO_INIT;
    callback.mode = WGPUCallbackMode_AllowProcessEvents;
    callback.callback = on_mapped;
    callback.userdata1 = share_with_callback(completion);
    api.buffer_map_async(buffer, WGPUMapMode_Read, 0, size, callback);
}

Owned<WGPUBuffer> make_readback_buffer(const GpuDevice& device, std::uint64_t size) {
    WGPUBufferDescriptor d = WGPU_BUFFER_DESCRIPTOR_INIT;
    d.label = view_of("readback");
    // WebGPU lets MapRead be combined with CopyDst alone.
    d.usage = WGPUBufferUsage_MapRead | WGPUBufferUsage_CopyDst;
    d.size = size;
    return {device.api(), device.api().device_create_buffer(device.device(), &d)};
}

}  // namespace gpu
