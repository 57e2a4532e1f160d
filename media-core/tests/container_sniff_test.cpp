/*
 * Feeds short byte strings to sniff_container and checks which container it names. One table holds
 * the cases: plain signatures, signatures cut short, and inputs that match two formats at once,
 * which fix the order in which the checks must run. head builds the longer inputs, where a
 * marker's position decides the answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "media-core/probe.hpp"

namespace {

using namespace media_core;
using namespace std::string_literals;

// `n` bytes of `fill` with `start` at the front and 0x47 at each of `syncs`.
std::string head(std::string start, std::size_t n, std::initializer_list<std::size_t> syncs = {}, char fill = '.') {
    // The max keeps a start longer than n whole, since resize would cut it. Every sync position
    // must lie below the resulting size, because the indexing is unchecked.
    start.resize(std::max(n, start.size()), fill);
    for (std::size_t at : syncs) start[at] = 0x47;
    return start;
}

TEST(ContainerSniff, NamesTheContainerByTheFirstBytes) {
    // The s suffix keeps the leading zero bytes. Without it, the string would end at the first one
    // and be empty.
    const std::string size = "\0\0\0\x14"s;
    const std::string ebml = "\x1A\x45\xDF\xA3";
    // Transport streams need two sync bytes one packet apart: 0 and 188, or 4 and 196 for 192-byte
    // packets with a 4-byte prefix. Hence 189 and 197 bytes are the shortest inputs that match.
    // "webm" must lie within the first 64 bytes: starting at 60 it ends at byte 63 and counts,
    // starting at 61 it does not.
    const struct {
        const char* label;
        std::string bytes;
        ContainerKind kind;
    } cases[] = {
        {"ftyp isom", size + "ftypisom", ContainerKind::Mpeg4},
        {"ftyp qt", size + "ftypqt  ", ContainerKind::QuickTime},
        {"ftyp qt without its spaces", size + "ftypqt\0\0"s, ContainerKind::Mpeg4},
        {"ftyp without a brand", size + "ftyp", ContainerKind::Mpeg4},
        {"ftyp with half a brand", size + "ftypqt", ContainerKind::Mpeg4},
        {"moov", size + "moov", ContainerKind::QuickTime},
        {"mdat", size + "mdat", ContainerKind::QuickTime},
        {"wide", size + "wide", ContainerKind::QuickTime},
        {"free", size + "free", ContainerKind::QuickTime},
        {"skip", size + "skip", ContainerKind::QuickTime},
        {"an atom cut short", size + "moo", ContainerKind::Unknown},
        {"ftyp before EBML", ebml + "ftyp", ContainerKind::Mpeg4},
        {"sync at 0 and 188", head("", 189, {0, 188}), ContainerKind::MpegTs},
        {"sync at 0, read up to 188", head("", 188, {0}), ContainerKind::Unknown},
        {"sync at 0 only", head("", 512, {0}), ContainerKind::Unknown},
        {"sync at 4 and 196", head("", 197, {4, 196}), ContainerKind::MpegTs},
        {"sync at 4, read up to 196", head("", 196, {4}), ContainerKind::Unknown},
        {"sync before EBML", head(ebml, 197, {4, 196}), ContainerKind::MpegTs},
        {"EBML alone", ebml, ContainerKind::Matroska},
        {"EBML webm", ebml + "\x42\x82\x84webm", ContainerKind::WebM},
        {"EBML webm ending at byte 63", head(ebml, 60) + "webm", ContainerKind::WebM},
        {"EBML webm ending at byte 64", head(ebml, 61) + "webm", ContainerKind::Matroska},
        {"EBML matroska", ebml + "\x42\x82\x88matroska", ContainerKind::Matroska},
        {"RIFF AVI", "RIFF\0\0\0\0AVI "s, ContainerKind::Avi},
        {"RIFF WAVE", "RIFF\0\0\0\0WAVE"s, ContainerKind::Unknown},
        {"RIFF cut short", "RIFF\0\0\0\0AV"s, ContainerKind::Unknown},
        {"MXF", "\x06\x0E\x2B\x34", ContainerKind::Mxf},
        {"MPEG-PS", "\0\0\x01\xBA"s, ContainerKind::MpegPs},
        {"three bytes", "\x1A\x45\xDF", ContainerKind::Unknown},
        {"nothing", "", ContainerKind::Unknown},
        {"text", "hello world", ContainerKind::Unknown},
    };
    for (const auto& c : cases) {
        // The length comes from the string's size, so zero bytes inside a case are passed on too.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
        EXPECT_EQ(sniff_container(std::span(bytes, c.bytes.size())), c.kind) << c.label;
    }
}

}  // namespace
