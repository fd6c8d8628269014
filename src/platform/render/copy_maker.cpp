/*
 * Worker threads take jobs from one queue in the order submitted and run them with the mutex
 * released. mutex_ guards the queue, busy_ and stopping_, while a job's done flag tells whoever
 * submitted it that the results may be read. Finish waits until the queue is empty and no worker
 * is busy.
 */
#include "platform/render/copy_maker.h"

#include "platform/render/parallel_rows.h"

namespace rumbler {

CopyMaker::CopyMaker(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

CopyMaker::~CopyMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void CopyMaker::Submit(std::shared_ptr<Job> job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

size_t CopyMaker::waiting() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void CopyMaker::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void CopyMaker::Work() {
    // The frame's own jobs have the render workers; these copies wait their turn instead.
    KeepRowsOnThisThread();
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping goes before waiting jobs: those still queued when stopping_ is set are neither
        // made nor marked done.
        if (stopping_) return;
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        if (frame_ - job->lastAsked <= kStaleFrames) {
            job->pixels = job->make(job->width, job->height);
            if (job->spans) {
                job->image = std::make_shared<SpanImage>(job->pixels, job->width, job->height);
                job->pixels = {};
            }
        }
        job->make = nullptr;  // what it read goes now
        // Set after the results, so a reader who sees done also sees the pixels, image and size.
        job->done = true;
        lock.lock();
        --busy_;
        if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
}

}  // namespace rumbler
