// The one error type of recipe loading: its message always names the file and the line or field.
#pragma once

#include <stdexcept>
#include <string>

namespace soundgen {

class RecipeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Throws "FILE:LINE: WHAT".
[[noreturn]] void fail_at_line(const std::string& file, int line, const std::string& what);

/// Throws "FILE: field FIELD: WHAT".
[[noreturn]] void fail_at_field(const std::string& file, const std::string& field, const std::string& what);

/// Throws "FILE: WHAT" for problems that belong to the whole file.
[[noreturn]] void fail_in_file(const std::string& file, const std::string& what);

}  // namespace soundgen
