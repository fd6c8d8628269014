#pragma once
#include "platform/video/window_memory.h"

namespace rumbler::settings {

// The player's settings, kept in the preference store. Volumes are whole percent (0 to 100); a
// missing key reads as its default, and the language as the system's until the player chooses.
inline constexpr const char* kMusicVolume = "music volume";
inline constexpr const char* kEffectsVolume = "effects volume";
inline constexpr const char* kLanguage = "language";               // "zh" or "en"
inline constexpr const char* kReadAloud = "read aloud";            // 1 or 0
inline constexpr const char* kFullScreen = kFullScreenPreference;  // 1 or 0, kept by the window too

inline constexpr int kDefaultVolume = 100;  // percent

int MusicVolume();
int EffectsVolume();
// Stores the percent (clamped to 0..100) and applies it to the playing sounds at once. Spoken
// lines follow the effects volume.
void SetMusicVolume(int percent);
void SetEffectsVolume(int percent);

// Unset: on in English, off in Chinese (the Mandarin voice reads many characters as pinyin with
// English tone numbers, which a child cannot follow).
bool ReadAloud();
void SetReadAloud(bool on);

// The language the game shows: the one chosen during this run, else --lang, else the stored
// choice, else the system language (Chinese, Simplified or Traditional Chinese: "zh…").
bool Chinese();
// Stores the choice and switches every text, "cn"/"en" object and voice folder at once.
void SetChinese(bool chinese);

bool FullScreen();
void SetFullScreen(bool on);

// Applies the stored volumes (and, without a window, records the stored full screen).
void ApplyStored();
// Writes what changed to disk (the overlay calls it on close, not on every slider step).
void Save();

}  // namespace rumbler::settings
