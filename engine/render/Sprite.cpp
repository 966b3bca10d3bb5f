/*
 * Makes sprites from files, textures and frames, and draws the part of a texture that they show.
 * The create functions that take a picture first make an empty sprite and then ignore the result
 * of its init function, so a missing picture still yields a sprite. A new picture goes through
 * show(), which replaces the texture, both rectangles and the full size together, and draw() hands
 * these to the renderer.
 */
#include "engine/render/Sprite.h"

#include "engine/core/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Logs an unknown name, which the cache itself passes over in silence.
SpriteFrame* findFrame(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  if (!frame) FileUtils::getInstance()->reportMissing(name);
  return frame;
}

}  // namespace

Sprite* Sprite::create() {
  return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = create();
  sprite->initWithFile(file);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = create();
  sprite->initWithTexture(texture);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  Sprite* sprite = create();
  sprite->initWithTexture(texture, rect);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  Sprite* sprite = create();
  sprite->initWithSpriteFrame(frame);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  Sprite* sprite = create();
  sprite->initWithSpriteFrameName(name);
  return sprite;
}

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& file) {
  // Set before loading, so that even a sprite whose file is missing bears its name.
  setName(file);
  return initWithTexture(TextureCache::getInstance()->addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  setName(file);
  return initWithTexture(TextureCache::getInstance()->addImage(file), rect);
}

bool Sprite::initWithTexture(Texture* texture) {
  setTexture(texture);
  return texture != nullptr;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  // Must be stored first, because setTextureRect() passes the current texture_ on to show().
  texture_ = texture;
  setTextureRect(rect);
  return texture != nullptr;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  // Leaves the name and picture as they were, so that a null frame is harmless to a sprite already
  // set up.
  if (!frame) return false;
  setName(frame->getName());
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  return initWithSpriteFrame(findFrame(name));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  show(frame->getTexture(), frame->getRect(), frame->getPictureRect(), frame->getFullSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
  setSpriteFrame(findFrame(name));
}

// Builds a new frame from the current state at every call, so the result is not the object given
// to setSpriteFrame(), and it has no name.
SpriteFrame* Sprite::getSpriteFrame() const {
  return SpriteFrame::createTrimmed(texture_, textureRect_, pictureRect_, fullSize_);
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  // With a null texture the rectangle is a default one, and the sprite takes its size too.
  setTextureRect(texture ? texture->getRect() : Rect());
}

void Sprite::setTextureKeepingSize(Texture* texture) {
  // Source and target differ here: a 64 x 64 texture on a sprite of 100 x 50 is drawn over 100 x
  // 50, and the content size stays.
  show(texture, texture ? texture->getRect() : Rect(), {{}, getContentSize()}, getContentSize());
}

void Sprite::setTextureRect(const Rect& rect) {
  // Places the picture at the origin with the rectangle's own size, which drops the margins of a
  // trimmed frame shown before.
  show(texture_, rect, {{}, rect.size}, rect.size);
}

void Sprite::show(Texture* texture, const Rect& rect, const Rect& pictureRect, Size fullSize) {
  texture_ = texture;
  textureRect_ = rect;
  pictureRect_ = pictureRect;
  fullSize_ = fullSize;
  // The content size is that of the untrimmed picture, so frames trimmed differently keep their
  // alignment in an animation.
  setContentSize(fullSize);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_) return;
  renderer.drawPicture(*texture_, textureRect_, pictureRect_, toWorld, getColor(), blendMode_);
}

}  // namespace engine
