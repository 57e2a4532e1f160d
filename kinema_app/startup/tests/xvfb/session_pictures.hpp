#pragma once
// Comparing what a window shows with itself and with the frames of an exported movie.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "file_contents.hpp"
#include "shell_command.hpp"
#include "x_grab.hpp"

namespace startup::testing {

using shell::testing::XPicture;

struct Area {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The pixels of `area` of a window's picture, alone; nothing when the picture does not hold
// the area.
inline XPicture part_of(const XPicture& window, Area area) {
    if (area.left < 0 || area.top < 0 || area.right > window.width || area.bottom > window.height) return {};
    XPicture part{area.width(), area.height(), {}};
    part.pixels.reserve(std::size_t(area.width()) * area.height());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            part.pixels.push_back(window.pixels[std::size_t(y) * window.width + x]);
    }
    return part;
}

// The frame of the movie at `movie` shown at `seconds`, scaled to `width` x `height`, as
// 0xRRGGBB pixels; none when ffmpeg cannot give it.
inline std::optional<XPicture> movie_frame(const std::filesystem::path& movie, double seconds, int width, int height,
                                           const std::filesystem::path& raw) {
    const std::string command = "ffmpeg -nostdin -v error -y -ss " + std::to_string(seconds) + " -i " +
                                platform::testing::shell_quoted(movie) +
                                " -frames:v 1 -vf scale=" + std::to_string(width) + ":" + std::to_string(height) +
                                " -f rawvideo -pix_fmt rgb24 " + platform::testing::shell_quoted(raw);
    if (std::system(command.c_str()) != 0) return std::nullopt;
    const std::string bytes = platform::testing::text_of(raw);
    if (bytes.size() != std::size_t(width) * height * 3) return std::nullopt;
    XPicture frame{width, height, {}};
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        frame.pixels.push_back(std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                               std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]));
    }
    return frame;
}

// The mean difference of the two pictures' channels, 0 to 255.
inline double mean_difference(const XPicture& a, const XPicture& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {0, 8, 16})
            sum += std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF));
    }
    return sum / double(a.pixels.size() * 3);
}

// The largest mean difference of the two pictures' channels over one of the `block` x
// `block` squares they divide into, 0 to 255: small where only a codec's loss and scaling part
// them, large where a thing is missing from one of them.
inline double largest_block_difference(const XPicture& a, const XPicture& b, int block) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty() || block < 1) return 255;
    double largest = 0;
    for (int top = 0; top + block <= a.height; top += block) {
        for (int left = 0; left + block <= a.width; left += block) {
            double sum = 0;
            for (int y = top; y < top + block; ++y) {
                for (int x = left; x < left + block; ++x) {
                    const std::uint32_t p = a.pixels[std::size_t(y) * a.width + x];
                    const std::uint32_t q = b.pixels[std::size_t(y) * b.width + x];
                    for (int shift : {0, 8, 16}) sum += int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF);
                }
            }
            largest = std::max(largest, std::abs(sum) / double(block * block * 3));
        }
    }
    return largest;
}

// The share of pixels of `area` in which the two pictures differ by more than `tolerance`
// in a channel.
inline double differing(const XPicture& a, const XPicture& b, Area area, int tolerance = 2) {
    if (a.width != b.width || a.height != b.height) return 1;
    std::size_t count = 0, total = 0;
    for (int y = area.top; y < std::min(area.bottom, a.height); ++y) {
        for (int x = area.left; x < std::min(area.right, a.width); ++x) {
            const std::uint32_t p = a.pixels[std::size_t(y) * a.width + x];
            const std::uint32_t q = b.pixels[std::size_t(y) * b.width + x];
            ++total;
            for (int shift : {0, 8, 16}) {
                if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return total == 0 ? 1 : double(count) / double(total);
}

}  // namespace startup::testing
