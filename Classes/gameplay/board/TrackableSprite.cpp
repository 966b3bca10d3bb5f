/*
 * Builds sprites from the engine's various image sources and keeps a list of tracker nodes for
 * each sprite. A new sprite starts without following a physics body, and `SetUsePhysics` switches
 * that without losing its position. The list holds counted references, so a tracker stays alive
 * until it is deleted from the list or the sprite goes.
 */
#include "Classes/gameplay/board/TrackableSprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace puzzle {

TrackableSprite* TrackableSprite::create() {
  return makeAutoreleased<TrackableSprite>();
}

TrackableSprite* TrackableSprite::create(const std::string& file) {
  TrackableSprite* sprite = create();
  // If the image cannot be loaded the caller gets null, and the autorelease pool disposes of the
  // sprite.
  return sprite->initWithFile(file) ? sprite : nullptr;
}

TrackableSprite* TrackableSprite::create(const std::string& file, const Rect& rect) {
  TrackableSprite* sprite = create();
  return sprite->initWithFile(file, rect) ? sprite : nullptr;
}

TrackableSprite* TrackableSprite::createWithTexture(Texture* texture) {
  TrackableSprite* sprite = create();
  return sprite->initWithTexture(texture) ? sprite : nullptr;
}

TrackableSprite* TrackableSprite::createWithTexture(Texture* texture, const Rect& rect) {
  TrackableSprite* sprite = create();
  return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

TrackableSprite* TrackableSprite::createWithSpriteFrame(SpriteFrame* frame) {
  TrackableSprite* sprite = create();
  return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

TrackableSprite* TrackableSprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) logError("Invalid spriteFrameName: %s", name.c_str());
  return createWithSpriteFrame(frame);
}

TrackableSprite::TrackableSprite() {
  setFollowsBody(false);
}

void TrackableSprite::SetUsePhysics(bool on) {
  // Read before the switch and written back after it, so the place carries over to the new mode.
  const Vec2 position = getPosition();
  setFollowsBody(on);
  setPosition(position);
}

void TrackableSprite::AddTrackerNode(Node* node) {
  // Brings the node to the sprite at once, without waiting for the next move.
  node->setPosition(getPosition());
  trackers.emplace_back(node);
}

void TrackableSprite::DeleteTrackerNode(Node* node) {
  // Removes the first match, so a node added twice stays listed once; an unknown node is ignored.
  const auto tracker = std::ranges::find(trackers, node, &RefPtr<Node>::get);
  if (tracker != trackers.end()) trackers.erase(tracker);
}

}  // namespace puzzle
