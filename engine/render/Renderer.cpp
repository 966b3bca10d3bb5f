/*
 * Turns pictures, triangles, rectangles and lines into batches of GL triangles. begin() sets the
 * viewport, the pixel ratio and the outermost clip, and must come before any drawing. The drawing
 * methods then choose a copy of the texture to suit its size on screen, premultiply the colours
 * and pass corners in world space to the batch, which endFrame() flushes. The last of clips_ both
 * limits what GL draws and lets drawPicture() skip what lies outside it.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>

#include "engine/render/GlView.h"
#include "engine/render/PictureCut.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/TriangleBatch.h"

namespace engine {

namespace {

// Below this many pixels, drawing without blending saves less than breaking the batch costs.
constexpr float kWorthCopyingPixels = 256 * 256;

// Additive keeps the multiplied colours but zeroes the alpha, which in premultiplied blending adds
// light without dimming what is beneath. Both modes can therefore share Paint::Blend.
Color premultiply(Color color, BlendMode mode) {
  return multiply(color, {color.a, color.a, color.a, toChannel(mode == BlendMode::Additive ? 0 : 255)});
}

float getArea(const Rect& rect) {
  return rect.size.width * rect.size.height;
}

// Half the cross product of two sides; the corners may come in either order.
float getArea(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 side = b - a, other = c - a;
  return std::abs(side.x * other.y - side.y * other.x) / 2;
}

PixelRect toPixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = round(rect.minX()), y = round(rect.minY());
  return {x, y, round(rect.maxX()) - x, round(rect.maxY()) - y};
}

void flipRows(Image& image) {
  for (int top = 0, bottom = image.getHeight() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.getWidth(), &image.at(0, bottom));
  }
}

}  // namespace

Renderer* Renderer::getInstance() {
  static Renderer instance;
  return &instance;
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::beginFrame(Size logicalSize) {
  assert(GlView::getCurrent());
  begin(logicalSize, GlView::getCurrent()->getViewport(), 1);
}

void Renderer::begin(Size worldSize, const Rect& viewport, float groundAlpha) {
  if (!batch_) batch_ = std::make_unique<TriangleBatch>();
  viewport_ = viewport;
  pixelsPerPoint_ = {viewport.size.width / worldSize.width, viewport.size.height / worldSize.height};
  clips_.assign(1, Rect({}, worldSize));
  // Before the clear, because a scissor box left on would limit that too.
  applyClip();

  const PixelRect area = toPixels(viewport);
  glViewport(area.x, area.y, area.width, area.height);
  glClearColor(0, 0, 0, groundAlpha);
  glClear(GL_COLOR_BUFFER_BIT);
  batch_->begin(worldSize);
}

void Renderer::endFrame() {
  batch_->flush();
  lastStats_ = batch_->getStats();
}

// Sees only what has reached GL, so the batch must be flushed first. GL returns the bottom row
// first, hence the flip.
Image Renderer::readViewport() const {
  const PixelRect area = toPixels(viewport_);
  Image image(area.width, area.height);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
  flipRows(image);
  return image;
}

Image Renderer::readFrame() const {
  Image image = readViewport();
  // Blending may have left other alphas behind, but a finished frame is opaque.
  for (Color& pixel : image.getPixels()) pixel.a = 255;
  return image;
}

void Renderer::drawPicture(Texture& texture, const Rect& source, const Rect& target, const Affine& toWorld,
                           Color color, BlendMode mode) {
  if (color.a == 0 || !hasArea(source) || !isVisible(target, toWorld)) return;
  TextureStorage* storage = texture.getStorage();
  if (!storage) return;
  const PixelRect& visible = storage->getVisibleArea();
  // Leaves out what lies beyond the visible area; the target shrinks in step, so the rest stays
  // where it was.
  const auto [from, to] =
      PictureCut{source, target}.limitedToSource({visible.x, visible.y, visible.width, visible.height});
  if (!hasArea(from)) return;

  const float pixels = getPixelArea(getArea(to), toWorld);
  const TextureStorage::Copy copy = storage->getCopy(getArea(from), pixels);
  const Color tint = premultiply(color, mode);
  // An opaque picture in plain white hides what is beneath, so blending would change nothing. An
  // additive tint has an alpha of 0 and so never passes for white.
  const bool copies = storage->isOpaque() && tint == kWhite && pixels >= kWorthCopyingPixels;
  const Vec2 first = copy.getTexCoord(from.origin);
  const Vec2 last = copy.getTexCoord({from.maxX(), from.maxY()});
  batch_->select(copy.slot.getGlName(), copies ? TriangleBatch::Paint::Copy : TriangleBatch::Paint::Blend);
  // Texture y runs down while the target's runs up, so the target's lower corners take last.y.
  batch_->addQuad({{{toWorld.apply(to.origin), {first.x, last.y}, tint},
                    {toWorld.apply(Vec2(to.maxX(), to.minY())), last, tint},
                    {toWorld.apply(Vec2(to.minX(), to.maxY())), first, tint},
                    {toWorld.apply(Vec2(to.maxX(), to.maxY())), {last.x, first.y}, tint}}});
}

void Renderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, const Affine& toWorld,
                             BlendMode mode) {
  if (!texture) texture = &getWhite();
  TextureStorage* storage = texture->getStorage();
  if (!storage || vertices.size() < 3) return;
  const Size size = texture->getContentSize();

  // Each triangle chooses its own copy, as each may be scaled differently. One or two vertices
  // left over are ignored.
  for (size_t i = 0; i + 3 <= vertices.size(); i += 3) {
    std::array corners{vertices[i], vertices[i + 1], vertices[i + 2]};
    auto& [a, b, c] = corners;
    const TextureStorage::Copy copy =
        storage->getCopy(getArea(a.texCoord, b.texCoord, c.texCoord) * size.width * size.height,
                         getPixelArea(getArea(a.position, b.position, c.position), toWorld));
    for (Vertex& corner : corners) {
      // Beyond its edges lie other pictures of the page.
      const Vec2 pixel =
          size.at(std::clamp(corner.texCoord.x, 0.0f, 1.0f), std::clamp(corner.texCoord.y, 0.0f, 1.0f));
      // Overwrites the corner, so the areas above have to be measured first.
      corner = {toWorld.apply(corner.position), copy.getTexCoord(pixel), premultiply(corner.color, mode)};
    }
    batch_->select(copy.slot.getGlName(), TriangleBatch::Paint::Blend);
    batch_->addTriangle(corners);
  }
}

void Renderer::fillRect(const Rect& rect, const Affine& toWorld, Color color, BlendMode mode) {
  drawPicture(getWhite(), getWhite().getRect(), rect, toWorld, color, mode);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, const Affine& toWorld, Color color) {
  const Vec2 along = (to - from).normalized();
  // Turns the x axis along the line. From (0, 0) to (0, 10) with a width of 2, the rectangle
  // covers x from -1 to 1 and y from 0 to 10. A line of no length has no area and is not drawn.
  const Affine lineToNode{along.x, along.y, -along.y, along.x, from.x, from.y};
  fillRect({0, -width / 2, from.distance(to), width}, toWorld * lineToNode, color);
}

Texture& Renderer::getWhite() {
  if (!white_) white_ = Texture::createWithImage(Image(1, 1, kWhite));
  return *white_;
}

void Renderer::pushClip(const Rect& rect, const Affine& toWorld) {
  // Triangles still waiting belong to the old clip, so they must be drawn before the scissor box
  // changes.
  batch_->flush();
  clips_.push_back(clips_.back().intersection(toWorld.apply(rect)));
  applyClip();
}

void Renderer::popClip() {
  assert(clips_.size() > 1);
  batch_->flush();
  clips_.pop_back();
  applyClip();
}

void Renderer::applyClip() {
  // The single entry left is the whole world, which needs no scissor.
  if (clips_.size() == 1) return glDisable(GL_SCISSOR_TEST);
  // With 2 pixels to a point and a viewport starting at 100, a world x of 50 becomes 200 in the
  // window.
  const Affine worldToWindow{pixelsPerPoint_.x, 0, 0, pixelsPerPoint_.y, viewport_.minX(), viewport_.minY()};
  const PixelRect area = toPixels(worldToWindow.apply(clips_.back()));
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
}

bool Renderer::isVisible(const Rect& rect, const Affine& toWorld) const {
  if (!hasArea(rect)) return false;
  const Rect box = toWorld.apply(rect);
  return hasArea(box) && box.intersects(clips_.back());
}

float Renderer::getPixelArea(float area, const Affine& toWorld) const {
  // The determinant is the factor by which the transform scales areas, however it turns them.
  // Doubling both axes at 2 pixels to a point makes an area of 10 into 160.
  return area * std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) * pixelsPerPoint_.x *
         pixelsPerPoint_.y;
}

float Renderer::getPixelsPerUnit(const Affine& toWorld) const {
  // The root evens out unequal axes: at 1 pixel to a point, scales of 4 and 1 give 2.
  return std::sqrt(getPixelArea(1, toWorld));
}

}  // namespace engine
