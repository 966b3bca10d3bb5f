#pragma once

#include <string>
#include <vector>

#include "engine/render/PhysicsSprite.h"

namespace puzzle {

/// A bubble's sprite: a plain sprite until it is told to follow its body. It knows the nodes that hang on it,
/// but moves one only when it is added.
class TrackableSprite : public engine::PhysicsSprite {
 public:
  /// Those that take a picture give null when there is no such picture.
  static TrackableSprite* create();
  static TrackableSprite* create(const std::string& file);
  static TrackableSprite* create(const std::string& file, const engine::Rect& rect);
  static TrackableSprite* createWithTexture(engine::Texture* texture);
  static TrackableSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
  static TrackableSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
  static TrackableSprite* createWithSpriteFrameName(const std::string& name);

  TrackableSprite();

  bool GetUsePhysics() const { return getFollowsBody(); }
  /// The sprite stays where it is: switching on brings the body to it.
  void SetUsePhysics(bool on);

  void AddTrackerNode(engine::Node* node);
  void DeleteTrackerNode(engine::Node* node);

 private:
  std::vector<engine::RefPtr<engine::Node>> trackers;
};

}  // namespace puzzle
