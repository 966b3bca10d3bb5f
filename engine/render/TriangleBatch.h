#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Collects triangles until the texture page or the way of painting changes, and then draws them in one call.
/// Its vertices are ready for the card: positions in the world, page coordinates and premultiplied colours.
class TriangleBatch {
 public:
  enum class Paint {
    Blend,  ///< Tinted and blended; a vertex alpha of 0 makes that additive.
    Copy    ///< Neither, which is much cheaper for a software renderer.
  };

  /// Needs a context, and leaves its programs to die with it.
  TriangleBatch();

  void begin(Size worldSize);
  /// For the shapes that follow.
  void select(unsigned glTexture, Paint paint);
  /// In the order bottom left, bottom right, top left, top right.
  void addQuad(const std::array<Vertex, 4>& corners);
  void addTriangle(const std::array<Vertex, 3>& corners);
  void flush();

  FrameStats getStats() const { return {drawCalls_, (triangles_ + 1) / 2}; }

 private:
  struct Program {
    unsigned glName;
    int worldSizeLocation;
  };

  static Program link(const char* fragmentShader);
  void add(std::span<const Vertex> corners, std::initializer_list<uint16_t> order);

  Program tinting_;
  Program copying_;
  unsigned glTexture_ = 0;
  Paint paint_ = Paint::Blend;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace engine
