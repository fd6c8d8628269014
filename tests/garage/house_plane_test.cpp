// The garage plane of the garage scene, built from its file: the visit's set-up, the tabs and
// their palettes, the vehicle variants, the cut-away and the dragons.
#include "garage/house/house_plane.h"

#include "garage/garage_fixture.h"
#include "garage/house/select_plane.h"
#include "garage/house/select_tools.h"
#include "platform/anim/armature.h"
#include "platform/ui/text.h"

namespace rumbler::test {
namespace {

const char* const kItems = "House/SelectPlane/Tools/1/Viewport/Content/";
const char* const kColours = "House/SelectPlane/Tools/0/Viewport/Content/";
const char* const kVariants = "House/SelectPlane/Tools/2/Viewport/Content/";

class HousePlaneTest : public GarageFixture {
  protected:
    HousePlane& house() { return *Find("House").GetComponent<HousePlane>(); }
};

// Each visit starts the same way: the collectibles tab, the first vehicle variant (whatever the
// last visit chose), one key item to hang, the next end-station machine drawn.
TEST_F(HousePlaneTest, EveryVisitStartsOnTheCollectiblesTabWithTheFirstVariant) {
    game().setCarColor = "沙漠";
    game().setMatter[0] = 3;
    game().getMatters().SetMatter(4, 2);
    game().SaveMatters();
    game().getMatters().SetMatter(4, 9);  // spent on a level that was not won
    OpenGarage();
    EXPECT_EQ(game().setCarColor, "森林");
    EXPECT_TRUE(game().setMatter.empty());
    EXPECT_EQ(game().getMatters().GetMatterNumber(0), 1);
    EXPECT_EQ(game().getMatters().GetMatterNumber(4), 2) << "unsaved changes are dropped";
    EXPECT_EQ(prefs().GetString("GetMatter"), "{\"getmatters\":[{\"index\":4,\"number\":2}]}") << "nothing saved";
    EXPECT_GE(game().randomMachine, 0);
    EXPECT_LE(game().randomMachine, 3);
    EXPECT_TRUE(Shown("House/SelectPlane/Tips/1/select"));
    EXPECT_FALSE(Shown("House/SelectPlane/Tips/0/select"));
    EXPECT_TRUE(Find(std::string(kVariants) + "0/select").activeSelf());
    EXPECT_TRUE(Shown("House"));
    EXPECT_FALSE(Shown("Map"));
}

TEST_F(HousePlaneTest, EachTabShowsItsPlaneAndItsPalette) {
    OpenGarage();
    struct Case {
        int tab;
        bool painting, hanging, paintButtons, frontWheels;
    };
    for (const Case& c :
         {Case{0, true, false, true, true}, Case{1, false, true, false, false}, Case{2, true, false, false, true}}) {
        Click("House/SelectPlane/Tips/" + std::to_string(c.tab));
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(Shown("House/DrawCar"), c.painting);
        EXPECT_EQ(Shown("House/DragMatter"), c.hanging);
        EXPECT_EQ(Shown("House/SelectPlane/Revocation"), c.paintButtons);
        EXPECT_EQ(Shown("House/SelectPlane/SaveGraffiti"), c.paintButtons);
        EXPECT_EQ(Shown("House/CarWheelShowFront"), c.frontWheels);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(Shown("House/SelectPlane/Tools/" + std::to_string(g)), g == c.tab) << g;
    }
}

// Only the collectibles owned show, with their counts, refreshed when the tab opens.
TEST_F(HousePlaneTest, TheCollectiblesTabShowsWhatIsOwnedWithItsCount) {
    game().getMatters().SetMatter(3, 2);
    game().SaveMatters();
    OpenGarage();
    EXPECT_TRUE(Shown(std::string(kItems) + "0"));
    EXPECT_EQ(Find(std::string(kItems) + "0/Text").GetComponent<Text>()->text, "1");
    EXPECT_TRUE(Shown(std::string(kItems) + "3"));
    EXPECT_EQ(Find(std::string(kItems) + "3/Text").GetComponent<Text>()->text, "2");
    EXPECT_FALSE(Shown(std::string(kItems) + "5"));
    game().getMatters().PlayerGetMatter(3, -2);  // the last one hung on the vehicle
    Click("House/SelectPlane/Tips/2");
    Click("House/SelectPlane/Tips/1");
    EXPECT_FALSE(Find(std::string(kItems) + "3").activeSelf());
}

TEST_F(HousePlaneTest, ChoosingAVariantDressesTheVehicleAndTellsTheLevel) {
    OpenGarage();
    Click("House/SelectPlane/Tips/2");
    Click(std::string(kVariants) + "2");
    EXPECT_EQ(game().setCarColor, "雪山");
    for (int k = 0; k < 3; ++k) {
        const bool chosen = k == 2;
        EXPECT_EQ(Find("House/CarShow/Shell/" + std::to_string(k)).activeSelf(), chosen) << k;
        EXPECT_EQ(Find("House/CarWheelShowBack/" + std::to_string(k)).activeSelf(), chosen) << k;
        EXPECT_EQ(Find(std::string(kVariants) + std::to_string(k) + "/select").activeSelf(), chosen) << k;
    }
}

// Every colour of the palette parses; a broken value is logged and gives the parser's failure
// colour.
TEST_F(HousePlaneTest, ColoursComeFromTheItemsTagsAsHtmlColours) {
    OpenGarage();
    Click("House/SelectPlane/Tips/0");
    Click(std::string(kColours) + "0");
    EXPECT_NEAR(house().brushColor.r, 1, 1e-3);
    EXPECT_NEAR(house().brushColor.g, 0x5b / 255.f, 1e-3);
    struct Case {
        const char* text;
        bool parses;
        Color colour;
    };
    for (const Case& c :
         {Case{"#3a86ff", true, {0x3a / 255.f, 0x86 / 255.f, 1, 1}}, Case{"#zz0000", false, {0, 0, 0, 0}},
          Case{"#fff", false, {0, 0, 0, 0}}, Case{"3a86ff", false, {0, 0, 0, 0}}}) {
        Color out;
        EXPECT_EQ(HousePlane::ParseHtmlColor(c.text, out), c.parses) << c.text;
        EXPECT_NEAR(out.r, c.colour.r, 1e-3) << c.text;
        EXPECT_NEAR(out.b, c.colour.b, 1e-3) << c.text;
        EXPECT_NEAR(out.a, c.colour.a, 1e-3) << c.text;
    }
}

// With no ad service there is nothing to watch: an item that an ad would unlock is simply there,
// and nothing is recorded as unlocked.
TEST_F(HousePlaneTest, ItemsBehindAnAdAreSimplyAvailableWithoutAnAdService) {
    OpenGarage();
    SelectTools* purple = Find(std::string(kColours) + "6").GetComponent<SelectTools>();
    ASSERT_FALSE(purple->adsName.empty());
    EXPECT_FALSE(Find(std::string(kColours) + "6/needAds").activeSelf());
    Click("House/SelectPlane/Tips/0");
    Click(std::string(kColours) + "6");
    EXPECT_TRUE(Shown(std::string(kColours) + "6/select"));
    EXPECT_EQ(prefs().GetInt(purple->adsName), 0);
}

TEST_F(HousePlaneTest, TheCutAwayShowsOnlyTheUnlockedDevices) {
    prefs().SetInt("压力装置解锁", 1);
    prefs().SetInt("收集装置解锁", 1);
    OpenGarage();
    for (const char* shown : {"减压装置", "喷气口", "收集室", "动力装置"})
        EXPECT_TRUE(Shown(std::string("House/CarInside/") + shown)) << shown;
    for (const char* hidden : {"前牵引", "后牵引", "修理装置", "灭火装置", "风帆", "风向标"})
        EXPECT_FALSE(Shown(std::string("House/CarInside/") + hidden)) << hidden;
    EXPECT_FALSE(Shown("House/CarInside/收集室外壳/收集室外壳")) << "the collection room's shell is off on tab 1";
    Click("House/SelectPlane/Tips/2");
    EXPECT_TRUE(Shown("House/CarInside/收集室外壳/收集室外壳"));
}

// A tap plays one of the happy moves at once, also over one still playing; then the dragon idles.
TEST_F(HousePlaneTest, TappingADragonPlaysAHappyMoveAndItIdlesAfterwards) {
    OpenGarage();
    for (const char* d : {"House/TalkDragon/Dragon", "House/BlueDragon/Anim"}) {
        SCOPED_TRACE(d);
        Armature* rig = Find(std::string(d) == "House/TalkDragon/Dragon" ? "House/TalkDragon/Dragon/wait/Armature"
                                                                         : "House/BlueDragon/Anim/Wait")
                            .GetComponent<Armature>();
        EXPECT_EQ(rig->lastAnimationName(), "1_Standby");
        Click(d);
        Frames(10);
        const std::string first = rig->lastAnimationName();
        EXPECT_TRUE(first == "4_happey" || first == "5_wave" || first == "6_laugh") << first;
        Click(d);
        Frames(1);
        EXPECT_LT(rig->time(), 0.1) << "the second tap starts a move anew";
        Seconds(1.5);
        EXPECT_EQ(rig->lastAnimationName(), "1_Standby");
        EXPECT_TRUE(rig->isPlaying());
    }
}

}  // namespace
}  // namespace rumbler::test
