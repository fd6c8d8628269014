#include "platform/render/parallel_rows.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace rumbler {

namespace {

// Worker threads made on first use and kept for the run. One job at a time: the bands of the
// current job are handed out by a shared counter, the caller takes bands too and then waits.
class RowWorkers {
  public:
    static RowWorkers& Get() {
        static RowWorkers workers;
        return workers;
    }

    int threads() const { return int(threads_.size()) + 1; }

    void Run(int bands, int rows, const std::function<void(int, int)>& body) {
        std::unique_lock lock(mutex_);
        body_ = &body;
        rows_ = rows;
        bands_ = bands;
        next_ = 0;
        unfinished_ = bands;
        ++generation_;
        wake_.notify_all();
        lock.unlock();
        TakeBands();
        lock.lock();
        done_.wait(lock, [this] { return unfinished_ == 0; });
        body_ = nullptr;
    }

  private:
    RowWorkers() {
        int count = std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 7);
        // RUMBLER_RENDER_THREADS=N draws on N threads in all (1: the calling one alone).
        if (const char* asked = std::getenv("RUMBLER_RENDER_THREADS"); asked && std::atoi(asked) > 0)
            count = std::min(std::atoi(asked) - 1, 63);
        for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~RowWorkers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Work() {
        unsigned long long seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            lock.unlock();
            TakeBands();
            lock.lock();
        }
    }

    // Runs bands of the current job until none is left.
    void TakeBands() {
        while (true) {
            std::unique_lock lock(mutex_);
            if (!body_ || next_ >= bands_) return;
            const int band = next_++;
            const auto* body = body_;
            const int begin = rows_ * band / bands_, end = rows_ * (band + 1) / bands_;
            lock.unlock();
            (*body)(begin, end);
            lock.lock();
            if (--unfinished_ == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int, int)>* body_ = nullptr;
    int rows_ = 0, bands_ = 0, next_ = 0, unfinished_ = 0;
    unsigned long long generation_ = 0;
    bool stopping_ = false;
};

thread_local bool rowsOnThisThread = false;

std::mutex& CallerMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

void ParallelRows(int rows, int minRowsPerBand, const std::function<void(int, int)>& body) {
    if (rows <= 0) return;
    if (rowsOnThisThread) return body(0, rows);
    const int most = std::max(1, rows / std::max(minRowsPerBand, 1));
    RowWorkers& workers = RowWorkers::Get();
    const int bands = std::min(most, workers.threads() * 2);
    if (bands <= 1) return body(0, rows);
    // One job at a time; a caller arriving meanwhile waits its turn.
    std::lock_guard turn(CallerMutex());
    workers.Run(bands, rows, body);
}

void KeepRowsOnThisThread() {
    rowsOnThisThread = true;
}

}  // namespace rumbler
