/*
 * Checks how a resource name such as "Audio/both" is turned into a sound file on disk. The fixture
 * fills two temporary folders with one-byte files, so only names and places can matter, and Find()
 * passes both folders to LocateClipFile(), generated before authored.
 */
#include "platform/audio/clip_locator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {

void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

class AudioClipLocatorTest : public ::testing::Test {
  protected:
    AudioClipLocatorTest() {
        Touch(generated.path() / "跳.ogg");
        Touch(generated.path() / "跳.json");
        Touch(generated.path() / "both.wav");
        Touch(generated.path() / "both.ogg");
        // Unlike 跳.json, this file has no sound beside it, so "Audio/recipe" must find nothing.
        Touch(generated.path() / "recipe.json");
        Touch(generated.path() / "中文" / "加油.wav");
        Touch(authored.path() / "authored.flac");
        Touch(authored.path() / "both.mp3");
        // "Audio/../secret" simplifies to "secret", which would match this file if such paths were
        // resolved and accepted.
        Touch(authored.path() / "secret.wav");
    }
    std::filesystem::path Find(std::string_view resource) {
        return LocateClipFile({generated.path(), authored.path()}, resource);
    }
    test_support::TempFolder generated, authored;
};

TEST_F(AudioClipLocatorTest, FindsSoundsByNameWithAnyExtensionInFolderOrder) {
    EXPECT_EQ(Find("Audio/跳"), generated.path() / "跳.ogg");
    // The first folder wins over both.mp3 in the second, and .wav wins over .ogg within it. Only
    // the written-out extension below reaches the mp3.
    EXPECT_EQ(Find("Audio/both"), generated.path() / "both.wav");
    EXPECT_EQ(Find("Audio/中文/加油"), generated.path() / "中文" / "加油.wav");
    EXPECT_EQ(Find("Audio/authored"), authored.path() / "authored.flac");
    EXPECT_EQ(Find("Audio/both.mp3"), authored.path() / "both.mp3");
}

TEST_F(AudioClipLocatorTest, FindsNothingForMissingNonSoundOrEscapingPaths) {
    for (const char* path :
         {"Audio/missing", "Audio/recipe", "Audio/", "", "Audio/../secret", "Audio/中文/../../secret", "/etc/passwd"}) {
        EXPECT_EQ(Find(path), std::filesystem::path{}) << path;
    }
    EXPECT_FALSE(IsSafeClipPath("Audio/../x"));
    EXPECT_TRUE(IsSafeClipPath("Audio/中文/x"));
}

}  // namespace
}  // namespace rumbler
