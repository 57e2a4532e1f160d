#pragma once
// The one error of the ONNX Runtime layer.

#include <cstdint>
#include <string>
#include <utility>

namespace cutout {

class [[nodiscard]] RuntimeError {
public:
    enum class Kind : std::uint8_t {
        Library,  // the library was refused or did not load
        Runtime,  // ONNX Runtime refused a call; the detail is its own text
        Call,     // a call that this layer refused before it reached ONNX Runtime, or its odd answer
    };

    static RuntimeError library(std::string detail) { return RuntimeError(Kind::Library, std::move(detail)); }
    static RuntimeError runtime(std::string detail) { return RuntimeError(Kind::Runtime, std::move(detail)); }
    static RuntimeError call(std::string detail) { return RuntimeError(Kind::Call, std::move(detail)); }

    Kind kind() const { return kind_; }
    // The loader's, ONNX Runtime's or this layer's own text, unchanged.
    const std::string& detail() const { return detail_; }

    // "the ONNX Runtime library could not be loaded: {}", "ONNX Runtime: {}", or the bare
    // detail of a refused call.
    std::string display() const;

    bool operator==(const RuntimeError&) const = default;

private:
    RuntimeError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {}
    Kind kind_;
    std::string detail_;
};

}  // namespace cutout
