// Any bytes read as an update answer, and as a version. The first byte chooses what the rest
// is: even, the answer's body as the server sent it; odd, the manifest, which the target signs
// with its own key so that the manifest reader is reached. Nothing may crash, and an update
// that is offered must hold what the checks promise.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "answer_signing.hpp"
#include "shell/update/fetch_update.hpp"
#include "test_app.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace testing = shell::update::testing;
    static const testing::TestSigner signer(std::array<std::uint8_t, 32>{7, 1, 2, 1});
    static const shell::update::UpdateSource source{"https://127.0.0.1/answer", {signer.trusted("fuzz-key")}};
    shell::testing::test_app();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    (void)shell::update::parse_version(rest);
    const std::string body =
        (data[0] & 1) != 0 ? testing::signed_text_answer(rest, signer, "fuzz-key") : std::string(rest);
    const auto read = shell::update::read_update_answer(body, source);
    if (read && *read) {
        const auto& found = **read;
        if (!found.url.starts_with("https://") || found.sha256.size() != 64) __builtin_trap();
        if (found.size < 1 || found.size > (std::uint64_t{1} << 31)) __builtin_trap();
    }
    return 0;
}
