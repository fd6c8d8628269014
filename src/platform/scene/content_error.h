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

// What happens to a content error met while the game runs (a scene that fails to load in the
// background, a template instantiated by game code). The application installs a handler; the
// default throws the ContentError, which is what tests expect.
void SetContentErrorHandler(std::function<void(const ContentError&)> handler);
void HandleContentError(const ContentError& error);

}  // namespace rumbler
