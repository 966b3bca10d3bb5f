/*
 * Builds tweens that act on one kind of node: frame animations for sprites and a running
 * percentage for progress bars. Each checks the target's type when it is given the node, and
 * returns an empty tweener for another kind.
 */
#include "engine/render/SpriteActions.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine::act {

ActionPtr animate(SpriteFrames frames, float frameSeconds) {
  // Done before counting, so a null frame takes up no time: three frames with one null last two
  // frame times.
  std::erase_if(frames, [](const RefPtr<SpriteFrame>& frame) { return !frame; });
  const int count = static_cast<int>(frames.size());
  const auto shared = std::make_shared<const SpriteFrames>(std::move(frames));
  return tween(count * frameSeconds, [shared, count](Node& target) -> Tweener {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!sprite || count == 0) return {};
    return [shared, count, sprite](float progress) {
      // With 4 frames, progress 0.5 gives index 2; progress 1 gives 4, which the clamp brings back
      // to 3, the last frame.
      sprite->setSpriteFrame((*shared)[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
    };
  });
}

ActionPtr animateNamed(std::initializer_list<const char*> frameNames, float frameSeconds) {
  SpriteFrames frames;
  for (const char* name : frameNames)
    frames.emplace_back(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
  return animate(std::move(frames), frameSeconds);
}

ActionPtr progressTo(float duration, float percentage) {
  return tween(duration, [percentage](Node& target) -> Tweener {
    auto* bar = dynamic_cast<ProgressBar*>(&target);
    if (!bar) return {};
    // `from` is read once, when the tweener is made, so that later steps do not build on their own
    // results.
    return [bar, from = bar->getPercentage(), percentage](float progress) {
      bar->setPercentage(mix(from, percentage, progress));
    };
  });
}

}  // namespace engine::act
