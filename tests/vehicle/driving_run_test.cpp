// Whole runs of the game on the vehicle test track, driven by a committed input script.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& file) {
    std::vector<nlohmann::json> events;
    std::istringstream lines(ReadText(file));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) events.push_back(nlohmann::json::parse(line));
    return events;
}

size_t FirstIndexOf(const std::vector<nlohmann::json>& events, const std::string& name) {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i]["event"] == name) return i;
    return events.size();
}

TEST(DrivingRun, PimFetchesFuelFeedsTheVehicleAndDrivesIt) {
    auto dir = FreshDir("drive-run");
    RunResult run = RunGame("--headless --scene engine/VehicleTestTrack --seconds 14 --seed 1 --input " +
                            std::string(RUMBLER_TEST_DATA) + "/scripts/fetch_fuel_and_drive.txt --events " +
                            (dir / "events.jsonl").string() + " --state " + (dir / "state.json").string() +
                            " --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.output;
    auto events = ReadEvents(dir / "events.jsonl");
    size_t picked = FirstIndexOf(events, "玩家拿起物品"), dropped = FirstIndexOf(events, "玩家丢弃物品"),
           fuelled = FirstIndexOf(events, "添加燃料"), started = FirstIndexOf(events, "动力装置启动");
    ASSERT_LT(picked, dropped);
    ASSERT_LT(dropped, fuelled);
    ASSERT_LT(fuelled, started);
    ASSERT_LT(started, events.size());

    // One unit of fuel burns on every driving step, and every driving step reports the engine
    // (the lever reports before or after the vehicle burns within a step, so the last may differ).
    int driving = 0;
    for (const auto& e : events) driving += e["event"] == "动力装置启动";
    auto state = nlohmann::json::parse(ReadText(dir / "state.json"));
    const int medium = 1750 * 35 / 100;  // the medium cube: 35 % of a tank
    EXPECT_NEAR(state["vehicle"]["fuelNumber"].get<int>(), medium - driving, 1);
    EXPECT_GT(driving, 50);
    EXPECT_GT(state["vehicle"]["position"][0].get<float>(), 4.f);  // it really went somewhere
    EXPECT_TRUE(state["driver"]["inCar"].get<bool>());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
