// The development aids: the command field sends what is typed as an event, and the template
// holder answers two such commands by placing a copy of a template at the driver.
#include <gtest/gtest.h>

#include "core/events/event_system_manager.h"
#include "mechanisms/editor/cmd_editor.h"
#include "mechanisms/editor/editor_controller.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/ui/input_field.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler::test {
namespace {

class EditorAidsTest : public ::testing::Test {
  protected:
    Engine engine;
    GameObject* field = nullptr;
    GameObject* holder = nullptr;

    void Build(bool dev) {
        engine.options.dev = dev;
        field = &GameObject::Create("CmdEditor");
        field->AddComponent<InputField>();
        field->AddComponent<CmdEditor>();
        holder = &GameObject::Create("EditorController");
        for (const char* name : {"Shackle", "Matter"}) GameObject::Create(name, holder).SetActive(false);
        holder->AddComponent<EditorController>();
        engine.RunFrame(1.0 / 60);
    }
    void Type(const std::string& text) {
        InputField* input = field->GetComponent<InputField>();
        input->text = text;
        input->onEndEdit(text);
    }
    // The shown copies of the template named `name` that lie at `at`.
    int CopiesAt(const std::string& name, Vec3 at) {
        int n = 0;
        for (GameObject* o : engine.world.Roots())
            if (o->name.starts_with(name) && o->activeSelf() && o->transform().position() == at) ++n;
        return n;
    }
};

TEST_F(EditorAidsTest, WithoutDevelopmentModeNeitherAidIsThere) {
    Build(false);
    engine.RunFrame(1.0 / 60);
    for (GameObject* o : engine.world.Roots()) {
        EXPECT_NE(o->name, "CmdEditor");
        EXPECT_NE(o->name, "EditorController");
    }
    EXPECT_EQ(EventSystemManager::Main().ListenerCount("召唤勾环"), 0);
}

TEST_F(EditorAidsTest, ATypedCommandSpawnsItsTemplateAtTheDriverAndEmptiesTheField) {
    GameObject& pim = GameObject::Create("Pim");
    pim.SetActive(false);  // only its place is read
    pim.AddComponent<PlayerController>();
    PlayerController::Main = pim.GetComponent<PlayerController>();
    pim.transform().SetPosition({3, 2, -1});
    Build(true);
    int heard = 0;
    EventSystemManager::Main().AddEvent(holder, "随便什么", [&] { ++heard; });
    Type("召唤勾环");
    EXPECT_EQ(CopiesAt("Shackle", {3, 2, -1}), 1);
    EXPECT_EQ(field->GetComponent<InputField>()->text, "");
    Type("召唤燃料");
    EXPECT_EQ(CopiesAt("Matter", {3, 2, -1}), 1);
    EXPECT_FALSE(holder->Find("Matter")->activeSelf()) << "the template itself stays hidden";
    Type("随便什么");
    EXPECT_EQ(heard, 1) << "any typed name is sent as it is";
    Type("没人听的名字");  // reaches no one
    PlayerController::Main = nullptr;
}

}  // namespace
}  // namespace rumbler::test
