#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/span_image.h"
#include "platform/render/texture.h"

namespace rumbler {

// Makes resampled copies on background threads, so a frame that first draws pictures at a new
// size (the view zooming) is not held up by resampling them; the renderer draws the nearest
// copy it has, stretched, until the new one is ready.
class CopyMaker {
  public:
    struct Job {
        // The pixels of the copy (top row first), setting its width and height; called on a
        // background thread, so it may only read what it owns.
        std::function<std::vector<Pixel32>(int& width, int& height)> make;
        bool spans = false;  // also build the runs drawn straight into a software frame
        bool opaque = false;
        // The frame that last asked for it: a job nobody asked for lately is skipped.
        std::atomic<long long> lastAsked{0};
        // Results, valid once done.
        std::atomic<bool> done{false};
        std::vector<Pixel32> pixels;
        std::shared_ptr<const SpanImage> image;
        int width = 0, height = 0;
    };

    explicit CopyMaker(int threads = 2);
    ~CopyMaker();
    CopyMaker(const CopyMaker&) = delete;
    CopyMaker& operator=(const CopyMaker&) = delete;

    void Submit(std::shared_ptr<Job> job);
    // The frame now drawn; jobs last asked for more than kStaleFrames before it are dropped
    // unmade (done, with no pixels).
    void SetFrame(long long frame) { frame_ = frame; }
    static constexpr long long kStaleFrames = 2;
    // Jobs submitted and not yet taken up.
    size_t waiting() const;
    // Returns once every submitted job is done (tests, and frames that must be exact).
    void Finish();

  private:
    void Work();
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<Job>> queue_;
    int busy_ = 0;
    bool stopping_ = false;
    std::atomic<long long> frame_{0};
    std::vector<std::thread> threads_;
};

}  // namespace rumbler
