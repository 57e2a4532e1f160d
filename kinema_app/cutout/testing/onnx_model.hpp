#pragma once
// Tiny ONNX models for tests, written as protobuf bytes by a small encoder of our own.
//
// `OnnxGraph` holds the few pieces such a model needs (inputs, outputs, float initializers
// and nodes without attributes) and writes a ModelProto of IR version 8 with one operator
// set of the default domain. `mask_model` is the model a cut-out test runs: a 1 × 1
// convolution over three channels and a logistic function, so the test knows each value of
// the mask it must give.
//
//     const auto bytes = cutout::testing::mask_model({0.5f, -1.0f, 2.0f}, 0.25f, {1, 3, 2, 4});

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cutout::testing {

// One dimension of a value's shape: a fixed size, or a named size that any run may choose.
//
//     std::vector<Dim> dims = {1, 3, Dim::named("height"), Dim::named("width")};
struct Dim {
    std::int64_t size = 0;
    std::optional<std::string> name;
    Dim(std::int64_t fixed) : size(fixed) {}  // NOLINT: a plain number reads as a fixed size
    static Dim named(std::string name) {
        Dim dim(0);
        dim.name = std::move(name);
        return dim;
    }
};

// The element types of onnx.proto's TensorProto that the tests use.
enum class ElementType : std::uint8_t { Float = 1, Int64 = 7 };

// Protobuf's wire format: varints, and length-delimited fields for text and messages.
class ProtoWriter {
public:
    ProtoWriter& varint_field(std::uint32_t field, std::uint64_t value) {
        varint(std::uint64_t{field} << 3);
        varint(value);
        return *this;
    }
    ProtoWriter& bytes_field(std::uint32_t field, std::string_view payload) {
        varint((std::uint64_t{field} << 3) | 2);
        varint(payload.size());
        bytes_.append(payload);
        return *this;
    }
    ProtoWriter& message_field(std::uint32_t field, const ProtoWriter& message) {
        return bytes_field(field, message.bytes_);
    }
    // Floats packed as little-endian 32-bit words, as protobuf writes a packed repeated float.
    ProtoWriter& floats_field(std::uint32_t field, const std::vector<float>& values) {
        std::string packed(values.size() * 4, '\0');
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::uint32_t word = 0;
            std::memcpy(&word, &values[i], 4);
            for (int b = 0; b < 4; ++b) packed[i * 4 + b] = static_cast<char>((word >> (8 * b)) & 0xff);
        }
        return bytes_field(field, packed);
    }
    const std::string& bytes() const { return bytes_; }

private:
    void varint(std::uint64_t value) {
        while (value >= 0x80) {
            bytes_ += static_cast<char>((value & 0x7f) | 0x80);
            value >>= 7;
        }
        bytes_ += static_cast<char>(value);
    }
    std::string bytes_;
};

class OnnxGraph {
public:
    OnnxGraph& input(std::string_view name, std::vector<Dim> dims, ElementType type = ElementType::Float) {
        inputs_.push_back(value_info(name, dims, type));
        return *this;
    }
    OnnxGraph& output(std::string_view name, std::vector<Dim> dims, ElementType type = ElementType::Float) {
        outputs_.push_back(value_info(name, dims, type));
        return *this;
    }
    // A constant float tensor of that shape, filled by `values` row by row.
    OnnxGraph& initializer(std::string_view name, const std::vector<std::int64_t>& dims,
                           const std::vector<float>& values) {
        ProtoWriter tensor;
        for (const std::int64_t d : dims) tensor.varint_field(1, static_cast<std::uint64_t>(d));
        tensor.varint_field(2, static_cast<std::uint64_t>(ElementType::Float)).floats_field(4, values);
        tensor.bytes_field(8, name);
        initializers_.push_back(tensor);
        return *this;
    }
    OnnxGraph& node(std::string_view op_type, const std::vector<std::string_view>& inputs,
                    const std::vector<std::string_view>& outputs, std::string_view name) {
        ProtoWriter node;
        for (const std::string_view in : inputs) node.bytes_field(1, in);
        for (const std::string_view out : outputs) node.bytes_field(2, out);
        node.bytes_field(3, name).bytes_field(4, op_type);
        nodes_.push_back(node);
        return *this;
    }

    // The ModelProto's bytes.
    std::vector<std::uint8_t> model(std::string_view graph_name = "graph", std::string_view producer = "kinema-tests",
                                    std::uint64_t opset = 13) const {
        ProtoWriter graph;
        for (const ProtoWriter& n : nodes_) graph.message_field(1, n);
        graph.bytes_field(2, graph_name);
        for (const ProtoWriter& t : initializers_) graph.message_field(5, t);
        for (const ProtoWriter& v : inputs_) graph.message_field(11, v);
        for (const ProtoWriter& v : outputs_) graph.message_field(12, v);
        ProtoWriter opset_id;
        opset_id.bytes_field(1, "").varint_field(2, opset);
        ProtoWriter model;
        model.varint_field(1, 8).bytes_field(2, producer).message_field(7, graph).message_field(8, opset_id);
        const std::string& bytes = model.bytes();
        return {bytes.begin(), bytes.end()};
    }

private:
    static ProtoWriter value_info(std::string_view name, const std::vector<Dim>& dims, ElementType type) {
        ProtoWriter shape;
        for (const Dim& d : dims) {
            ProtoWriter dim;
            if (d.name) {
                dim.bytes_field(2, *d.name);
            } else {
                dim.varint_field(1, static_cast<std::uint64_t>(d.size));
            }
            shape.message_field(1, dim);
        }
        ProtoWriter tensor_type;
        tensor_type.varint_field(1, static_cast<std::uint64_t>(type)).message_field(2, shape);
        ProtoWriter type_proto;
        type_proto.message_field(1, tensor_type);
        ProtoWriter info;
        info.bytes_field(1, name).message_field(2, type_proto);
        return info;
    }

    std::vector<ProtoWriter> nodes_;
    std::vector<ProtoWriter> initializers_;
    std::vector<ProtoWriter> inputs_;
    std::vector<ProtoWriter> outputs_;
};

// Input "image" of `input_dims` ([1, 3, H, W], sizes fixed or named) -> Conv with the weights
// of red, green and blue and `bias` -> Sigmoid -> output "mask" [1, 1, H, W].
inline std::vector<std::uint8_t> mask_model(const std::array<float, 3>& weights, float bias,
                                            const std::vector<Dim>& input_dims) {
    std::vector<Dim> output_dims = input_dims;
    output_dims[1] = Dim(1);
    return OnnxGraph()
        .initializer("weights", {1, 3, 1, 1}, {weights[0], weights[1], weights[2]})
        .initializer("bias", {1}, {bias})
        .node("Conv", {"image", "weights", "bias"}, {"logits"}, "conv")
        .node("Sigmoid", {"logits"}, {"mask"}, "sigmoid")
        .input("image", input_dims)
        .output("mask", output_dims)
        .model("mask");
}

}  // namespace cutout::testing
