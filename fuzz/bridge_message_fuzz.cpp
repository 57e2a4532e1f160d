// Any bytes read as a frame body of either direction of the bridge. Nothing may crash, and a
// message that is read must be written so that it reads back the same.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/messages.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto client = bridge::decode_client_message(body)) {
        auto again = bridge::decode_client_message(bridge::encode_client_message(*client));
        if (!again || !(*again == *client)) __builtin_trap();
    }
    if (auto server = bridge::decode_server_message(body)) {
        auto again = bridge::decode_server_message(bridge::encode_server_message(*server));
        if (!again || !(*again == *server)) __builtin_trap();
    }
    return 0;
}
