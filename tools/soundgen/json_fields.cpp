/*
 * Parses recipe text and hands out the fields of one object at a time, with type and range checks.
 * The typed getters fetch values through one function that records the key, and the unknown-field
 * check compares the object's keys with that record, so it must run after the last read. Errors
 * are built from the file plus either a line, for bad syntax, or a field path, for bad content.
 */
#include "json_fields.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "recipe_error.h"

namespace soundgen {
namespace {

// Static, so the reference that array() returns for an absent key stays valid after the call.
const nlohmann::json& empty_array() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

std::string format_number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// The parser's message without its "[json.exception...] " tag and "parse error at line L,
/// column C: " head (we give the line ourselves).
std::string parse_reason(std::string message) {
    if (message.starts_with("[")) {
        if (const auto close = message.find("] "); close != std::string::npos) message.erase(0, close + 2);
    }
    if (message.starts_with("parse error")) {
        if (const auto colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    }
    return message;
}

/// Line (from 1) of the byte at `position` (from 1) in `text`.
int line_of(const std::string& text, std::size_t position) {
    // The parser can report a position one past the last byte when the text ends too early, hence
    // the clamp.
    const auto end = std::min<std::size_t>(position, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
}

}  // namespace

nlohmann::json parse_json_text(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& error) {
        // This handler must stay first: parse_error derives from the general exception caught
        // below and is the one that carries a byte position.
        fail_at_line(file, line_of(text, error.byte), "JSON " + parse_reason(error.what()));
    } catch (const nlohmann::json::exception& error) {
        // A number too large for a double: the message quotes it, so find where it is written.
        const std::string message = error.what();
        const auto open = message.find('\''), close = message.rfind('\'');
        // With no pair of quotes, open is not below close and no search is made. Otherwise the
        // quoted text, say 1e999, is looked up; find() counts from 0 and line_of() from 1, hence
        // the + 1 below.
        const auto at = open < close ? text.find(message.substr(open + 1, close - open - 1)) : std::string::npos;
        if (at == std::string::npos) fail_in_file(file, "JSON " + parse_reason(message));
        fail_at_line(file, line_of(text, at + 1), "JSON " + parse_reason(message));
    }
}

// Keeps only a reference to the object, so the parsed JSON must outlive the reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
    if (!object_.is_object()) fail_at_field(file_, path_.empty() ? "(top)" : path_, "must be an object");
}

bool JsonFields::has(const std::string& key) const {
    return object_.contains(key);
}

std::string JsonFields::field(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

void JsonFields::fail(const std::string& key, const std::string& what) const {
    fail_at_field(file_, field(key), what);
}

// at() throws the JSON library's own exception for an absent key, so callers test has() first;
// object() leaves that test to its caller.
const nlohmann::json& JsonFields::get(const std::string& key) {
    read_.insert(key);
    return object_.at(key);
}

double JsonFields::checked_number(const std::string& key, const nlohmann::json& value, double min, double max) const {
    if (!value.is_number()) fail(key, "must be a number");
    const double x = value.get<double>();
    // Both bounds are allowed values. NaN would slip through the two comparisons, so finiteness is
    // tested separately.
    if (!std::isfinite(x) || x < min || x > max)
        fail(key, format_number(x) + " is outside " + format_number(min) + ".." + format_number(max));
    return x;
}

double JsonFields::number(const std::string& key, double fallback, double min, double max) {
    // The fallback is returned as given, without the range check.
    if (!has(key)) return fallback;
    return checked_number(key, get(key), min, max);
}

int JsonFields::integer(const std::string& key, int fallback, int min, int max) {
    if (!has(key)) return fallback;
    const nlohmann::json& value = get(key);
    // Goes by how the number is written: 3.0 is refused although it is whole. The range is then
    // checked on the double, before the cast to int can lose anything.
    if (!value.is_number_integer()) fail(key, "must be a whole number");
    return static_cast<int>(checked_number(key, value, min, max));
}

bool JsonFields::boolean(const std::string& key, bool fallback) {
    if (!has(key)) return fallback;
    const nlohmann::json& value = get(key);
    if (!value.is_boolean()) fail(key, "must be true or false");
    return value.get<bool>();
}

std::string JsonFields::text(const std::string& key, const std::string& fallback) {
    if (!has(key)) return fallback;
    const nlohmann::json& value = get(key);
    if (!value.is_string()) fail(key, "must be a string");
    return value.get<std::string>();
}

std::vector<double> JsonFields::numbers(const std::string& key, double min, double max) {
    std::vector<double> result;
    // A bad element is reported under the array's key, without its index.
    for (const nlohmann::json& value : array(key)) result.push_back(checked_number(key, value, min, max));
    return result;
}

const nlohmann::json& JsonFields::array(const std::string& key) {
    if (!has(key)) return empty_array();
    const nlohmann::json& value = get(key);
    if (!value.is_array()) fail(key, "must be an array");
    return value;
}

const nlohmann::json& JsonFields::object(const std::string& key) {
    const nlohmann::json& value = get(key);
    if (!value.is_object()) fail(key, "must be an object");
    return value;
}

void JsonFields::reject_unknown() const {
    // Looks at this object's own keys only; a nested object needs the same call on its own reader.
    for (const auto& item : object_.items())
        if (!read_.contains(item.key())) fail(item.key(), "unknown field");
}

}  // namespace soundgen
