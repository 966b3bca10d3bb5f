#include <gmock/gmock.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/gameplay/board/Ball.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/gameplay/screen/LevelScreen.h"

using namespace engine;
using namespace puzzle;
using namespace testing;

namespace {

/// Rows of red and blue, red at the foot, so that a red shot straight up pops a row and leaves the rest.
class RedAndBlueRows : public RandomLevelInitializer {
 public:
  RedAndBlueRows() {
    limitType = ELimitType::kMoves;
    moves = 20;
    rows = 6;
    addColor(kRed - 1);
    addColor(kDarkBlue - 1);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < 11; ++col) setColorAt(row % 2 ? kRed : kDarkBlue, col, row);
    }
  }
};

/// Which parts of which textures the sprites under a node have shown.
class PicturesShown {
 public:
  void look(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
      shown.insert(keyOf(sprite->getTexture(), sprite->getTextureRect()));
    }
    for (const auto& child : node->getChildren()) look(child.get());
  }

  /// The frames of `names` that have not been shown.
  std::vector<std::string> unseen(const std::vector<std::string>& names) const {
    std::vector<std::string> missed;
    for (const std::string& name : names) {
      const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
      if (!frame || !shown.contains(keyOf(frame->getTexture(), frame->getRect()))) missed.push_back(name);
    }
    return missed;
  }

 private:
  using Key = std::tuple<const Texture*, float, float, float, float>;

  static Key keyOf(const Texture* texture, const Rect& rect) {
    return {texture, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
  }

  std::set<Key> shown;
};

/// "`prefix`00.png" and so on, from `first` to `last`.
std::vector<std::string> series(const char* prefix, int first, int last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(format("%s%02d.png", prefix, number));
  return names;
}

/// Likewise, for a series that plays as many frames as the package has.
std::vector<std::string> packagedSeries(const char* prefix) {
  int last = -1;
  while (SpriteFrameCache::getInstance()->getSpriteFrameByName(format("%s%02d.png", prefix, last + 1)))
    ++last;
  return series(prefix, 0, last);
}

class EffectFrames : public test::LevelScreen {
 protected:
  // Shorter than any animation's frame, so that none is skipped.
  static constexpr float kFrameSeconds = 0.01f;

  void SetUp() override {
    screen = session.enterLevel([] { return std::make_unique<RedAndBlueRows>(); });
    waitForPlay();
    session.setFrameSeconds(kFrameSeconds);
  }

  void watch(float seconds) {
    for (float time = 0; time < seconds; time += kFrameSeconds) {
      session.step();
      pictures.look(screen);
    }
  }

  void shootRedUp() {
    screen->GetMyBall()->SetColor(kRed);
    watch(1);
    shoot();
    ASSERT_TRUE(session.waitUntil([this] {
      pictures.look(screen);
      return dev::canShoot();
    }));
    // The last effects of the shot outlast its turn.
    watch(1);
  }

  PicturesShown pictures;
};

TEST_F(EffectFrames, EachEffectShowsEveryFrameOfItsSeries) {
  screen->FireballLantern();
  screen->BombLantern();
  watch(1.5f);
  shootRedUp();
  ASSERT_TRUE(rules().setBomb(true));
  shootRedUp();
  ASSERT_TRUE(rules().setFireBall(true));
  shootRedUp();

  const std::vector<std::string> effects[] = {
      // A lantern lights and shines.
      series("fbtoshine_", 0, 16),
      series("bombtoshine_", 0, 29),
      series("fbshine_", 0, 17),
      series("bombshine_", 0, 17),
      // A bubble pops.
      packagedSeries("pt_"),
      // A bomb lands and blasts its neighbours.
      series("bexp_", 0, 14),
      series("exp_", 1, 21),
      // A fireball waits in the cannon, flies and burns.
      packagedSeries("fireball_idle_pt_"),
      packagedSeries("fireball_trail_pt_"),
      series("fbexp_", 0, 21),
  };
  for (const std::vector<std::string>& frames : effects) {
    EXPECT_THAT(frames, SizeIs(Gt(1)));
    EXPECT_THAT(pictures.unseen(frames), IsEmpty());
  }
  EXPECT_THAT(FileUtils::getInstance()->getMissingAssets(), IsEmpty());
}

}  // namespace
