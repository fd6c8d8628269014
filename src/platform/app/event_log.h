#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace rumbler {

struct Time;

// The --events file: one JSON line per event-bus send.
class EventLog {
public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    bool Open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    // {"frame":F,"t":T,"event":"…","listeners":N}
    void Record(const Time& time, std::string_view event, int listeners);
    void Close();

private:
    std::FILE* file_ = nullptr;
};

}  // namespace rumbler
