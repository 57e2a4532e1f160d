#pragma once
// Helpers of the project reader tests: JSON from text, and a reading's message.

#include <string>

#include <gtest/gtest.h>

#include "model/read/project_reader.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model::test {

inline platform::json::Value js(const std::string& text) {
    auto v = platform::json::parse(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : platform::json::Value();
}

// The error's text, or "" when the reading succeeded.
template <class T>
std::string message(const platform::json::Read<T>& r) {
    return r ? std::string() : r.error().message;
}

inline tl::expected<LoadedProject, DocumentError> read_document(const std::string& text) {
    UnpackedProject source;
    source.document = js(text);
    return read_project_container(source);
}

// The displayed error of reading a whole document, or "".
inline std::string document_message(const std::string& text) {
    auto r = read_document(text);
    return r ? std::string() : r.error().display();
}

}  // namespace model::test
