/*
 * Draws single nodes off screen and turns the pixels into values that tests can compare. A draw
 * replaces the stored frame, and the pixel and ink box queries then read that copy until the next
 * draw. The helpers beside it make small test pictures, and matchers that allow a tolerance in
 * each channel or edge.
 */
#include "tests/support/Canvas.h"

#include "engine/core/Format.h"

using namespace engine;
using testing::AllOf;
using testing::FloatNear;

// GoogleTest finds these printers through the argument's namespace, so they have to live in engine
// for failures to show readable values.
void engine::PrintTo(const Color& color, std::ostream* out) {
  *out << format("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
  *out << format("%g x %g at (%g, %g)", rect.size.width, rect.size.height, rect.minX(), rect.minY());
}

namespace test {

void Canvas::draw(Node* node) {
  Renderer& renderer = *Renderer::getInstance();
  renderer.beginFrame(view_.getLogicalSize());
  node->visit(renderer, {});
  renderer.endFrame();
  frame_ = renderer.readFrame();
}

Rect Canvas::getInkBox() const {
  constexpr int kFaintest = 48;
  // The box starts inside out, so a frame without a bright pixel leaves right at 0 and gives an
  // empty Rect. Right and top are exclusive: a single pixel at (3, 5) gives a box of 1 x 1 at (3,
  // 5).
  int left = frame_.getWidth(), bottom = frame_.getHeight(), right = 0, top = 0;
  for (int y = 0; y < frame_.getHeight(); ++y) {
    for (int x = 0; x < frame_.getWidth(); ++x) {
      // One channel of 48 or more is enough to count as ink.
      if (const Color pixel = at(x, y); std::max({pixel.r, pixel.g, pixel.b}) < kFaintest) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      bottom = std::min(bottom, y), top = std::max(top, y + 1);
    }
  }
  return right > left ? Rect(left, bottom, right - left, top - bottom) : Rect();
}

Image makeQuarters(int side) {
  const Color quarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    // The integer division picks the half: with a side of 4, rows 0 and 1 give 0 and rows 2 and 3
    // give 1. An odd side gives the extra row and column to the first half.
    for (int x = 0; x < side; ++x) image.at(x, y) = quarters[2 * y / side][2 * x / side];
  }
  return image;
}

Sprite* makeSprite(Image image, Vec2 corner) {
  Sprite* sprite = Sprite::createWithTexture(Texture::createWithImage(std::move(image)));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(corner);
  return sprite;
}

testing::Matcher<Color> isAbout(Color expected, int tolerance) {
  const auto near = [&](const char* name, uint8_t Color::*channel) {
    // The matcher outlives this call, so the inner lambda copies the member pointer. The expected
    // value is read at once.
    return testing::ResultOf(
        name, [channel](Color color) -> float { return color.*channel; },
        FloatNear(expected.*channel, tolerance));
  };
  return AllOf(near("red", &Color::r), near("green", &Color::g), near("blue", &Color::b),
               near("alpha", &Color::a));
}

// Compares edges and not sizes, so a width may differ by up to twice the tolerance.
testing::Matcher<Rect> isAbout(const Rect& expected, float tolerance) {
  const auto near = [&](const char* name, float (Rect::*edge)() const) {
    return testing::Property(name, edge, FloatNear((expected.*edge)(), tolerance));
  };
  return AllOf(near("left", &Rect::minX), near("bottom", &Rect::minY), near("right", &Rect::maxX),
               near("top", &Rect::maxY));
}

}  // namespace test
