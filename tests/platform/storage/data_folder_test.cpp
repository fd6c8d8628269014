/*
 * Tests which folder is chosen for the program's data: a given option first, then XDG_DATA_HOME,
 * then a path under HOME. The cases change real environment variables, and a scope guard puts the
 * old values back.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace rumbler {
namespace {
namespace fs = std::filesystem;

// Sets or unsets one environment variable for the scope, restoring it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copies the old value, since the text behind getenv's pointer may change once setenv
        // runs.
        if (const char* old = getenv(name)) saved_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Keeps the pointer and not a copy, so the name has to outlive the guard; string literals do.
    const char* name_;
    // Empty means the variable was unset, which differs from being set to an empty string.
    std::optional<std::string> saved_;
};

TEST(DataFolderTest, OptionThenXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> option;
        const char* xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {"/games/data", "/xdg", "/games/data"},
        {"relative/dir", "/xdg", fs::current_path() / "relative/dir"},
        {"", "/xdg", "/xdg/rumbler"},
        {std::nullopt, "/xdg", "/xdg/rumbler"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {std::nullopt, "xdg", "/home/kid/.local/share/rumbler"},
        {std::nullopt, "", "/home/kid/.local/share/rumbler"},
        {std::nullopt, nullptr, "/home/kid/.local/share/rumbler"},
    };
    const ScopedEnv home("HOME", "/home/kid");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option.value_or("(none)") + " / " + (c.xdgDataHome ? c.xdgDataHome : "(unset)"));
        // Destroyed at the end of each pass, so one case's value doesn't reach the next. A null
        // value unsets the variable.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(ResolveDataFolder(c.option), c.expected);
    }
}

}  // namespace
}  // namespace rumbler
