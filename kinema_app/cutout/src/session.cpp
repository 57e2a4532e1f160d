/*
 * Opens an ONNX model held in memory as a session, runs it on one float tensor and hands back the
 * last output. Session::open builds the options, the session, its name lists and a description of
 * CPU memory, each under an owner until the Session takes the raw pointers. Session::run wraps the
 * caller's values as the input, checks the type and place of the answer, and returns a FloatOutput
 * that owns the value its span points into. Statuses go through check, so a failure returns early
 * and the owners release what exists by then.
 */
#include "cutout/session.hpp"

#include <limits>
#include <optional>
#include <utility>

#include "ort_handles.hpp"

namespace cutout {

namespace {

using Names = std::vector<std::string>;
using NameFunction = OrtStatus*(ORT_API_CALL*)(const OrtSession*, size_t, OrtAllocator*, char**);
using CountFunction = OrtStatus*(ORT_API_CALL*)(const OrtSession*, size_t*);

// The session's input or output names, copied out of ONNX Runtime's allocations.
tl::expected<Names, RuntimeError> read_names(const OrtApi& api, const OrtSession* session, CountFunction count_of,
                                             NameFunction name_of) {
    // The default allocator belongs to ONNX Runtime and is not released here.
    OrtAllocator* allocator = nullptr;
    if (auto got = check(api, api.GetAllocatorWithDefaultOptions(&allocator)); !got) return tl::unexpected(got.error());
    size_t count = 0;
    if (auto got = check(api, count_of(session, &count)); !got) return tl::unexpected(got.error());
    Names names;
    for (size_t i = 0; i < count; ++i) {
        char* name = nullptr;
        if (auto got = check(api, name_of(session, i, allocator, &name)); !got) return tl::unexpected(got.error());
        // The string copy comes first, since name dangles once it is back with the allocator that
        // made it.
        names.emplace_back(name);
        if (auto freed = check(api, api.AllocatorFree(allocator, name)); !freed) return tl::unexpected(freed.error());
    }
    return names;
}

// For error messages: the dimensions 1, 3, 320 become "[1, 3, 320]", and an empty shape becomes
// "[]".
std::string shape_text(std::span<const std::int64_t> shape) {
    std::string text = "[";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(shape[i]);
    }
    return text + "]";
}

// The count of values of a tensor of this shape; none for a negative dimension or a count
// beyond size_t.
std::optional<std::size_t> value_count(std::span<const std::int64_t> shape) {
    // Starting at 1 gives an empty shape, a scalar, one value; 1, 3, 4, 4 gives 48.
    std::size_t count = 1;
    for (const std::int64_t dim : shape) {
        if (dim < 0) return std::nullopt;
        const auto size = static_cast<std::uint64_t>(dim);
        // Dividing the limit tests the product before it is made, since an unsigned product would
        // wrap unnoticed. The test for zero keeps the division defined.
        if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return std::nullopt;
        count *= static_cast<std::size_t>(size);
    }
    return count;
}

}  // namespace

// The null left in other stops its destructor from releasing the value. The tensor itself does not
// move, so the copied span stays valid.
FloatOutput::FloatOutput(FloatOutput&& other) noexcept
    : api_(other.api_), value_(std::exchange(other.value_, nullptr)), shape_(std::move(other.shape_)),
      values_(other.values_) {}

FloatOutput& FloatOutput::operator=(FloatOutput&& other) noexcept {
    // Without this test, assigning an object to itself would release the value and then keep the
    // dangling pointer.
    if (this != &other) {
        if (value_ != nullptr) api_->ReleaseValue(value_);
        api_ = other.api_;
        value_ = std::exchange(other.value_, nullptr);
        shape_ = std::move(other.shape_);
        values_ = other.values_;
    }
    return *this;
}

FloatOutput::~FloatOutput() {
    if (value_ != nullptr) api_->ReleaseValue(value_);
}

