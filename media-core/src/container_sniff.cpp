/*
 * Recognises a media container from the first bytes of a file by testing signatures in a fixed
 * order, the first match deciding. A head too short for a signature fails that test, so empty
 * input ends as Unknown.
 */
#include <cstring>
#include <string_view>

#include "media-core/probe.hpp"

namespace media_core {

namespace {

bool bytes_at(std::span<const std::uint8_t> head, std::size_t at, std::string_view want) {
    return head.size() >= at + want.size() && std::memcmp(head.data() + at, want.data(), want.size()) == 0;
}

}  // namespace

ContainerKind sniff_container(std::span<const std::uint8_t> head) {
    if (head.size() >= 8 && bytes_at(head, 4, "ftyp"))
        return bytes_at(head, 8, "qt  ") ? ContainerKind::QuickTime : ContainerKind::Mpeg4;
    for (std::string_view box : {"moov", "mdat", "wide", "free", "skip"})
        if (bytes_at(head, 4, box)) return ContainerKind::QuickTime;
    // Packets of 188 bytes repeat their sync byte at 0 and 188; packets carrying a 4-byte prefix
    // repeat it at 4 and 196.
    if ((head.size() >= 189 && head[0] == 0x47 && head[188] == 0x47) ||
        (head.size() >= 197 && head[4] == 0x47 && head[196] == 0x47))
        return ContainerKind::MpegTs;
    if (head.size() < 4) return ContainerKind::Unknown;
    if (bytes_at(head, 0, "\x1A\x45\xDF\xA3")) {
        const std::string_view first(reinterpret_cast<const char*>(head.data()),
                                     std::min<std::size_t>(head.size(), 64));
        return first.find("webm") != std::string_view::npos ? ContainerKind::WebM : ContainerKind::Matroska;
    }
    if (bytes_at(head, 0, "RIFF") && bytes_at(head, 8, "AVI ")) return ContainerKind::Avi;
    if (bytes_at(head, 0, "\x06\x0E\x2B\x34")) return ContainerKind::Mxf;
    // The explicit length keeps the leading zero bytes; without it the view would be empty and
    // match every head.
    if (bytes_at(head, 0, std::string_view("\x00\x00\x01\xBA", 4))) return ContainerKind::MpegPs;
    return ContainerKind::Unknown;
}

}  // namespace media_core
