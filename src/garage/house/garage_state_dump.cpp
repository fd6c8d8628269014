// Adds the garage's screen to the --state dump: the plane shown, the palette's tab and chosen
// vehicle variant, and whether the way to the map is shown.
#include "garage/house/house_plane.h"
#include "garage/house/menu_controller.h"
#include "garage/house/select_plane.h"
#include "garage/house/select_tips.h"
#include "garage/house/show_car_inside_plane.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "shared/ui/canvas_button.h"

namespace rumbler {
namespace {

nlohmann::ordered_json DumpGarage(const MenuController& menu) {
    nlohmann::ordered_json j;
    j["plane"] = menu.ShownPlane();
    if (HousePlane* house = menu.housePlane.get()) {
        CanvasButton* toMap = house->gotoMap.get();
        j["backMap"] = toMap && toMap->gameObject().activeSelf();
        if (SelectPlane* palette = house->selectPlane.get()) {
            j["openCar"] = palette->openCar;
            int tab = -1;
            for (const Ref<SelectTips>& t : palette->selectTips)
                if (SelectTips* tip = t.get(); tip && tip->mainSelect.get() && tip->mainSelect->activeSelf())
                    tab = tip->number;
            j["tab"] = tab;
        }
        // The devices the cut-away shows.
        if (ShowCarInsidePlane* inside = house->showCarInsidePlane.get()) {
            nlohmann::ordered_json shown = nlohmann::ordered_json::array();
            for (auto& part : inside->gameObject().transform().children())
                if (part->activeSelf()) shown.push_back(part->name);
            j["carInside"] = shown;
        }
    }
    return j;
}

}  // namespace

void RegisterGarageStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([](nlohmann::ordered_json& state) {
            if (MenuController* menu = MenuController::Main) state["garage"] = DumpGarage(*menu);
        });
    });
}

}  // namespace rumbler
