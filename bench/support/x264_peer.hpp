#pragma once
// The ffmpeg command that the movie benchmarks measure our H.264 writing against.

#include <initializer_list>
#include <string>
#include <vector>

namespace bench {

// `args` with `more` appended.
inline std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// ffmpeg reading 1920 x 1080 BGRA frames at 30 a second from `raw`, played `repeats` more
// times, and encoding them as our movie writer's H.264: the high profile, a key frame every
// 2 seconds, 4:2:0, BT.709 tags. The rate control and the output follow.
inline std::vector<std::string> x264_hd_peer(const std::string& raw, int repeats = 0) {
    std::vector<std::string> args{"ffmpeg",   "-y",   "-nostdin", "-loglevel", "error", "-f", "rawvideo",
                                  "-pix_fmt", "bgra", "-s",       "1920x1080", "-r",    "30"};
    if (repeats > 0) args = with(std::move(args), {"-stream_loop", std::to_string(repeats)});
    return with(std::move(args), {"-i", raw, "-c:v", "libx264", "-profile:v", "high", "-g", "60", "-pix_fmt", "yuv420p",
                                  "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709"});
}

}  // namespace bench
