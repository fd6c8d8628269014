#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/state/progress_records.h"
#include "core/state/progression_tables.h"
#include "core/state/show_device_anim_enum.h"
#include "platform/math/vec.h"

namespace rumbler {

class Prefs;
class GameObject;

// The process-wide game state: what is being played, the map progress, the collectibles owned,
// flags shared between scenes, and the fixed progression tables. Progress is kept in the
// preference store of the running engine.
class GameManager {
  public:
    static GameManager& Main();
    // Tests: start over with a fresh instance (the game itself never does this).
    static void ResetMainForTests();

    GameManager();

    int selectLevel = 1;  // content level being played
    bool playerInTheCar = false;
    int randomMachine = 0;  // end-station machine variant 0..3 of this level
    std::function<void()> talkEndEvent = [] {};
    ShowDeviceAnimEnum showDeviceAnim = ShowDeviceAnimEnum::Pressure;
    std::vector<std::string> carColors;
    std::string setCarColor;  // empty until the garage chooses
    bool isDeadForPlayer = false;
    std::map<int, int> setMatter;  // hook index → collectible number, -1 for a hook emptied again
    std::map<int, int> fuelNumer;
    std::vector<int> damageLevel;
    std::map<int, std::vector<int>> openLevelList;
    std::map<int, std::string> unLockDevice;
    std::map<int, ShowDeviceAnimEnum> showDeviceAnims;

    // The game shows Chinese: the player's choice, --lang, or the system language.
    bool isChinese() const;
    // Tests: fixes the answer of isChinese (the settings switch the language for the game).
    void SetChinese(bool chinese) { chinese_ = chinese; }

    Levels& levels();
    GetMatters& getMatters();
    int playerSetLevel() const;
    void SetPlayerSetLevel(int node);
    int nextSetLevel();
    void SetNextSetLevel(int level);

    void SaveLevels();
    void SaveMatters();
    void ResetMatters();
    // Record operations that save "Levels" (an id no node has changes and saves nothing).
    void OpenLevel(int id);
    void SetAnimEnd(int id);

    // Records the win of the current level.
    void GameEnd();
    // Leaves the driving level after a win: the device showcase once, otherwise the garage.
    void GameEndLoadScene();
    // The showcase scene was entered: only now is it marked as played, so a showcase whose
    // scene failed to load or was never reached still plays next time.
    void ShowcaseEntered();
    // Opens the first node of the next map once every node of a map is completed.
    void OpenNextMap();

    // --- pointer questions (mouse on a desktop, touches elsewhere) ---
    bool forif = false;                // the answer of the last press query
    Vec3 pos;                          // the last GetPos answer
    std::vector<GameObject*> results;  // hits of the last hit test, topmost first

    bool GetClick();
    bool GetClickAlways();
    bool GetClickUp();
    bool GetDoubleClick();
    bool GetDoubleClickAlways();
    bool GetDoubleClickUp();
    // Screen pixels, origin bottom-left.
    Vec2 GetNumPos() const;
    // Reference canvas units (1920 × 1080 layout).
    Vec2 GetPos();
    Vec2 GetLeftPos() const;
    // The topmost element of `canvas` under the point (default: the pointer), or nullptr.
    GameObject* GetCanvasTouch(GameObject& canvas, std::optional<Vec2> point = std::nullopt);
    // Whether `examisin` counts as touched at the point; elements named "miss" are transparent.
    bool GetTouch(GameObject& examisin, bool getAll, std::optional<Vec2> vv = std::nullopt);
    bool GetTouchAnything(GameObject& examisin, std::optional<Vec2> vv = std::nullopt);

    // Where GameEndLoadScene goes: set by the scene-change and ad services.
    std::function<void(const std::string& scene)> loadScene;
    std::function<void(std::function<void()> onClosed)> showInterstitial;
    // Whether a scene can be loaded; a scene that is not there yet is skipped, not entered.
    std::function<bool(const std::string& scene)> hasScene = [](const std::string&) { return true; };

  private:
    std::optional<ShowDeviceAnimEnum> showcaseDue_;  // asked for by GameEndLoadScene, not yet entered
    std::optional<Levels> levels_;
    std::optional<GetMatters> getMatters_;
    std::optional<bool> chinese_;

    Prefs& prefs() const;
    template <class T, class Check>
    T LoadRecord(const char* key, T fresh, Check check);
    bool AllCompleted(int firstNode, int lastNode);
    int NextMapToOpen();
    void OpenNextMapWithoutFlush();
};

}  // namespace rumbler
