/*
 * Creates frames from files or textures; the other ways end in createTrimmed(), which takes the
 * frame's geometry in full.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  // The other overload asks the cache for the texture again and names the frame after the file.
  return create(file, texture ? texture->getRect() : Rect());
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
  SpriteFrame* frame = createWithTexture(TextureCache::getInstance()->addImage(file), rect);
  frame->setName(file);
  return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
  // An untrimmed frame is one whose picture fills it: a rectangle of 64 x 32 gives a picture at
  // (0, 0) and a full size of 64 x 32.
  return createTrimmed(texture, rect, {{}, rect.size}, rect.size);
}

SpriteFrame* SpriteFrame::createTrimmed(Texture* texture, const Rect& rect, const Rect& pictureRect,
                                        Size fullSize) {
  return makeAutoreleased<SpriteFrame>(texture, rect, pictureRect, fullSize);
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, const Rect& pictureRect, Size fullSize)
    : texture_(texture), rect_(rect), pictureRect_(pictureRect), fullSize_(fullSize) {}

}  // namespace engine
