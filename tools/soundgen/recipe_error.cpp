/*
 * Puts the place of the error in front of the message and throws it as a RecipeError; none of
 * these functions returns to its caller.
 */
#include "recipe_error.h"

namespace soundgen {

void fail_at_line(const std::string& file, int line, const std::string& what) {
    throw RecipeError(file + ":" + std::to_string(line) + ": " + what);
}

void fail_at_field(const std::string& file, const std::string& field, const std::string& what) {
    throw RecipeError(file + ": field " + field + ": " + what);
}

void fail_in_file(const std::string& file, const std::string& what) {
    throw RecipeError(file + ": " + what);
}

}  // namespace soundgen
