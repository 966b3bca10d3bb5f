#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A picture in memory: rows from the top, straight alpha. Safe to make and use on any thread.
class Image {
 public:
  /// Larger pictures are refused, so that a downloaded one cannot exhaust memory.
  static constexpr int kMaxSide = 8192;

  Image(int width, int height, Color fill = {0, 0, 0, 0});

  /// Decodes the bytes of a PNG, JPEG or TIFF file; nothing when they are none of these, or damaged.
  static std::optional<Image> decode(std::string_view bytes);
  /// The size that a PNG or JPEG file's header states, without the cost of decoding it.
  static std::optional<Size> peekSize(std::string_view bytes);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  Size getSize() const { return {width_, height_}; }

  Color& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Color& at(int x, int y) const { return pixels_[y * width_ + x]; }
  std::span<Color> getPixels() { return pixels_; }
  std::span<const Color> getPixels() const { return pixels_; }

  /// Mends pixels that came with their colours multiplied by their alpha.
  void unpremultiply();

  /// False when the file cannot be written.
  [[nodiscard]] bool savePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace engine
