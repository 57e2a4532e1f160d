/*
 * Turns a JSON value into text, giving refused memory back as a `Damaged` error instead of letting
 * it escape.
 */
#include "document/json_bytes.hpp"

#include "platform/refused_allocation.hpp"

namespace document {

tl::expected<std::string, PackageError> value_to_json_bytes(const platform::json::Value& value) {
    return platform::unless_refused([&] { return platform::json::dump(value); },
                                    damaged("not writable as JSON: out of memory"));
}

}  // namespace document
