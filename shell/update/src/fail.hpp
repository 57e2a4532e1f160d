#pragma once
// The failed result of an update step, from the kind of its error.

#include <utility>

#include "platform/expected.hpp"
#include "shell/update/update_error.hpp"

namespace shell::update {

template <class Kind>
tl::unexpected<UpdateError> fail(Kind kind) {
    return tl::unexpected(UpdateError{std::move(kind)});
}

}  // namespace shell::update
