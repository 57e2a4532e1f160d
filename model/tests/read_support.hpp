#pragma once
// Helpers of the project reader tests: fixture files, JSON from text, and a reading's
// message.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/read/project_reader.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace model::test {

// The text of a file in the tests' fixtures folder.
std::string fixture(const std::string& name);

inline platform::json::Value js(const std::string& text) {
    auto v = platform::json::parse(text);
    EXPECT_TRUE(v) << text;
    return v ? *v : platform::json::Value();
}

// A container with no document yet, in which every chunk the full fixture names holds a
// picture.
inline UnpackedProject with_picture() {
    UnpackedProject source;
    source.manifest.json = js(R"({"format": 1, "min_reader": 1})");
    ChunkId id{};
    for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>(i);
    source.chunks[id] = std::make_shared<const Bytes>(Bytes{0x89, 'P', 'N', 'G'});
    return source;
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
