#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <chrono>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"

namespace rumbler {

SceneLoader::SceneLoader() {
    // Headless and recording runs load in a fixed number of frames, so replays meet the same frames.
    if (Engine::HasCurrent() && (Engine::Current().options.headless || Engine::Current().options.recordFile))
        budget.stepsPerFrame = 400;
}

SceneLoader::~SceneLoader() {
    Cancel();
    if (release_.valid()) release_.wait();
}

void SceneLoader::LoadSceneAsync(const std::string& name, ContentLibrary& library) {
    Cancel();
    failed_.clear();
    World& world = Engine::Current().world;
    if (AppHooks::Get().codeScenes.contains(name)) {
        world.RequestScene(name);
        return;
    }
    name_ = name;
    library_ = &library;
    // A thread of its own rather than std::async: taking the result must not wait for the thread
    // to end, which on a busy machine can take longer than a frame. It is joined at the next load.
    std::promise<PreparedScene> result;
    parse_ = result.get_future();
    parser_ = std::thread([&library, name, playing = LevelSlots::Playing(), result = std::move(result)]() mutable {
        try {
            result.set_value(PrepareScene(library, name, playing));
        } catch (...) {
            result.set_exception(std::current_exception());
        }
    });
}

void SceneLoader::Cancel() {
    if (parser_.joinable()) parser_.join();
    parse_ = {};
    build_.reset();
    name_.clear();
    switchRequested_ = false;
}

float SceneLoader::progress() const {
    if (!loading()) return 0;
    return build_ ? build_->progress() : 0;
}

bool SceneLoader::isDone() const {
    return build_ && build_->built();
}

void SceneLoader::Fail(const ContentError& error) {
    const std::string failed = name_;
    Cancel();
    failed_ = failed;
    HandleContentError(error, ContentErrorSite::RunningScene);
}

bool SceneLoader::ReceiveParsedFile(World& world) {
    if (budget.stepsPerFrame <= 0 && parse_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    PreparedScene prepared = parse_.get();  // rethrows the worker's ContentError
    build_ =
        std::make_unique<SceneBuild>(world, *library_, std::move(prepared.file), errors_, std::move(prepared.level));
    return true;
}

void SceneLoader::BeginFrame() {
    if (!loading()) return;
    World& world = Engine::Current().world;
    try {
        // The budget covers the whole of the loader's frame: taking the parsed file (setting up
        // its build) included. A step is started only when one as long as the longest so far fits before
        // the deadline, so the frame ends within the budget rather than one step past it; a frame
        // that has done nothing else takes one step, so a load whose steps outgrow the budget
        // still finishes.
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const auto deadline = start + std::chrono::duration<double>(budget.secondsPerFrame);
        const bool received = !build_;
        if (!build_ && !ReceiveParsedFile(world)) return;
        Clock::duration longestStep{};
        for (int steps = 0; !build_->built(); ++steps) {
            if (budget.stepsPerFrame > 0) {
                if (steps >= budget.stepsPerFrame) break;
            } else if (const auto now = Clock::now(); now + longestStep >= deadline && (steps > 0 || received)) {
                break;
            }
            const auto before = Clock::now();
            build_->Step();
            longestStep = std::max(longestStep, Clock::now() - before);
        }
    } catch (const ContentError& e) {
        Fail(e);
        return;
    }
    if (build_->built() && allowActivation && !switchRequested_) {
        switchRequested_ = true;
        world.RequestScene(name_);
    }
}

bool SceneLoader::ActivateFinished(World& /*world*/, const std::string& name) {
    if (!isDone() || name != name_ || !allowActivation) return false;
    std::unique_ptr<SceneBuild> build = std::move(build_);
    name_.clear();
    switchRequested_ = false;
    build->Activate();
    // The level trees are freed on a worker: a long level's takes longer than a frame may.
    std::vector<std::shared_ptr<const LoadedLevel>> levels = build->TakeBuiltLevels();
    build.reset();
    if (!levels.empty()) {
        if (release_.valid()) release_.wait();
        release_ = std::async(std::launch::async, [levels = std::move(levels)]() mutable { levels.clear(); });
    }
    return true;
}

}  // namespace rumbler
