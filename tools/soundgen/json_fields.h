// Reads the fields of one JSON object of a recipe, checking types and ranges, and names the file
// and the field (for example voices[2].decay) in every error. Unknown fields are errors too, so a
// misspelt name never passes silently.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soundgen {

/// Parses JSON text (comments allowed); a syntax error names the file and line.
nlohmann::json parse_json_text(const std::string& text, const std::string& file);

class JsonFields {
  public:
    /// `path` is the object's place in the file, e.g. "voices[1]" ("" for the top level).
    JsonFields(const nlohmann::json& object, std::string file, std::string path);

    bool has(const std::string& key) const;
    double number(const std::string& key, double fallback, double min, double max);
    int integer(const std::string& key, int fallback, int min, int max);
    bool boolean(const std::string& key, bool fallback);
    std::string text(const std::string& key, const std::string& fallback);
    std::vector<double> numbers(const std::string& key, double min, double max);
    /// The array under `key` (empty if absent); each element is read by the caller.
    const nlohmann::json& array(const std::string& key);
    /// The object under `key`; the caller reads it with its own JsonFields.
    const nlohmann::json& object(const std::string& key);

    /// "path.key", the name of a field in errors.
    std::string field(const std::string& key) const;
    const std::string& file() const { return file_; }
    [[noreturn]] void fail(const std::string& key, const std::string& what) const;
    /// Fails on the first field that was never read.
    void reject_unknown() const;

  private:
    const nlohmann::json& get(const std::string& key);
    double checked_number(const std::string& key, const nlohmann::json& value, double min, double max) const;

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    std::set<std::string> read_;
};

}  // namespace soundgen
