#pragma once

#include "engine/render/Sprite.h"

class b2Body;

namespace engine {

/// A sprite that can take its position and rotation, in its parent's space, from a physics body; moving or
/// turning the sprite then moves the body. It does not own the body, and reads it only while it follows it:
/// stop that, or set a null body, before the body is destroyed.
class PhysicsSprite : public Sprite {
 public:
  static PhysicsSprite* create(const std::string& file);

  void setBody(b2Body* body) { body_ = body; }
  b2Body* getBody() const { return body_; }
  void setPointsPerMetre(float ratio) { pointsPerMetre_ = ratio; }
  /// On at first. A sprite that stops following is back where it was last put by setPosition().
  void setFollowsBody(bool follows) { followsBody_ = follows; }
  bool getFollowsBody() const { return followsBody_; }

  using Sprite::setPosition;
  void setPosition(Vec2 position) override;
  Vec2 getPosition() const override;
  void setRotation(float degrees) override;
  float getRotation() const override;

 private:
  bool isFollowing() const { return followsBody_ && body_; }

  b2Body* body_ = nullptr;
  float pointsPerMetre_ = 1;
  bool followsBody_ = true;
};

}  // namespace engine
