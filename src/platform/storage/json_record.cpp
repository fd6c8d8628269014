/*
 * Helpers for reading records: one shortens the library's messages, the other rejects anything but
 * an object.
 */
#include "platform/storage/json_record.h"

namespace rumbler::json_record_detail {

std::string ProblemText(const nlohmann::ordered_json::exception& error) {
    std::string text = error.what();
    // "[json.exception.type_error.302] type must be ..." -> "type must be ..."
    if (!text.empty() && text.front() == '[') {
        const std::size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

void RequireObject(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        // With an empty member path, ReadMember reports a nested failure under its own member
        // name, without a trailing dot.
        throw JsonRecordError("", std::string("type must be object, but is ") + json.type_name());
    }
}

}  // namespace rumbler::json_record_detail
