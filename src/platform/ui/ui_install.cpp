/*
 * Sets up an engine's UI services and connects them to drawing, art loading and input scripts.
 * RegisterUiInstall queues two hooks, so that InstallUi runs with the installed services and
 * InstallUiArt when there is a render device. The callbacks InstallUi leaves behind hold
 * references to the engine or its world, so they must not outlive it.
 */
#include "platform/ui/ui_install.h"

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/render/screen_overlays.h"
#include "platform/ui/canvas_painting.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/pad_cursor.h"
#include "platform/ui/ui_art_install.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_script_taps.h"

namespace rumbler {

namespace {
// Marks an engine whose UI is installed; created together with the painter.
class UiInstalled : public EngineSystem {};
}  // namespace

void InstallUi(Engine& engine) {
    // A second call stops here; without the marker the canvas painter and the art callback would
    // be added again.
    if (engine.FindSystem<UiInstalled>()) return;
    engine.System<UiInstalled>();
    InstallPadCursor(engine);
    engine.System<UiEventSystem>();
    InstallFocusNavigator(engine);
    World& world = engine.world;
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer,
                                        [&world](ScreenPainter& painter) { PaintCanvases(world, painter); });
    engine.System<ScreenOverlays>().AddArtWanted([&world](std::vector<ArtLibrary::Request>& out) {
        for (Component* c : world.liveComponents())
            if (auto* image = dynamic_cast<Image*>(c)) image->WantArt(out);
    });
    // The taps system is looked up at each press, not during the install.
    engine.scriptTargets.pressElement = [&engine](const std::string& path, bool down) {
        return engine.System<UiScriptTaps>().Press(path, down);
    };
}

void RegisterUiInstall() {
    AppHooks::Get().installServices.push_back([](Engine& engine) { InstallUi(engine); });
    AppHooks::Get().onRenderDevice.push_back([](Engine& engine) { InstallUiArt(engine); });
}

}  // namespace rumbler
