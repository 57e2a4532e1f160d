// The probe over any bytes written as a media file, as the importer sees it, then the
// sound decoder over the same file when the probe found sound, within a small sample
// budget. Nothing in the bytes may crash them, throw out of them, read out of bounds or
// allocate beyond the limits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "media-core/decode_audio.hpp"
#include "media-core/media_file.hpp"
#include "media-core/probe.hpp"
#include "platform/private_folder.hpp"

namespace {

// The probe and the decoder open files by name: one file, rewritten for every input.
const std::filesystem::path& input_path() {
    static const platform::PrivateFolder folder = platform::PrivateFolder::create("media-probe-fuzz").value();
    static const std::filesystem::path path = folder / "input";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::filesystem::path& path = input_path();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(size));
    media_core::MediaLimits limits;
    // Smaller tables than a real probe allows keep each run short; the checks are the same.
    limits.max_table_entries = 100000;
    const auto file = media_core::open_media_file(path, limits);
    if (!file) return 0;
    const media_core::ProbeInput input{path, limits, file->size(),
                                       media_core::sniff_container(bytes.first(std::min<std::size_t>(size, 512)))};
    const auto probe = media_core::probe_media(input, *file);
    if (!probe || probe->audio.empty()) return 0;
    media_core::AudioLimits sound;
    sound.max_samples = 4000000;  // 16 MB of planes
    sound.max_packets = 100000;
    (void)media_core::decode_audio_file(path, sound);
    return 0;
}
