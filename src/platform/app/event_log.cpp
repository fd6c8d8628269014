/*
 * Writes event sends as JSON lines, folding quick repeats into one. Record extends or starts a run
 * in a map keyed by event name, WriteEnded moves finished runs from the map to the file, and Close
 * writes the rest. A write failure sets a flag that lasts until the next Open.
 */
#include "platform/app/event_log.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "platform/time/time.h"

namespace rumbler {

namespace {
// Keeps four decimals in the output; folding compares unrounded times.
double Rounded(double t) {
    return std::round(t * 1e4) / 1e4;
}
}  // namespace

EventLog::~EventLog() {
    Close();
}

bool EventLog::Open(const std::string& path) {
    Close();
    file_ = OpenOutputFile(path, false);
    failed_ = file_ == nullptr;
    return file_ != nullptr;
}

void EventLog::Record(const Time& time, std::string_view event, int listeners) {
    if (!file_) return;
    const double now = time.unscaledTime;
    ++sends_;
    auto it = runs_.find(std::string(event));
    // The gap is measured from the last send, not the first: sends at 1.00 and 1.08 fold, and one
    // at 1.30 starts a new run.
    if (it != runs_.end() && it->second.listeners == listeners && now - it->second.lastT <= kFoldGap) {
        it->second.lastFrame = time.frameCount;
        it->second.lastT = now;
        ++it->second.count;
    } else {
        if (it != runs_.end()) it->second.ended = true;  // another listener count: written below, before the new run
        WriteEnded(now, false);
        runs_[std::string(event)] = Run{listeners, time.frameCount, time.frameCount, 1, now, now, false, sends_};
    }
    // Needed after a fold too, since time has moved on and other events' runs may have ended.
    WriteEnded(now, false);
}

void EventLog::WriteEnded(double now, bool all) {
    std::vector<std::pair<const std::string*, const Run*>> ended;
    for (const auto& [event, run] : runs_)
        if (all || run.ended || now - run.lastT > kFoldGap) ended.emplace_back(&event, &run);
    if (ended.empty()) return;
    // The map has no order of its own, so runs are sorted by the send number at which they began.
    std::sort(ended.begin(), ended.end(),
              [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    // Erasing waits until the writing is done, because the collected pointers lead into the map.
    std::vector<std::string> names;
    for (const auto& [event, run] : ended) {
        Write(*event, *run);
        names.push_back(*event);
    }
    for (const auto& name : names) runs_.erase(name);
}

void EventLog::Write(const std::string& event, const Run& run) {
    nlohmann::ordered_json line;
    line["frame"] = run.firstFrame;
    line["t"] = Rounded(run.firstT);
    line["event"] = event;
    line["listeners"] = run.listeners;
    if (run.count > 1) {
        line["count"] = run.count;
        line["lastFrame"] = run.lastFrame;
        line["lastT"] = Rounded(run.lastT);
    }
    // The replace handler substitutes invalid UTF-8, which would otherwise throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
}

bool EventLog::Close() {
    if (file_) {
        WriteEnded(0, true);
        // Buffered output may fail only now, so both results count.
        if (std::fflush(file_) != 0) failed_ = true;
        if (std::fclose(file_) != 0) failed_ = true;
    }
    file_ = nullptr;
    runs_.clear();
    return !failed_;
}

}  // namespace rumbler
