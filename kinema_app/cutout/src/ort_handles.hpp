#pragma once
// ONNX Runtime's objects owned through unique_ptr, and its statuses read into errors.

#include <memory>

#include <onnxruntime_c_api.h>

#include "cutout/runtime_error.hpp"
#include "platform/expected.hpp"

namespace cutout {

// Calls the API's release function `Release` for the object.
template <class T, auto Release>
struct Releaser {
    const OrtApi* api;
    void operator()(T* object) const { (api->*Release)(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

using OwnedStatus = Owned<OrtStatus, &OrtApi::ReleaseStatus>;
using OwnedSessionOptions = Owned<OrtSessionOptions, &OrtApi::ReleaseSessionOptions>;
using OwnedValue = Owned<OrtValue, &OrtApi::ReleaseValue>;
using OwnedTypeInfo = Owned<OrtTensorTypeAndShapeInfo, &OrtApi::ReleaseTensorTypeAndShapeInfo>;

template <class Handle>
Handle own(const OrtApi& api, typename Handle::pointer object) {
    return Handle(object, typename Handle::deleter_type{&api});
}

// Nothing for a success (a null status); ONNX Runtime's text otherwise. The status is released.
[[nodiscard]] inline tl::expected<void, RuntimeError> check(const OrtApi& api, OrtStatus* status) {
    if (status == nullptr) return {};
    const OwnedStatus owned = own<OwnedStatus>(api, status);
    return tl::unexpected(RuntimeError::runtime(api.GetErrorMessage(status)));
}

}  // namespace cutout
