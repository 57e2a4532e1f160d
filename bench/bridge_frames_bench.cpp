// The largest reply the editor may send an assistant (8 MiB of text), encoded, sent over a
// socket pair and read back as a message. Timed against sending and reading the same bytes
// as a bare frame (x_frame is our time over its time): what the JSON costs on top of the
// socket.

#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "bridge/messages.hpp"
#include "support/paired.hpp"

namespace {

struct Sockets {
    int fds[2] = {-1, -1};
    Sockets() { (void)::socketpair(AF_UNIX, SOCK_STREAM, 0, fds); }
    ~Sockets() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
};

bridge::ServerMessage largest_reply() {
    using Reply = bridge::ServerMessage::Reply;
    const std::size_t frame = bridge::encode_server_message({Reply{1, bridge::ToolOutput{}}}).size();
    return {Reply{1, bridge::ToolOutput{std::string(bridge::MAX_SERVER_FRAME - frame, 'a'), {}, {}}}};
}

void BM_LargestReply(benchmark::State& state) {
    const Sockets sockets;
    const bridge::ServerMessage reply = largest_reply();
    const std::string body = bridge::encode_server_message(reply);
    bench::run_paired(
        state, "frame",
        [&] {
            std::thread writer([&] { (void)bridge::send_server_message(sockets.fds[0], reply); });
            benchmark::DoNotOptimize(bridge::read_server_message(sockets.fds[1]));
            writer.join();
        },
        [&] {
            std::thread writer([&] { (void)bridge::write_frame(sockets.fds[0], body); });
            benchmark::DoNotOptimize(bridge::read_frame(sockets.fds[1], bridge::MAX_SERVER_FRAME));
            writer.join();
        });
}
BENCHMARK(BM_LargestReply)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
