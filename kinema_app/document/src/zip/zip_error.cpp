/*
 * Turns an errno value into a ZipError whose display text is the system's message.
 */
#include "zip/zip_error.hpp"

namespace document::zip {

ZipError ZipError::system_error(int error) {
    const std::error_code code(error, std::generic_category());
    return ZipError(Kind::System, code, code.message());
}

}  // namespace document::zip