tl::expected<Session, RuntimeError> Session::open(std::shared_ptr<const Environment> environment,
                                                  std::span<const std::uint8_t> model,
                                                  const SessionSettings& settings) {
    // ONNX Runtime takes 0 to mean that it picks the count itself, so 0 is refused instead of
    // passed on.
    if (settings.intra_op_threads == 0) {
        return tl::unexpected(RuntimeError::call("the thread count must be at least 1"));
    }
    // The API takes an int, which could not hold a larger count in the cast below.
    if (settings.intra_op_threads > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        return tl::unexpected(RuntimeError::call("the thread count " + std::to_string(settings.intra_op_threads) +
                                                 " is too large"));
    }
    const OrtApi& api = environment->runtime().api();
    OrtSessionOptions* raw_options = nullptr;
    if (auto made = check(api, api.CreateSessionOptions(&raw_options)); !made) return tl::unexpected(made.error());
    // Owned from here on, so each return below releases the options.
    const auto options = own<OwnedSessionOptions>(api, raw_options);
    if (auto set = check(api, api.SetIntraOpNumThreads(options.get(), static_cast<int>(settings.intra_op_threads)));
        !set) {
        return tl::unexpected(set.error());
    }
    // Idle operator threads sleep rather than spin: frames are cut on render threads whose
    // own worker pool shares the cores between runs.
    if (auto set = check(api, api.AddSessionConfigEntry(options.get(), "session.intra_op.allow_spinning", "0"));
        !set) {
        return tl::unexpected(set.error());
    }

    OrtSession* raw_session = nullptr;
    if (auto made = check(api, api.CreateSessionFromArray(environment->handle(), model.data(), model.size(),
                                                          options.get(), &raw_session));
        !made) {
        return tl::unexpected(made.error());
    }
    auto session = own<Owned<OrtSession, &OrtApi::ReleaseSession>>(api, raw_session);
    auto inputs = read_names(api, session.get(), api.SessionGetInputCount, api.SessionGetInputName);
    if (!inputs) return tl::unexpected(inputs.error());
    auto outputs = read_names(api, session.get(), api.SessionGetOutputCount, api.SessionGetOutputName);
    if (!outputs) return tl::unexpected(outputs.error());

    // Describes ordinary CPU memory. It is made once and kept with the session, because each run
    // needs it to wrap its input.
    OrtMemoryInfo* raw_cpu = nullptr;
    if (auto made = check(api, api.CreateCpuMemoryInfo(OrtArenaAllocator, OrtMemTypeDefault, &raw_cpu)); !made) {
        return tl::unexpected(made.error());
    }
    auto cpu = own<Owned<OrtMemoryInfo, &OrtApi::ReleaseMemoryInfo>>(api, raw_cpu);
    // The raw pointers leave their owners only here, after the last step that can report an error.
    return Session(std::move(environment), session.release(), cpu.release(), std::move(*inputs), std::move(*outputs));
}

Session::Session(std::shared_ptr<const Environment> environment, OrtSession* session, OrtMemoryInfo* cpu,
                 std::vector<std::string> inputs, std::vector<std::string> outputs)
    : environment_(std::move(environment)), session_(session), cpu_(cpu), input_names_(std::move(inputs)),
      output_names_(std::move(outputs)) {}

// The null pointers left in other keep its destructor from releasing anything, which matters
// because its environment has moved away too.
Session::Session(Session&& other) noexcept
    : environment_(std::move(other.environment_)), session_(std::exchange(other.session_, nullptr)),
      cpu_(std::exchange(other.cpu_, nullptr)), input_names_(std::move(other.input_names_)),
      output_names_(std::move(other.output_names_)) {}

Session& Session::operator=(Session&& other) noexcept {
    if (this != &other) {
        // Takes the old handles together with their environment and releases them at the end of
        // this block. Overwriting environment_ directly could drop the last hold on the
        // environment while its session still exists.
        Session gone(std::move(*this));
        environment_ = std::move(other.environment_);
        session_ = std::exchange(other.session_, nullptr);
        cpu_ = std::exchange(other.cpu_, nullptr);
        input_names_ = std::move(other.input_names_);
        output_names_ = std::move(other.output_names_);
    }
    return *this;
}

Session::~Session() {
    // The body runs before the members are destroyed, so environment_ outlives the session
    // released here.
    if (session_ != nullptr) api().ReleaseSession(session_);
    if (cpu_ != nullptr) api().ReleaseMemoryInfo(cpu_);
}

