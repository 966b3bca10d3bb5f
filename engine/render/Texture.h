#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFormat.h"

namespace engine {

class TextureStorage;

/// A picture that can be drawn. It knows its size at once, but is decoded and put on the graphics card only
/// when it is first drawn: much of what a screen loads is never shown, and a game without a context shows
/// nothing.
class Texture : public Ref {
 public:
  using PixelSource = std::function<std::optional<Image>()>;

  /// A new texture at every call; TextureCache shares them. Null, and logged, for a file that is missing or
  /// no picture. Damage beyond its header is logged when it is first drawn, and it then shows nothing.
  static Texture* createWithFile(const std::string& file, PixelFormat format = PixelFormat::RGBA8888);
  static Texture* createWithImage(Image image, PixelFormat format = PixelFormat::RGBA8888);

  /// `source` is asked once, when the texture is first drawn.
  Texture(Size size, PixelSource source, PixelFormat format);
  ~Texture() override;

  Size getContentSize() const { return size_; }
  /// The whole picture, as a texture rectangle.
  Rect getRect() const { return {0, 0, size_.width, size_.height}; }
  PixelFormat getPixelFormat() const { return format_; }

  /// True until its source has been asked. Only then may another, of the same picture, take its place.
  bool awaitsPixels() const { return source_ != nullptr; }
  void setPixelSource(PixelSource source) { source_ = std::move(source); }
  /// Where the pixels are on the card, putting them there if need be. Null without a context or pixels.
  TextureStorage* getStorage();

 private:
  Size size_;
  PixelFormat format_;
  PixelSource source_;
  std::unique_ptr<TextureStorage> storage_;
};

}  // namespace engine
