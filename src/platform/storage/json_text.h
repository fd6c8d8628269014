#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace rumbler {

// Parses a JSON file's text (// and /* */ comments allowed) into `out`. Answers "" when it parsed,
// otherwise why not, starting with the place when there is one:
//   "line 3, column 7: syntax error while parsing value - invalid literal"
//   "line 2, column 139: nested deeper than 128 levels"
// Never throws: a number beyond a double ("1e999") and nesting past kMaxJsonNesting are refused
// like any other fault.
template <class Json>
std::string ParseJsonText(const std::string& text, Json& out);

extern template std::string ParseJsonText(const std::string&, nlohmann::json&);
extern template std::string ParseJsonText(const std::string&, nlohmann::ordered_json&);

}  // namespace rumbler
