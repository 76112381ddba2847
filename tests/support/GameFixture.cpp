#include "support/GameFixture.h"

#include "platform/files/Files.h"
#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "scene/GameScene.h"

GameFixture::GameFixture() {
    gf::Files::SetPersistentDataPath(dataDir.string());
    engine.SetInputSource([this](uint64_t, gf::InputFrame& frame) {
        for (const gf::Touch& t : pending_.touches) frame.touches.push_back(t);
        frame.backKey = frame.backKey || pending_.backKey;
        pending_ = {};
    });
}

void GameFixture::Start() {
    gf::Random::Seed(seed);
    engine.LoadScene(BuildGameScene);
}

void GameFixture::Step(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
}

void GameFixture::Click(const std::string& control) {
    auto* button = dynamic_cast<gf::Button*>(gf::Ui::FindControl(control));
    ASSERT_NE(button, nullptr) << "no button named " << control;
    EXPECT_TRUE(button->Click()) << control << " is not clickable now";
}
