/*
 * Closes the channel before marking the job, so that a reader woken by the mark can find `closed`
 * already set.
 */
#include "jobs/job_channel.hpp"

namespace document {

JobSender::~JobSender() {
    channel_->closed.store(true, std::memory_order_release);
    wake_->mark(job_id_);
}

}  // namespace document
