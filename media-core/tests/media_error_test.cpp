/*
 * Pins the texts that errors show to users through display(), the forms that debug() gives, and
 * what can be got back out of a MediaError. An AudioError or a file error is wrapped in a
 * MediaError, which puts its own prefix before the inner text, while audio_error() and io_error()
 * reach the wrapped cause.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "media-core/media_error.hpp"
#include "platform/atomic_file.hpp"

namespace {

using namespace media_core;
using K = MediaError::Kind;

TEST(MediaError, DisplayTexts) {
    struct Case {
        MediaError error;
        const char* text;
    };
    // Each text is the kind's prefix followed by the detail. Without a detail, as for NoDevice,
    // the text ends without a trailing colon. A path, where there is one, comes last and in
    // quotes.
    const Case cases[] = {
        {MediaError::of(K::Limit, "too many streams"), "over a limit: too many streams"},
        {MediaError::of(K::CodecUnavailable, "x"), "the operating system has no codec for this: x"},
        {MediaError::of(K::Timeout, "reading the file"), "took too long: reading the file"},
        {MediaError::of(K::Image, "the image is damaged: y"), "image: the image is damaged: y"},
        {MediaError::cancelled(), "cancelled"},
        {MediaError::audio(AudioError::of(AudioError::Kind::Damaged, "file ends early")),
         "audio: damaged audio data: file ends early"},
        {MediaError::audio(AudioError::of(AudioError::Kind::NoDevice)), "audio: no audio device"},
        {MediaError::io(std::make_error_code(std::errc::no_such_file_or_directory)),
         "file error: No such file or directory"},
        {MediaError::io(unexpected_end_of_file()), "file error: unexpected end of file"},
        {MediaError::file(platform::FileError::refusal(platform::FileError::Kind::ReadOnly)),
         "file error: the file is read-only"},
        {MediaError::file(platform::FileError::system_error(ENOSPC)), "file error: No space left on device"},
        {MediaError::file(platform::FileError::system_error(ENOSPC).with_path("/films/a.mp4")),
         "file error: No space left on device at path \"/films/a.mp4\""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.display(), c.text);
    // A system error keeps its code; a refusal has none.
    EXPECT_EQ(MediaError::file(platform::FileError::system_error(ENOSPC).with_path("/films/a.mp4")).io_error(),
              std::make_error_code(std::errc::no_space_on_device));
    // A refusal is decided by the program and not reported by the system, so io_error() tests
    // false.
    EXPECT_FALSE(MediaError::file(platform::FileError::refusal(platform::FileError::Kind::ReadOnly)).io_error());
}

TEST(MediaError, DebugFormsAndSources) {
    EXPECT_EQ(MediaError::cancelled().debug(), "Cancelled");
    EXPECT_EQ(damaged("a box is cut short").debug(), "Damaged(\"a box is cut short\")");
    const auto nested = MediaError::audio(AudioError::of(AudioError::Kind::Limit, "no channels"));
    EXPECT_EQ(nested.debug(), "Audio(Limit(\"no channels\"))");
    // Must stop the test on null, since the next line dereferences the pointer.
    ASSERT_NE(nested.audio_error(), nullptr);
    EXPECT_EQ(nested.audio_error()->kind(), AudioError::Kind::Limit);
    // The accessors can be called on any kind: for an error that wraps nothing they give null and
    // a false code.
    EXPECT_EQ(damaged("x").audio_error(), nullptr);
    EXPECT_FALSE(damaged("x").io_error());
    // Shown on its own, an AudioError has no "audio: " prefix; that comes from the MediaError
    // around it.
    EXPECT_EQ(AudioError::of(AudioError::Kind::PermissionDenied).display(), "access to the microphone was not allowed");
}

}  // namespace
