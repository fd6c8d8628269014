/*
 * Provides the shared base of the UI tests: a live engine with a canvas, helpers that build
 * elements and feed input, and two recorders that turn painter calls and pointer events into text.
 * A test creates elements with Element, attaches a log with Record, then runs frames through Frame
 * or the mouse helpers built on it. Events from all recorders made by Record gather in one list,
 * in order of arrival, until TakeEvents removes them.
 */
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"

namespace rumbler::test {

// Records painter calls as text: "fill 10,20 30x40 a=0.5", "clip …", "unclip", "text …".
class RecordingPainter : public ScreenPainter {
  public:
    std::vector<std::string> calls;
    void DrawSprite(const Sprite&, const ScreenRect& r, Color c, float) override { Add("sprite", r, c); }
    void DrawTexture(const Texture&, const ScreenRect& r, Color c, const ScreenRect&) override { Add("texture", r, c); }
    void FillRect(const ScreenRect& r, Color c) override { Add("fill", r, c); }
    void DrawText(const std::string& s, const ScreenRect& r, const TextStyle& st) override {
        Add("text " + s, r, st.color);
    }
    // Text has zero size here, so a layout that depends on measured text sees it as empty.
    Vec2 MeasureText(const std::string&, const TextStyle&, float) override { return {}; }
    void PushClip(const ScreenRect& r) override { Add("clip", r, Color::Clear()); }
    void PopClip() override { calls.push_back("unclip"); }
    Vec2 screenSize() const override { return {1920, 1080}; }

  private:
    void Add(const std::string& what, const ScreenRect& r, Color c) {
        char buf[160];
        // Output is cut at 159 characters, so a long text loses its rectangle and alpha.
        std::snprintf(buf, sizeof buf, "%s %g,%g %gx%g a=%g", what.c_str(), r.x, r.y, r.width, r.height, c.a);
        // A clip has no colour, so the part from " a=" on is dropped: the string constructor keeps
        // that many leading characters of the buffer.
        calls.push_back(what == "clip" ? std::string(buf, std::string(buf).rfind(" a=")) : buf);
    }
};

// Logs every pointer event it receives as "name:event".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
  public:
    // Must be set before the first event arrives, since Note uses it unchecked; Record does this.
    // The log belongs to the fixture.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

  private:
    void Note(const char* what) { log->push_back(gameObject().name + ":" + what); }
};

// An engine with a 1920 × 1080 screen and a canvas (scaler, ray caster) named "Canvas".
class UiFixture : public ::testing::Test {
  protected:
    // Declared first, so the engine exists before the constructor body creates the canvas and
    // outlives the members below.
    Engine engine;
    GameObject* canvas = nullptr;
    std::vector<std::string> events;

    UiFixture() {
        // At this size one canvas unit is one pixel, which lets tests write positions as 960 or
        // 540 plus an offset.
        engine.input.SetScreenSize({1920, 1080});
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
    }

    // A centred-anchor element with an image, `size` canvas units at `position` from the parent's centre.
    GameObject& Element(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
        // Without a parent the element goes directly under the canvas.
        GameObject& o = GameObject::Create(name, parent ? parent : canvas);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    }

    PointerRecorder& Record(GameObject& o) {
        auto& r = o.AddComponent<PointerRecorder>();
        r.log = &events;
        return r;
    }

    // One frame whose input `feed` sets, as the application loop does.
    void Frame(const std::function<void(Input&)>& feed = {}) {
        // The input frame must open before feed adds to it. What feed sets stays held in later
        // frames until changed, so a stick or button needs no repeated feeding.
        engine.input.BeginFrame();
        // Calling an empty std::function would throw, and Frame() without an argument passes one.
        if (feed) feed(engine.input);
        engine.RunFrame(1.0 / 60);
    }
    void MouseAt(Vec2 p) {
        Frame([&](Input& in) { in.SetMousePosition(p); });
    }
    // Position and button change in the same frame, so a press lands at p. Repeated calls with
    // down true make a drag, not new presses.
    void MouseButton(Vec2 p, bool down) {
        Frame([&](Input& in) {
            in.SetMousePosition(p);
            in.SetMouseButton(down);
        });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
};

}  // namespace rumbler::test
