#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rumbler {

struct Time;

// The --events file: one JSON line per event-bus send, {"frame":F,"t":T,"event":"…","listeners":N}.
// Sends that repeat (the same event with the same listener count again within kFoldGap seconds of
// frame time, such as a state sent every physics step) fold into one line that adds the run's
// length and its last send: {…,"count":C,"lastFrame":F2,"lastT":T2}. A line is written once its
// run has ended, so lines follow the order in which the runs began, except that a long run
// comes after the sends made while it lasted.
class EventLog {
  public:
    static constexpr double kFoldGap = 0.1;

    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    bool Open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void Record(const Time& time, std::string_view event, int listeners);
    // Writes the runs still open and closes the file; false when any line could not be written
    // (a full disk, /dev/full).
    bool Close();
    bool failed() const { return failed_; }

  private:
    struct Run {
        int listeners = 0;
        long long firstFrame = 0, lastFrame = 0, count = 0;
        double firstT = 0, lastT = 0;
        bool ended = false;
        long long order = 0;  // when the run began, among all sends
    };

    std::FILE* file_ = nullptr;
    std::unordered_map<std::string, Run> runs_;  // runs not yet written, by event name
    long long sends_ = 0;
    bool failed_ = false;

    // Writes (in the order they began) the runs that ended before `now`, or all of them.
    void WriteEnded(double now, bool all);
    void Write(const std::string& event, const Run& run);
};

}  // namespace rumbler