// Feeds one input and asks for all of the model's outputs, but returns only the last. The values
// are borrowed for the length of the call.
tl::expected<FloatOutput, RuntimeError> Session::run(std::string_view input_name, std::span<float> values,
                                                     std::span<const std::int64_t> shape) const {
    const OrtApi& ort = api();
    const std::optional<std::size_t> count = value_count(shape);
    // The shape 1, 3, 2, 2 takes exactly 12 values; 11 or 13 are refused, and so is a negative
    // dimension.
    if (!count || *count != values.size()) {
        return tl::unexpected(RuntimeError::call("the input holds " + std::to_string(values.size()) +
                                                 " values, not the count of its shape " + shape_text(shape)));
    }
    // Taking the last output below needs at least one.
    if (output_names_.empty()) return tl::unexpected(RuntimeError::call("the model has no output"));

    OrtValue* raw_input = nullptr;
    // The tensor points at the caller's memory instead of copying it, so values must stay alive
    // until Run returns. Releasing the tensor leaves that memory alone.
    if (auto made = check(ort, ort.CreateTensorWithDataAsOrtValue(cpu_, values.data(), values.size_bytes(),
                                                                  shape.data(), shape.size(),
                                                                  ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT, &raw_input));
        !made) {
        return tl::unexpected(made.error());
    }
    const auto input = own<OwnedValue>(ort, raw_input);
    // A string_view need not end in a null character, which the C API relies on.
    const std::string name(input_name);
    const char* input_names[] = {name.c_str()};
    const OrtValue* inputs[] = {input.get()};
    std::vector<const char*> output_names;
    for (const std::string& output : output_names_) output_names.push_back(output.c_str());
    // Null entries ask ONNX Runtime to allocate the outputs itself.
    std::vector<OrtValue*> raw_outputs(output_names.size(), nullptr);
    OrtStatus* ran = ort.Run(session_, nullptr, input_names, inputs, 1, output_names.data(),
                                   output_names.size(), raw_outputs.data());
    // The outputs get owners before the status is read, so any that a failed run left behind are
    // released as well. A null entry is never passed to the release function.
    std::vector<OwnedValue> outputs;
    for (OrtValue* output : raw_outputs) outputs.push_back(own<OwnedValue>(ort, output));
    if (auto done = check(ort, ran); !done) return tl::unexpected(done.error());

    // Moved out of the vector, whose remaining outputs are released on return.
    OwnedValue last = std::move(outputs.back());
    if (last == nullptr) return tl::unexpected(RuntimeError::call("the run answered no output"));
    int is_tensor = 0;
    if (auto got = check(ort, ort.IsTensor(last.get(), &is_tensor)); !got) return tl::unexpected(got.error());
    if (is_tensor == 0) return tl::unexpected(RuntimeError::call("the last output is not a tensor"));

    OrtTensorTypeAndShapeInfo* raw_info = nullptr;
    if (auto got = check(ort, ort.GetTensorTypeAndShape(last.get(), &raw_info)); !got) {
        return tl::unexpected(got.error());
    }
    const auto info = own<OwnedTypeInfo>(ort, raw_info);
    ONNXTensorElementDataType type = ONNX_TENSOR_ELEMENT_DATA_TYPE_UNDEFINED;
    if (auto got = check(ort, ort.GetTensorElementType(info.get(), &type)); !got) return tl::unexpected(got.error());
    // The data is cast to float below without conversion, so any other element type would be
    // misread.
    if (type != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
        return tl::unexpected(RuntimeError::call("the last output is not a tensor of 32-bit floats"));
    }
    size_t rank = 0;
    if (auto got = check(ort, ort.GetDimensionsCount(info.get(), &rank)); !got) return tl::unexpected(got.error());
    // The rank has to be asked for first, as it sizes the buffer that GetDimensions fills.
    std::vector<std::int64_t> dims(rank);
    if (auto got = check(ort, ort.GetDimensions(info.get(), dims.data(), dims.size())); !got) {
        return tl::unexpected(got.error());
    }
    size_t element_count = 0;
    if (auto got = check(ort, ort.GetTensorShapeElementCount(info.get(), &element_count)); !got) {
        return tl::unexpected(got.error());
    }
    // This description belongs to the value, so it gets no owner here.
    const OrtMemoryInfo* memory = nullptr;
    if (auto got = check(ort, ort.GetTensorMemoryInfo(last.get(), &memory)); !got) return tl::unexpected(got.error());
    OrtMemoryInfoDeviceType device = OrtMemoryInfoDeviceType_CPU;
    ort.MemoryInfoGetDeviceType(memory, &device);
    // The caller reads the span directly, which only works for data in CPU memory.
    if (device != OrtMemoryInfoDeviceType_CPU) {
        return tl::unexpected(RuntimeError::call("the last output is not in CPU memory"));
    }
    void* data = nullptr;
    // An empty tensor is not asked for its data; the result is then a null span of length 0.
    if (element_count > 0) {
        if (auto got = check(ort, ort.GetTensorMutableData(last.get(), &data)); !got) {
            return tl::unexpected(got.error());
        }
    }
    const std::span<const float> read(static_cast<const float*>(data), element_count);
    // From here the FloatOutput releases the value, and the span is valid for as long as that
    // value lives.
    return FloatOutput(&ort, last.release(), std::move(dims), read);
}

}  // namespace cutout
