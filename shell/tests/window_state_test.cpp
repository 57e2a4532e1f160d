/*
 * Checks how a saved window placement is read back from "window.json". Each test writes raw text
 * into a private folder and compares what `read_window_state` returns for that folder. Accepted
 * are an object with named keys and an array in fixed order; malformed, incomplete, missing or
 * oversized input must give no state at all, never a partly filled one.
 */
#include "shell/window_state.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "platform/private_folder.hpp"
#include "shell/small_file.hpp"

namespace shell {
namespace {

namespace fs = std::filesystem;

class WindowStateFile : public ::testing::Test {
protected:
    platform::PrivateFolder folder_ = platform::PrivateFolder::create("window-state").value();
    fs::path dir() const { return folder_.path(); }
    // The stream is a temporary that closes at the end of the statement, so the text is on file
    // before the test reads it. Opening it also truncates what an earlier case wrote.
    void write(const std::string& text) const { std::ofstream(dir() / "window.json", std::ios::binary) << text; }
};

TEST_F(WindowStateFile, ReadsEitherFormAndNothingElse) {
    const WindowState placed{10.5f, -20, 1280, 800, true};
    struct Case {
        const char* text;
        std::optional<WindowState> expected;
    };
    // Key order and unknown keys don't matter in the object form, while a repeated key, a 1 for
    // `true` or a number in quotes rejects the record.
    const Case cases[] = {
        {R"({"x":10.5,"y":-20,"width":1280,"height":800,"maximized":true})", placed},
        {R"({"maximized":true,"height":800,"width":1280,"y":-20,"x":10.5,"extra":[1]})", placed},
        {R"([10.5,-20,1280,800,true])", placed},
        {R"([0.1,0,0,0,false])", WindowState{0.1f, 0, 0, 0, false}},  // nearest float
        {R"({"x":10.5,"y":-20,"width":1280,"height":800})", std::nullopt},  // a key missing
        {R"({"x":10.5,"y":-20,"width":1280,"height":800,"maximized":1})", std::nullopt},
        {R"({"x":"10","y":-20,"width":1280,"height":800,"maximized":false})", std::nullopt},
        {R"({"x":1,"x":1,"y":-20,"width":1280,"height":800,"maximized":false})", std::nullopt},
        {R"([10.5,-20,1280,800])", std::nullopt},  // too short
        {R"([10.5,-20,1280,800,true,0])", std::nullopt},  // too long
        {R"(null)", std::nullopt},
        {R"(7)", std::nullopt},
        {R"({"x":10.5,)", std::nullopt},  // cut short
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        write(c.text);
        EXPECT_EQ(read_window_state(dir()), c.expected) << c.text;
    }
}

TEST_F(WindowStateFile, ANumberBeyondTheFloatRangeIsAnInfinity) {
    // 1e300 fits a double but lies far above the largest float, about 3.4e38.
    write("[1e300,-1e300,1,1,false]");
    const auto state = read_window_state(dir());
    ASSERT_TRUE(state);
    EXPECT_EQ(state->x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(state->y, -std::numeric_limits<float>::infinity());
}

TEST_F(WindowStateFile, NoneWhenMissingOrTooLarge) {
    // Nothing has been written yet, so this is the case of the missing file.
    EXPECT_EQ(read_window_state(dir()), std::nullopt);
    // A valid record padded past the limit is refused before it is read.
    write(std::string(kSmallFileLimit, ' ') + "[0,0,100,100,false]");
    EXPECT_EQ(read_window_state(dir()), std::nullopt);
    // The parent folder still holds its file, but only the folder asked for counts.
    fs::create_directory(dir() / "other");
    EXPECT_EQ(read_window_state(dir() / "other"), std::nullopt);
}

}  // namespace
}  // namespace shell
