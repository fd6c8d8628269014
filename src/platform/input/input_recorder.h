#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace rumbler {

// Writes every input fed in as an input script (--record): one line for each change, at the
// frame time of the frame it arrived in, so that replaying the file with --input feeds the same
// changes into the same frames. Frame times are written exactly (shortest round-trip form).
// Script actions that do not go through Input (tap, hold, event) are written as they were applied.
//   InputRecorder recorder(path, "# replay: rumbler --headless --input FILE ...");
//   input.SetObserver(&recorder);   each frame: recorder.BeginFrame(frameTime); …
//   recorder.EndFrame();
class InputRecorder : public InputObserver {
  public:
    // `header` is written first (comment lines). ok() is false once any line could not be
    // written (the file cannot be opened, a full disk, /dev/full).
    InputRecorder(const std::string& path, const std::string& header);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    bool ok() const { return !failed_; }
    // Closes the file; false when anything recorded did not reach it.
    bool Close();

    void BeginFrame(double frameTime);
    // Writes the frame's lines and flushes, so a run that ends abruptly keeps what it recorded.
    void EndFrame();
    // A script action applied this frame; a hold's release falls at `releaseAt`.
    void Applied(const ScriptAction& action, double releaseAt);

    void OnKey(Key key, bool down) override;
    void OnMouseMove(Vec2 position) override;
    void OnMouseButton(Vec2 position, bool down) override;
    void OnTouch(int id, Vec2 position, TouchChange change) override;
    void OnPadButton(PadButton button, bool down) override;
    void OnPadAxis(PadAxis axis, float value) override;

  private:
    std::FILE* out_ = nullptr;
    bool failed_ = false;
    double time_ = 0;
    std::vector<std::string> lines_;
    bool lastIsMouseMove_ = false;
    Vec2 lastMove_;

    void Add(std::string action, bool replaceLast = false);
    void Write(const std::string& text);
};

// A number as the shortest text that reads back as the same value.
std::string ExactNumber(double value);

}  // namespace rumbler
