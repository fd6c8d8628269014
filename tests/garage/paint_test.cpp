// The paint tab: the brush, its strokes, undo and clear on a layer; saving cut to the shell's
// outline into the data folder; the saved painting back on the layer and on the driving vehicle;
// damaged painting files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/textures/texture_manager.h"
#include "garage/garage_fixture.h"
#include "garage/paint/paint_layer.h"
#include "garage/paint/painting_graffiti.h"
#include "garage/paint/save_graffiti.h"
#include "platform/render/image_codec.h"
#include "platform/storage/files.h"

namespace rumbler::test {
namespace {

const Pixel32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{255, 255, 255, 0};

struct Layer : PaintLayer {
    Layer(int w = 64, int h = 32) {
        MakeBlank(w, h);
        radius = 5;
        color = kRed;
    }
    Pixel32 At(int x, int y) const { return ToPixel(texture()->GetPixel(x, y)); }
    int Painted() const {
        int n = 0;
        for (const Pixel32& p : texture()->rows()) n += p != backgroundColor;
        return n;
    }
};

TEST(PaintLayer, ATapStampsOneDiscAndNothingOutsideTheTexture) {
    Layer layer;
    layer.BeginStep();
    layer.Stamp(20, 16);
    EXPECT_EQ(layer.At(15, 16), kRed);
    EXPECT_EQ(layer.At(25, 16), kRed);
    EXPECT_EQ(layer.At(14, 16), kClear) << "11 columns wide";
    EXPECT_EQ(layer.At(20, 21), kRed);
    EXPECT_EQ(layer.At(24, 20), kClear) << "round, not square";
    const int disc = layer.Painted();
    layer.BeginStep();
    layer.Stamp(1, 0);  // the corner: only the part inside is painted
    EXPECT_EQ(layer.At(0, 0), kRed);
    EXPECT_LT(layer.Painted() - disc, disc / 2);
    EXPECT_EQ(layer.revocations().front().size(), static_cast<size_t>(layer.Painted() - disc));
}

// A stroke from one brush position to the next leaves no gap, however far the pointer jumped.
TEST(PaintLayer, StrokesAreContinuousAtAnySpeed) {
    struct Case {
        int radius, x0, y0, x1, y1;
    };
    for (const Case& c :
         {Case{5, 2, 10, 60, 14}, Case{5, 60, 2, 3, 30}, Case{8, 10, 0, 12, 31}, Case{2, 0, 31, 63, 0}}) {
        Layer layer;
        layer.radius = c.radius;
        layer.BeginStep();
        layer.Line(c.x0, c.y0, c.x1, c.y1);
        SCOPED_TRACE(c.x0 * 1000 + c.x1);
        for (int s = 0; s <= 100; ++s) {  // every point of the segment short of its last half step
            const float t =
                s / 100.f * (1 - float(c.radius / 2) / std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
            const int x = static_cast<int>(c.x0 + (c.x1 - c.x0) * t + 0.5f),
                      y = static_cast<int>(c.y0 + (c.y1 - c.y0) * t + 0.5f);
            ASSERT_EQ(layer.At(x, y), kRed) << x << "," << y;
        }
    }
}

TEST(PaintLayer, UndoTakesBackWholeStrokesAndClearIsUndoneInOne) {
    Layer layer;
    layer.BeginStep();
    layer.Line(5, 5, 50, 5);
    layer.color = kBlue;
    layer.BeginStep();
    layer.Line(30, 0, 30, 31);  // crosses the red one
    layer.color = kBlue;
    layer.BeginStep();
    layer.Stamp(30, 16);  // blue over blue: nothing to record
    EXPECT_TRUE(layer.revocations().front().empty());
    layer.Revocation();
    EXPECT_EQ(layer.At(30, 16), kBlue) << "undoing a stroke that changed nothing changes nothing";
    layer.Revocation();
    EXPECT_EQ(layer.At(30, 5), kRed) << "the crossing gets its red back";
    EXPECT_EQ(layer.At(30, 20), kClear);
    const int red = layer.Painted();
    layer.ClearAll();
    EXPECT_EQ(layer.Painted(), 0);
    layer.Revocation();
    EXPECT_EQ(layer.Painted(), red);
    layer.Revocation();
    EXPECT_EQ(layer.Painted(), 0);
    layer.Revocation();  // nothing left: nothing happens
    layer.ClearAll();    // an empty layer: no step
    EXPECT_TRUE(layer.revocations().empty());
}

class PaintTabTest : public GarageFixture {
  protected:
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("rumbler-paint-" + std::to_string(::getpid()));

    PaintTabTest() {
        std::filesystem::remove_all(data);
        engine.files = std::make_unique<Files>(data);
        TextureManager::ResetMainForTests();
    }
    ~PaintTabTest() override {
        TextureManager::ResetMainForTests();
        std::filesystem::remove_all(data);
    }
    PaintingGraffiti& paint() { return *Find("House/DrawCar/0/drow").GetComponent<PaintingGraffiti>(); }
    std::filesystem::path png() { return data / "涂鸦_森林.png"; }
    // A stroke through texture points, as the brush takes it frame by frame.
    void Stroke(std::initializer_list<Vec2> points) {
        paint().BeginStroke();
        for (Vec2 p : points) paint().MoveBrush(p);
        paint().EndStroke();
    }
};

// Paint, undo, paint two strokes, save: the file holds the painting cut to the shell's outline.
TEST_F(PaintTabTest, SavingWritesThePaintingCutToTheShell) {
    OpenGarage();
    Click("House/SelectPlane/Tips/0");
    ASSERT_TRUE(Shown("House/DrawCar/0/drow"));
    Click("House/SelectPlane/Tools/0/Viewport/Content/5");
    Stroke({{100, 100}, {1100, 100}});
    Click("House/SelectPlane/Revocation");
    EXPECT_EQ(paint().layer.revocations().size(), 0u);
    Stroke({{20, 260}, {1180, 260}});  // across the whole layer, past the shell's round ends
    Stroke({{600, 5}, {600, 515}});    // from bottom to top, past the roof
    Click("House/SelectPlane/SaveGraffiti");
    auto saved = LoadImageFile(png());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 1200);
    EXPECT_EQ(saved->height(), 520);
    const Pixel32 blue = ToPixel(saved->GetPixel(600, 260));
    EXPECT_EQ(blue.a, 255);
    EXPECT_GT(blue.b, 200);
    EXPECT_EQ(ToPixel(saved->GetPixel(300, 100)).a, 0) << "the undone stroke is not there";
    EXPECT_EQ(ToPixel(saved->GetPixel(2, 260)).a, 0) << "outside the shell's outline";
    EXPECT_EQ(ToPixel(saved->GetPixel(600, 515)).a, 0) << "above the roof";
    EXPECT_EQ(ToPixel(paint().GetTexture()->GetPixel(2, 260)).a, 0) << "the layer on screen is cut too";

    // Unsaved strokes are dropped when the tab closes; the saved painting comes back.
    Stroke({{600, 400}, {700, 400}});
    Click("House/SelectPlane/Tips/1");
    Click("House/SelectPlane/Tips/0");
    EXPECT_EQ(ToPixel(paint().GetTexture()->GetPixel(650, 400)), ToPixel(saved->GetPixel(650, 400)));
    EXPECT_EQ(ToPixel(paint().GetTexture()->GetPixel(600, 260)), blue);
    OpenGarage();  // the next visit
    Click("House/SelectPlane/Tips/0");
    EXPECT_EQ(ToPixel(paint().GetTexture()->GetPixel(600, 260)), blue);
}

// The mouse paints while it is pressed on the layer, and a fast move leaves no gap.
TEST_F(PaintTabTest, TheMousePaintsContinuousStrokesOnTheLayer) {
    OpenGarage();
    Click("House/SelectPlane/Tips/0");
    auto mouse = [&](Vec2 at, int button) {
        engine.input.SetMousePosition(at);
        if (button) engine.input.SetMouseButton(button > 0);
        engine.RunFrame(1.0 / 60);
        engine.input.BeginFrame();
    };
    mouse({100, 420}, 0);  // off the layer: a press here paints nothing on the way in
    mouse({100, 420}, 1);
    mouse({500, 420}, 0);
    mouse({500, 420}, -1);
    EXPECT_TRUE(paint().layer.revocations().empty());
    for (int x = 400; x <= 1000; x += 150) mouse({float(x), 420}, x == 400 ? 1 : 0);
    mouse({1000, 420}, -1);
    ASSERT_EQ(paint().layer.revocations().size(), 1u);
    const Vec2 from = paint().TexturePosition({400, 420}), to = paint().TexturePosition({1000, 420});
    for (float x = from.x; x < to.x - 6; x += 3)
        ASSERT_NE(ToPixel(paint().GetTexture()->GetPixel(int(x), int(from.y))), kClear) << x;
    engine.input.BeginFrame();
    engine.input.SetKey(Key::Z, true);
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(ToPixel(paint().GetTexture()->GetPixel(int(from.x + 50), int(from.y))), kClear) << "Z undoes the stroke";
}

// A painting file that cannot be used is put aside and the layer starts blank.
TEST_F(PaintTabTest, ADamagedPaintingIsKeptAsideAndTheLayerStartsBlank) {
    Texture small(40, 20, Color::White());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> good = EncodePng(small);
    for (const Case& c : {Case{"not a png", {'h', 'e', 'l', 'l', 'o'}},
                          Case{"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
                          Case{"wrong size", good}, Case{"empty", {}}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ofstream(png(), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        OpenGarage();
        Click("House/SelectPlane/Tips/0");
        ASSERT_TRUE(paint().GetTexture());
        EXPECT_EQ(paint().GetTexture()->width(), 1200);
        EXPECT_EQ(ToPixel(paint().GetTexture()->GetPixel(600, 260)), kClear);
        EXPECT_FALSE(std::filesystem::exists(png())) << "moved away";
        int aside = 0;
        for (auto& f : std::filesystem::directory_iterator(data))
            aside += f.path().filename().string().find(".damaged-") != std::string::npos;
        EXPECT_EQ(aside, 1);
    }
}

}  // namespace
}  // namespace rumbler::test
