/*
 * Ties a sprite's position and rotation to a body while it follows one. The setters write to both,
 * so the sprite has values of its own to fall back on; the getters read the body and convert its
 * units.
 */
#include "engine/render/PhysicsSprite.h"

#include <box2d/b2_body.h>

namespace engine {

PhysicsSprite* PhysicsSprite::create(const std::string& file) {
  auto* sprite = makeAutoreleased<PhysicsSprite>();
  sprite->initWithFile(file);
  return sprite;
}

void PhysicsSprite::setPosition(Vec2 position) {
  Sprite::setPosition(position);
  const Vec2 metres = position / pointsPerMetre_;
  if (isFollowing()) body_->SetTransform({metres.x, metres.y}, body_->GetAngle());
}

Vec2 PhysicsSprite::getPosition() const {
  if (!isFollowing()) return Sprite::getPosition();
  return Vec2(body_->GetPosition().x, body_->GetPosition().y) * pointsPerMetre_;
}

void PhysicsSprite::setRotation(float degrees) {
  Sprite::setRotation(degrees);
  // The two angles have opposite signs: 90 degrees here becomes about -1.57 radians.
  if (isFollowing()) body_->SetTransform(body_->GetPosition(), -toRadians(degrees));
}

float PhysicsSprite::getRotation() const {
  return isFollowing() ? -toDegrees(body_->GetAngle()) : Sprite::getRotation();
}

}  // namespace engine
