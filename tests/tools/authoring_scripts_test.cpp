// The authoring scripts reproduce the files they write, byte for byte: a hand edit of a
// generated file, or a script change whose output was not committed, fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

RunResult RunCheck(const std::string& script) {
    const std::filesystem::path source = std::filesystem::path(RUMBLER_TEST_DATA).parent_path().parent_path();
    return RunCommand("python3 " + (source / "tools" / "authoring" / script).string() + " --check");
}

TEST(AuthoringScripts, RegeneratingLeavesTheCommittedFilesUnchanged) {
    for (const char* script : {"rumbler_prefab.py", "help_plane_prefab.py", "settings_plane_prefab.py",
                               "house_scene.py", "title_scene.py", "show_device_anim_scene.py"}) {
        RunResult r = RunCheck(script);
        EXPECT_EQ(r.status, 0) << script << ": " << r.output;
    }
}

}  // namespace
}  // namespace rumbler::testing
