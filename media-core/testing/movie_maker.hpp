#pragma once
// Small movies made at test time with the ffmpeg program, once per test binary.

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/private_folder.hpp"

extern char** environ;

namespace media_core::testing {

// A folder of the test's own, removed with everything in it when it goes.
inline platform::PrivateFolder temporary_folder() { return platform::PrivateFolder::create("media-core-test").value(); }

// The folder of generated movies, made on first use, removed when the process ends.
inline const std::filesystem::path& movie_folder() {
    static const platform::PrivateFolder folder = temporary_folder();
    return folder.path();
}

// Runs ffmpeg with `args` and then the output path; true when it succeeded.
inline bool run_ffmpeg(const std::vector<std::string>& args, const std::filesystem::path& out) {
    std::vector<std::string> all{FFMPEG_PROGRAM, "-y", "-nostdin", "-loglevel", "error", "-hide_banner"};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(out.string());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A movie of the folder, made the first time it is asked for.
inline std::filesystem::path movie(const std::string& name, const std::vector<std::string>& args) {
    const std::filesystem::path path = movie_folder() / name;
    if (!std::filesystem::exists(path) && !run_ffmpeg(args, path)) return {};
    return path;
}

// 64 × 64 red at 30 fps for 1 s, H.264 with key frames every 10, and a sine sound.
inline std::filesystem::path red_h264_with_sound() {
    return movie("red_h264.mp4",
                 {"-f", "lavfi", "-i", "color=c=red:s=64x64:r=30:d=1", "-f", "lavfi", "-i", "sine=f=440:d=1", "-c:v",
                  "libx264", "-pix_fmt", "yuv420p", "-g", "10", "-sc_threshold", "0", "-c:a", "aac", "-shortest"});
}

}  // namespace media_core::testing
