/*
 * Steps a loading transition through its time, once without and once with an ad, and checks the
 * order: the curtain covers the window, the new scene is set up behind it, and the callback comes
 * last.
 */
#include "Classes/shell/app/LoadingTransition.h"

#include "engine/core/FileUtils.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/Layer.h"
#include "tests/shell/app/AppTest.h"

using namespace engine;

namespace {

struct CountingLayer : Layer {
  void setScene() override { ++setUps; }
  int setUps = 0;
};

using LoadingTransitionTest = test::AppTest;

TEST_F(LoadingTransitionTest, SetsTheSceneUpBehindTheCurtain) {
  launchToWelcome();
  for (const bool withAd : {false, true}) {
    shared().SetUserCurrentLevel(3);
    const auto layer = makeRef<CountingLayer>();
    // Weak, so that the test does not keep the transition alive and can see at the end that it is
    // gone.
    const WeakPtr<LoadingTransition> transition =
        LoadingTransition::create(9, Scene::createWith(layer), withAd);
    int finishes = 0;
    transition->SetCallback([&finishes] { ++finishes; });
    // An empty callback must not displace the one set before it, or finishes would stay 0.
    transition->SetCallback({});
    Director::getInstance()->replaceScene(transition);

    session.wait(1.1f);
    const Rect window({}, visibleSize());
    EXPECT_EQ(transition->findByName("curtain.png")->getBoundingBox().intersection(window), window);
    EXPECT_FALSE(layer->isShown() || layer->setUps);

    session.wait(1.2f);
    EXPECT_EQ(std::pair(layer->setUps, finishes), std::pair(1, 0));
    session.wait(0.3f);
    EXPECT_EQ(Director::getInstance()->getRunningLayer<Layer>(), layer);
    EXPECT_TRUE(layer->isShown() && finishes == 1 && !transition);
  }
  EXPECT_THAT(FileUtils::getInstance()->getMissingAssets(), testing::IsEmpty());
}

}  // namespace
