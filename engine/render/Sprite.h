#pragma once

#include <string>

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, tinted by its colour and opacity. Its anchor is its middle, and its name at
/// first is that of the file or frame that it was made from.
class Sprite : public Node {
 public:
  static Sprite* create();
  /// Never null: a missing file is logged and gives an empty sprite.
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);
  /// Never null: a null frame gives an empty sprite, and so does an unknown name, which is logged.
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& name);

  Sprite();

  // For subclasses with creation functions of their own. False when there was no picture to show.
  bool initWithFile(const std::string& file);
  bool initWithFile(const std::string& file, const Rect& rect);
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, const Rect& rect);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithSpriteFrameName(const std::string& name);

  /// Shows the frame and takes its size. A null frame changes nothing.
  void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& name);
  /// The frame on show.
  SpriteFrame* getSpriteFrame() const;

  /// Shows all of the texture and takes its size.
  void setTexture(Texture* texture);
  /// Shows all of the texture, stretched over the size that the sprite has now.
  void setTextureKeepingSize(Texture* texture);
  Texture* getTexture() const { return texture_.get(); }
  /// In pixels from the texture's top-left corner. The sprite takes the rectangle's size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return textureRect_; }
  /// Where the picture lies in the sprite's own space: less than its content for a trimmed frame.
  const Rect& getPictureRect() const { return pictureRect_; }

  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  BlendMode getBlendMode() const { return blendMode_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void show(Texture* texture, const Rect& rect, const Rect& pictureRect, Size fullSize);

  RefPtr<Texture> texture_;
  Rect textureRect_;
  Rect pictureRect_;
  Size fullSize_;
  BlendMode blendMode_ = BlendMode::Alpha;
};

}  // namespace engine
