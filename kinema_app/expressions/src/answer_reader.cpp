#include "answer_reader.hpp"

#include <pthread.h>
#include <unistd.h>

#include "response_read.hpp"

namespace expressions {
namespace {

struct ReaderStart {
    int fd;
    std::shared_ptr<AnswerQueue> queue;
};

void* reader_thread(void* arg) {
    std::unique_ptr<ReaderStart> start(static_cast<ReaderStart*>(arg));
    ::pthread_setname_np(::pthread_self(), "evalbox-reader");
    run_answer_reader(start->fd, *start->queue);
    return nullptr;
}

}  // namespace

void run_answer_reader(int fd, AnswerQueue& queue) {
    {
        auto in = std::make_unique<evalbox::InputStream>(fd);
        for (;;) {
            Answer answer = read_response_frame(*in);
            const bool failed = !answer;
            if (!queue.push(std::move(answer)) || failed) break;
        }
    }
    ::close(fd);
    queue.close();
}

bool start_answer_reader(int fd, std::shared_ptr<AnswerQueue> queue) {
    auto start = std::make_unique<ReaderStart>(ReaderStart{fd, std::move(queue)});
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) != 0) return false;
    ::pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int rc = ::pthread_create(&thread, &attr, reader_thread, start.get());
    ::pthread_attr_destroy(&attr);
    if (rc != 0) return false;
    start.release();
    return true;
}

}  // namespace expressions
