#pragma once

#include <gmock/gmock.h>

#include "engine/render/GlView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace engine

namespace test {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kClear{0, 0, 0, 0};

/// A real off-screen context, one pixel to a point, whose pixels are read as the game places nodes: y up.
class Canvas {
 public:
  explicit Canvas(engine::Size size = {100, 100}) : view_("test", size, engine::GlView::Mode::Offscreen) {}

  /// One frame of `node` on black.
  void draw(engine::Node* node);

  engine::Color at(int x, int y) const { return frame_.at(x, frame_.getHeight() - 1 - y); }
  /// The box around the pixels that are not nearly black.
  engine::Rect getInkBox() const;
  const engine::Image& getFrame() const { return frame_; }
  const engine::FrameStats& getStats() const { return engine::Renderer::getInstance()->getStats(); }

 private:
  engine::GlView view_;
  engine::Image frame_{0, 0};
};

/// Red and green above, blue and white below.
engine::Image makeQuarters(int side);
/// With its bottom-left corner at `corner`.
engine::Sprite* makeSprite(engine::Image image, engine::Vec2 corner = {});

testing::Matcher<engine::Color> isAbout(engine::Color expected, int tolerance = 3);
testing::Matcher<engine::Rect> isAbout(const engine::Rect& expected, float tolerance = 1);

}  // namespace test
