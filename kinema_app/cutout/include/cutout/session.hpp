#pragma once
// An inference session made from model bytes, and its runs over 32-bit float tensors in
// CPU memory.
//
// A session keeps its environment alive. Runs of one session may overlap (ONNX Runtime
// allows it); callers that want one run at a time lock around `run` themselves.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cutout/runtime.hpp"
#include "cutout/runtime_error.hpp"
#include "platform/expected.hpp"

namespace cutout {

// No default thread count: callers choose one, usually `intra_op_threads(online_processors())`.
struct SessionSettings {
    std::uint32_t intra_op_threads;
};

// The last output of a run: its shape and its values, rows last, read in place from the
// value ONNX Runtime answered (which it keeps until this is dropped).
class FloatOutput {
public:
    FloatOutput(FloatOutput&&) noexcept;
    FloatOutput& operator=(FloatOutput&&) noexcept;
    ~FloatOutput();

    std::span<const std::int64_t> shape() const { return shape_; }
    std::span<const float> values() const { return values_; }

private:
    friend class Session;
    FloatOutput(const OrtApi* api, OrtValue* value, std::vector<std::int64_t> shape, std::span<const float> values)
        : api_(api), value_(value), shape_(std::move(shape)), values_(values) {}
    const OrtApi* api_;
    OrtValue* value_;
    std::vector<std::int64_t> shape_;
    std::span<const float> values_;
};

class Session {
public:
    // A session for the ONNX model in `model` (the bytes are not kept).
    [[nodiscard]] static tl::expected<Session, RuntimeError> open(std::shared_ptr<const Environment> environment,
                                                                  std::span<const std::uint8_t> model,
                                                                  const SessionSettings& settings);

    Session(Session&&) noexcept;
    Session& operator=(Session&&) noexcept;
    ~Session();

    // The names of the model's inputs and outputs, in the model's order.
    const std::vector<std::string>& input_names() const { return input_names_; }
    const std::vector<std::string>& output_names() const { return output_names_; }

    // Runs the model with one input, `values` of `shape` bound to `input_name`, and answers
    // the last of its outputs, which must be a tensor of 32-bit floats the CPU can read.
    // ONNX Runtime reads `values` in place, without a copy, during the call.
    [[nodiscard]] tl::expected<FloatOutput, RuntimeError> run(std::string_view input_name, std::span<float> values,
                                                              std::span<const std::int64_t> shape) const;

private:
    Session(std::shared_ptr<const Environment> environment, OrtSession* session, OrtMemoryInfo* cpu,
            std::vector<std::string> inputs, std::vector<std::string> outputs);
    const OrtApi& api() const { return environment_->runtime().api(); }
    std::shared_ptr<const Environment> environment_;
    OrtSession* session_;
    OrtMemoryInfo* cpu_;
    std::vector<std::string> input_names_;
    std::vector<std::string> output_names_;
};

}  // namespace cutout
