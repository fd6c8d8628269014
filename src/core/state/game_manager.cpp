#include "core/state/game_manager.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "core/settings/game_settings.h"
#include "core/state/progress_repair.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace rumbler {

namespace {

std::unique_ptr<GameManager>& MainSlot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

GameManager& GameManager::Main() {
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<GameManager>();
    return *slot;
}

void GameManager::ResetMainForTests() {
    MainSlot().reset();
}

GameManager::GameManager() {
    ProgressionTables t = ProgressionTables::Standard();
    carColors = t.carColors;
    fuelNumer = t.fuelNumer;
    damageLevel = t.damageLevel;
    openLevelList = t.openLevelList;
    unLockDevice = t.unLockDevice;
    showDeviceAnims = t.showDeviceAnims;
}

bool GameManager::isChinese() const {
    return chinese_.value_or(settings::Chinese());
}

Prefs& GameManager::prefs() const {
    Engine& engine = Engine::Current();
    if (!engine.prefs) engine.prefs = Prefs::InMemory();
    return *engine.prefs;
}

namespace {

// Keeps a stored value that is about to be replaced in a file beside the store, and says so.
void KeepAside(const std::string& key, const std::string& text, const std::string& problem,
               const std::string& outcome) {
    std::string keep = key + ".damaged-" + TimeStamp() + ".json";
    Engine& engine = Engine::Current();
    bool kept = engine.files && engine.files->Write(keep, text);
    Log::Error("stored \"" + key + "\" cannot be read as it is (" + problem + "); " +
               (kept ? "kept it as " + keep : std::string("could not keep a copy")) + " and " + outcome);
}

}  // namespace

// A stored record that cannot be read as it is (not JSON, the wrong shape, or not text at all) is
// kept in a file beside the store and replaced by its repair, so a damaged value never stops the
// game and never loses what could be kept.
template <class T, class Check>
T GameManager::LoadRecord(const char* key, T fresh, Check check) {
    if (!prefs().HasKey(key)) {
        prefs().SetString(key, WriteRecord(fresh));
        return fresh;
    }
    if (!prefs().HasString(key)) {
        KeepAside(key, prefs().Dump()[key].dump(), "it is stored as a number", "started a fresh record");
        prefs().SetString(key, WriteRecord(fresh));
        return fresh;
    }
    std::string text = prefs().GetString(key);
    if (text.empty()) {
        prefs().SetString(key, WriteRecord(fresh));
        return fresh;
    }
    CheckedRecord<T> checked = check(text);
    if (checked.repaired) {
        KeepAside(key, text, checked.problem, "rebuilt the record from what could be kept");
        prefs().SetString(key, WriteRecord(checked.record));
    }
    return checked.record;
}

Levels& GameManager::levels() {
    if (!levels_)
        levels_ = LoadRecord("Levels", Levels(kMapNodeCount),
                             [this](std::string_view text) { return CheckLevels(text, openLevelList); });
    return *levels_;
}

GetMatters& GameManager::getMatters() {
    if (!getMatters_) getMatters_ = LoadRecord("GetMatter", GetMatters{}, CheckMatters);
    return *getMatters_;
}

int GameManager::playerSetLevel() const {
    return prefs().GetInt("PlayerSetLevel");
}
void GameManager::SetPlayerSetLevel(int node) {
    prefs().SetInt("PlayerSetLevel", node);
}

int GameManager::nextSetLevel() {
    const int v = prefs().GetInt("NextSetLevel");
    if (v >= 1 && v <= kMapNodeCount + 1) return v;
    // Missing (a first start, or a value kept aside as unreadable) or outside 1..46 (damage, which
    // would overflow when counted on): the next content level follows the highest one the map
    // has assigned, so no content level is handed out twice.
    int next = 1;
    for (const LevelProperty& node : levels().levels) next = std::max(next, node.setLevel + 1);
    next = std::min(next, kMapNodeCount + 1);
    if (v != 0) {
        Log::Error("stored \"NextSetLevel\" " + std::to_string(v) + " is not a content level; using " +
                   std::to_string(next));
    }
    prefs().SetInt("NextSetLevel", next);
    return next;
}
void GameManager::SetNextSetLevel(int level) {
    prefs().SetInt("NextSetLevel", level);
}

void GameManager::SaveLevels() {
    prefs().SetString("Levels", WriteRecord(levels()));
    prefs().Flush();
}

void GameManager::SaveMatters() {
    prefs().SetString("GetMatter", WriteRecord(getMatters()));
    prefs().Flush();
}

void GameManager::ResetMatters() {
    if (prefs().GetString("GetMatter").empty()) return;
    getMatters_.reset();
    getMatters();
}

void GameManager::OpenLevel(int id) {
    if (levels().SetOpen(id)) SaveLevels();
}

void GameManager::SetAnimEnd(int id) {
    if (levels().SetAnimEndFlag(id)) SaveLevels();
}

void GameManager::GameEnd() {
    if (auto it = unLockDevice.find(selectLevel); it != unLockDevice.end()) prefs().SetInt(it->second, 1);
    const int node = playerSetLevel();
    if (node < 1 || node > kMapNodeCount) {
        Log::Error("GameEnd: node " + std::to_string(node) +
                   " is not a map node (1 to 45); the map progress is left unchanged");
    } else {
        LevelProperty* property = levels().Find(node);
        if (property == nullptr) property = &levels().levels.emplace_back(LevelProperty{node, 0, -1, true, false});
        if (property->setLevel == 0) {
            property->setLevel = nextSetLevel();
            SetNextSetLevel(property->setLevel + 1);
        }
        if (property->machine == -1) property->machine = randomMachine;
        // The neighbours open in memory and "Levels" is written once; the one flush below commits
        // it with the collectibles, so a win costs one disk sync instead of one per opened node.
        for (int next : openLevelList[node]) levels().SetOpen(next);
        OpenNextMapWithoutFlush();
        prefs().SetString("Levels", WriteRecord(levels()));
    }
    EventSystemManager::Main().Send(core_events::kGetCollectible);
    SaveMatters();
}

void GameManager::GameEndLoadScene() {
    // Without a showcase scene the flag stays unwritten, so the showcase still plays once it exists;
    // with one, ShowcaseEntered writes it.
    if (auto it = showDeviceAnims.find(selectLevel); it != showDeviceAnims.end() && hasScene("ShowDeviceAnim")) {
        if (prefs().GetInt(TextName(it->second) + "安装动画播放完毕") == 0) {
            showDeviceAnim = it->second;
            showcaseDue_ = it->second;
            if (loadScene) loadScene("ShowDeviceAnim");
            return;
        }
    }
    auto toGarage = [this] {
        if (loadScene) loadScene("House");
    };
    if (showInterstitial)
        showInterstitial(toGarage);
    else
        toGarage();
}

void GameManager::ShowcaseEntered() {
    if (!showcaseDue_) return;
    prefs().SetInt(TextName(*showcaseDue_) + "安装动画播放完毕", 1);
    prefs().Flush();
    showcaseDue_.reset();
}

bool GameManager::AllCompleted(int firstNode, int lastNode) {
    for (int id = firstNode; id <= lastNode; ++id)
        if (levels().GetLevel(id).setLevel == 0) return false;
    return true;
}

// The node the next map opens with, or 0 while its map is not yet completed.
int GameManager::NextMapToOpen() {
    const int desertFirst = kNodesPerMap + 1, snowFirst = 2 * kNodesPerMap + 1;
    if (!levels().GetLevel(desertFirst).isOpen) return AllCompleted(1, kNodesPerMap) ? desertFirst : 0;
    if (levels().GetLevel(snowFirst).isOpen) return 0;
    return AllCompleted(desertFirst, 2 * kNodesPerMap) ? snowFirst : 0;
}

void GameManager::OpenNextMap() {
    if (int node = NextMapToOpen()) OpenLevel(node);
}

void GameManager::OpenNextMapWithoutFlush() {
    if (int node = NextMapToOpen()) levels().SetOpen(node);
}

}  // namespace rumbler
