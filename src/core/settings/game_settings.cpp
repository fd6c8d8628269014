/*
 * Keeps the player's settings in the running engine's preference store and passes changes on to
 * the audio, language and window systems. Setters change the store in memory and, where a system
 * is affected, apply the value at once; Save is the step here that flushes to disk. With no engine
 * or no store, reads fall back to defaults. RegisterSettingsService applies the stored values when
 * the application installs its services.
 */
#include "core/settings/game_settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/state/game_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/app/language_switch.h"
#include "platform/app/window_control.h"
#include "platform/audio/audio_system.h"
#include "platform/storage/prefs.h"

namespace rumbler::settings {

namespace {

constexpr const char* kChineseCode = "zh";
constexpr const char* kEnglishCode = "en";

// Null without an engine or a store, so callers must test it.
Prefs* Store() {
    return Engine::HasCurrent() ? Engine::Current().prefs.get() : nullptr;
}

int StoredInt(const char* key, int fallback) {
    const Prefs* prefs = Store();
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}

void StoreInt(const char* key, int value) {
    if (Prefs* prefs = Store()) prefs->SetInt(key, value);
}

bool SystemLanguageIsChinese() {
    // The first variable that is set and not empty decides alone: LANGUAGE=en with LANG=zh_CN
    // gives false. The rfind call is a starts-with test, so "zh_CN.UTF-8" counts as Chinese.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return std::string(v).rfind(kChineseCode, 0) == 0;
    return false;
}

// Reads the levels back through the getters and scales them to 0..1, so 40 percent becomes 0.4.
void ApplyVolumes() {
    if (!Engine::HasCurrent()) return;
    auto& audio = Engine::Current().System<AudioSystem>();
    audio.SetBusVolume(AudioBus::Music, float(MusicVolume()) / 100);
    audio.SetBusVolume(AudioBus::Effects, float(EffectsVolume()) / 100);
}

// Used on reads as well as writes, so a stored 250 plays as 100.
int Percent(int value) {
    return std::clamp(value, 0, 100);
}

}  // namespace

int MusicVolume() {
    return Percent(StoredInt(kMusicVolume, kDefaultVolume));
}
int EffectsVolume() {
    return Percent(StoredInt(kEffectsVolume, kDefaultVolume));
}

void SetMusicVolume(int percent) {
    StoreInt(kMusicVolume, Percent(percent));
    ApplyVolumes();
}

void SetEffectsVolume(int percent) {
    StoreInt(kEffectsVolume, Percent(percent));
    ApplyVolumes();
}

bool ReadAloud() {
    // The default is worked out on each call, so until a choice is stored it follows a language
    // switch.
    return StoredInt(kReadAloud, GameManager::Main().isChinese() ? 0 : 1) == 1;
}
void SetReadAloud(bool on) {
    StoreInt(kReadAloud, on ? 1 : 0);
}

bool Chinese() {
    if (!Engine::HasCurrent()) return SystemLanguageIsChinese();
    Engine& engine = Engine::Current();
    if (const auto* switcher = engine.FindSystem<LanguageSwitch>(); switcher && switcher->chosen())
        return *switcher->chosen() == kChineseCode;
    // Any --lang value other than "zh" counts as not Chinese, and the stored choice is not
    // consulted.
    if (engine.options.lang) return *engine.options.lang == kChineseCode;
    if (engine.prefs && engine.prefs->HasString(kLanguage)) {
        const std::string stored = engine.prefs->GetString(kLanguage);
        // Any other stored text is passed over, and the system language decides.
        if (stored == kChineseCode || stored == kEnglishCode) return stored == kChineseCode;
    }
    return SystemLanguageIsChinese();
}

void SetChinese(bool chinese) {
    if (!Engine::HasCurrent()) return;
    const char* code = chinese ? kChineseCode : kEnglishCode;
    if (Prefs* prefs = Store()) prefs->SetString(kLanguage, code);
    // Storing alone would not be enough in a run started with --lang, which Chinese() ranks above
    // the stored choice.
    Engine::Current().System<LanguageSwitch>().Choose(code);
}

bool FullScreen() {
    if (!Engine::HasCurrent()) return false;
    // Asks the window, not the store.
    return Engine::Current().System<WindowControl>().fullscreen();
}

void SetFullScreen(bool on) {
    if (!Engine::HasCurrent()) return;
    StoreInt(kFullScreen, on ? 1 : 0);
    Engine::Current().System<WindowControl>().SetFullscreen(on);
}

void ApplyStored() {
    ApplyVolumes();
    Engine& engine = Engine::Current();
    if (engine.options.headless)
        engine.System<WindowControl>().RecordFullscreen(engine.options.fullscreen || StoredInt(kFullScreen, 0) == 1);
}

void Save() {
    if (Prefs* prefs = Store()) prefs->Flush();
}

}  // namespace rumbler::settings

namespace rumbler {

void RegisterSettingsService() {
    // ApplyStored works on Engine::Current(), so the engine must already be current when this hook
    // runs.
    AppHooks::Get().installServices.push_back([](Engine&) { settings::ApplyStored(); });
}

}  // namespace rumbler
