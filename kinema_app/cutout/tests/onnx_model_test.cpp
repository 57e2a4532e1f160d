// The test models' encoder writes what protobuf writes: a Sigmoid model built with it is,
// byte for byte, a reference model encoded by another program (130 bytes of known SHA-256).

#include "onnx_model.hpp"

#include <gtest/gtest.h>

#include <string>

#include "file_sha256.hpp"
#include "platform/hex.hpp"

namespace cutout {
namespace {

TEST(OnnxModel, WritesTheReferenceSigmoidModelByteForByte) {
    const auto model = testing::OnnxGraph()
                           .node("Sigmoid", {"x"}, {"y"}, "sigmoid0")
                           .input("x", {1, 3, 4, 4})
                           .output("y", {1, 3, 4, 4})
                           .model("sigmoid_graph", "hand-written-check");
    std::string digest;
    platform::append_hex(digest, sha256_of(model));
    EXPECT_EQ(model.size(), 130u);
    EXPECT_EQ(digest, "5013cd1bb5ffd9c0bcd1b1d3ef0907af886995eef0bf0ed567c96d177fd2169b");
}

}  // namespace
}  // namespace cutout
