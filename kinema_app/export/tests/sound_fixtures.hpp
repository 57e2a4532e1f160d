#pragma once
// Small sound files and a recording job progress for the movie export's tests.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "export/format_export.hpp"

namespace exports::testing {

// A 16-bit PCM WAV file of the planes' samples (each n / 32768 when read back as floats).
inline void write_wav(const std::filesystem::path& path, std::uint32_t rate,
                      const std::vector<std::vector<std::int16_t>>& planes) {
    const auto channels = std::uint16_t(planes.size());
    const auto frames = std::uint32_t(planes.empty() ? 0 : planes[0].size());
    const std::uint32_t data = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.put(char(v));
        out.put(char(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(std::uint16_t(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(data);
    for (std::uint32_t i = 0; i < frames; ++i) {
        for (const auto& plane : planes) u16(std::uint16_t(plane[i]));
    }
}

// The job's side of an export: what it reported, and a cancel flag that is set once
// `cancel_after` reports have come in (never when negative).
struct RecordedProgress final : ExportProgress {
    std::vector<double> reports;
    int cancel_after = -1;
    bool cancelled() const override { return cancel_after >= 0 && count.load() >= cancel_after; }
    void report(double fraction) override {
        reports.push_back(fraction);
        ++count;
    }
    std::atomic<int> count{0};  // the reports so far, for the cancel test on another thread

    // As new.
    void clear() {
        reports.clear();
        cancel_after = -1;
        count = 0;
    }
};

}  // namespace exports::testing
