#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rumbler {

// A broken scene or template file. The message names the file, the object path and the field:
//   assets/scenes/DriveCar.json: 汽车内部/动力装置: component PowerDevice: field "speed": expects a number, got "fast"
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where content errors go while building: thrown at the first one (loading), or collected so
// that a check can report every error of every file.
class ErrorSink {
  public:
    explicit ErrorSink(bool collect = false) : collect_(collect) {}
    // Throws ContentError unless collecting.
    void Report(std::string message);
    bool collecting() const { return collect_; }
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    bool collect_;
    std::vector<std::string> errors_;
};

// Where a content error was met: building the scene being entered (nothing of it can be shown),
// or beside a scene that runs on intact (a scene loading in the background, a template
// instantiated by game code), over which the message can be shown.
enum class ContentErrorSite { EnteringScene, RunningScene };

// What happens to a content error met while the game runs. The application installs a handler;
// the default throws the ContentError, which is what tests expect.
void SetContentErrorHandler(std::function<void(const ContentError&, ContentErrorSite)> handler);
void HandleContentError(const ContentError& error, ContentErrorSite site = ContentErrorSite::EnteringScene);

}  // namespace rumbler
