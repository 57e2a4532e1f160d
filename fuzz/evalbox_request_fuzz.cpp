// The expression helper's reading of its standard input: any bytes, read frame after
// frame as the request loop reads them until one fails, and the same bytes read as the
// payload of one frame; and the editor's reading of the same bytes as the helper's answer.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "evalbox/frames.hpp"
#include "evalbox/response.hpp"
#include "pipe_fixture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)evalbox::parse_request(bytes);
    (void)evalbox::parse_response(bytes);

    const int fd = evalbox::testing::reading_of(bytes);
    if (fd < 0) return 0;
    {
        evalbox::InputStream in(fd);
        for (;;) {
            auto request = evalbox::read_request(in);
            if (!request || std::holds_alternative<evalbox::Shutdown>(*request)) break;
        }
    }
    ::close(fd);
    return 0;
}
