/*
 * Turns an error into text for display: library and ONNX Runtime failures get a prefix, call
 * errors stand as they are.
 */
#include "cutout/runtime_error.hpp"

namespace cutout {

std::string RuntimeError::display() const {
    switch (kind_) {
        case Kind::Library: return "the ONNX Runtime library could not be loaded: " + detail_;
        case Kind::Runtime: return "ONNX Runtime: " + detail_;
        case Kind::Call: return detail_;
    }
    return detail_;
}

}  // namespace cutout
