#pragma once
// A key sink that keeps the key text, for reading it back in tests.

#include <string>
#include <string_view>

#include "compositor/cache/key_json.hpp"

namespace compositor::test {

class TextSink final : public cache::KeySink {
public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace compositor::test
