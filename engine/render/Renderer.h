#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;
class TriangleBatch;

struct Vertex {
  Vec2 position;
  Vec2 texCoord;  ///< Fractions of the texture's size, from its top-left corner.
  Color color;
};

struct FrameStats {
  int drawCalls = 0;
  int quads = 0;  ///< Two loose triangles count as one.
};

/// Turns what nodes draw into as few draw calls as their order allows. Shapes are given in a node's space
/// with the transform to the world; colours have straight alpha. Drawing is allowed only between beginFrame()
/// and endFrame(), and those only while a GlView exists.
class Renderer {
 public:
  static Renderer* getInstance();
  ~Renderer();

  /// Clears the window, and maps the world from (0, 0) to `logicalSize` onto the view's picture area.
  void beginFrame(Size logicalSize);
  void endFrame();
  /// The counts of the last finished frame.
  const FrameStats& getStats() const { return lastStats_; }
  /// The picture area as last drawn. Call it before the view's swap.
  Image readFrame() const;

  /// Stretches `source` (pixels from the texture's top-left corner) over `target`.
  void drawPicture(Texture& texture, const Rect& source, const Rect& target, const Affine& toWorld,
                   Color color, BlendMode mode = BlendMode::Alpha);
  /// Three vertices to a triangle; without a texture they are filled with their colours.
  void drawTriangles(Texture* texture, std::span<const Vertex> vertices, const Affine& toWorld,
                     BlendMode mode = BlendMode::Alpha);
  void fillRect(const Rect& rect, const Affine& toWorld, Color color, BlendMode mode = BlendMode::Alpha);
  void drawLine(Vec2 from, Vec2 to, float width, const Affine& toWorld, Color color);

  /// Until the matching popClip(), draws only inside the upright box around `rect`, and inside earlier clips.
  void pushClip(const Rect& rect, const Affine& toWorld);
  void popClip();

  /// Whether any of `rect` could be seen; lets a node with much to draw skip all of it.
  bool isVisible(const Rect& rect, const Affine& toWorld) const;
  /// How many pixels of the window a unit of a node's space covers.
  float getPixelsPerUnit(const Affine& toWorld) const;

 private:
  friend class RenderTexture;

  Renderer();
  void begin(Size worldSize, const Rect& viewport, float groundAlpha);
  void applyClip();
  Image readViewport() const;
  float getPixelArea(float area, const Affine& toWorld) const;
  Texture& getWhite();

  std::unique_ptr<TriangleBatch> batch_;
  RefPtr<Texture> white_;  ///< What plain colours are drawn with, so that they join the pictures' batches.
  Rect viewport_;          ///< In pixels.
  Vec2 pixelsPerPoint_;
  std::vector<Rect> clips_;  ///< In world space; the first is the whole frame.
  FrameStats lastStats_;
};

}  // namespace engine
