#include "platform/app/event_log.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/time/time.h"

namespace rumbler {

EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

void EventLog::Record(const Time& time, std::string_view event, int listeners) {
    if (!file_) return;
    nlohmann::ordered_json line;
    line["frame"] = time.frameCount;
    line["t"] = std::round(time.unscaledTime * 1e4) / 1e4;
    line["event"] = std::string(event);
    line["listeners"] = listeners;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
}

void EventLog::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace rumbler
