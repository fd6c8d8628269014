// A lightning fire on the sail, which stands on the roof, is put out with the extinguisher held by
// the driver standing on the upper floor under it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/forest_won.h"
#include "level/level_replay.h"
#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

const nlohmann::json* Device(const nlohmann::json& state, const std::string& name) {
    for (const auto& d : state["vehicle"]["devices"])
        if (d["name"] == name) return &d;
    return nullptr;
}

// Snow level 41 with seed 9: lightning sets the sail on fire at 23.3 s; a fire left burning costs
// the level at about 50 s, so the run goes on past that.
TEST(SailFire, TheExtinguisherFromTheUpperFloorPutsOutALightningFireOnTheSail) {
    const auto dir = FreshDir("sail-fire");
    SeedSnowWins(dir / "data", 10);
    HeadlessRun h =
        RunHeadless(dir, "sail_fire",
                    "--scene DriveCar --node 36 --seed 9 --seconds 55 --input " + ScriptPath("snow_41_sail_fire.txt"));
    ASSERT_EQ(h.result.status, 0) << h.result.output;
    const std::vector<std::string> events = h.Sends();
    EXPECT_EQ(CountOf(events, "Lightning"), 1);
    EXPECT_EQ(CountOf(events, "GameOver"), 0);
    EXPECT_GE(CountOf(events, "开启灭火装置教程"), 1) << "the fire grew past 80 before it was fought";

    const nlohmann::json* sail = Device(h.state, "风帆装置");
    ASSERT_NE(sail, nullptr);
    EXPECT_EQ((*sail)["fire"], 0);
    EXPECT_GT((*sail)["health"].get<float>(), 0);
    for (const char* other : {"动力装置", "燃料装置", "自动收集装置"}) {
        EXPECT_EQ((*Device(h.state, other))["health"], 1500) << other << ": lightning struck the sail";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
