/*
 * Gathers vertices and indices in memory and hands them to GL in as few calls as it can. `begin`
 * sets the world size for a frame, `select` names the texture and paint for the shapes that
 * follow, and the shapes pile up until `flush`. That happens when the selection changes or the
 * indices run out; whatever remains waits for the caller to flush it.
 */
#include "engine/render/TriangleBatch.h"

#include <GLES2/gl2.h>

#include <limits>

#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

// In the same order as the names in `link`; `flush` uses these values as attribute locations.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// Maps the world, whose origin is the bottom left corner, to GL's range of -1 to 1: in a world 720
// wide, x = 360 becomes 0.
constexpr const char* kVertexShader = R"(
  uniform vec2 worldSize;
  attribute vec2 position;
  attribute vec2 texCoord;
  attribute vec4 color;
  varying vec2 place;
  varying vec4 tint;
  void main() {
    place = texCoord;
    tint = color;
    gl_Position = vec4(position / worldSize * 2.0 - 1.0, 0.0, 1.0);
  })";

// Medium precision cannot tell the texels of a large page apart.
constexpr const char* kTintingShader = R"(
  precision highp float;
  uniform sampler2D page;
  varying vec2 place;
  varying vec4 tint;
  void main() { gl_FragColor = texture2D(page, place) * tint; })";

constexpr const char* kCopyingShader = R"(
  precision highp float;
  uniform sampler2D page;
  varying vec2 place;
  void main() { gl_FragColor = texture2D(page, place); })";

}  // namespace

TriangleBatch::TriangleBatch() : tinting_(link(kTintingShader)), copying_(link(kCopyingShader)) {
  for (Attribute attribute : {kPosition, kTexCoord, kColor}) glEnableVertexAttribArray(attribute);
  // The colours are already multiplied by alpha, so the source counts in full. An alpha of 0 keeps
  // all of what lies beneath, which makes the result a sum.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

TriangleBatch::Program TriangleBatch::link(const char* fragmentShader) {
  const GLuint program = linkShaderProgram(kVertexShader, fragmentShader, {"position", "texCoord", "color"});
  return {program, glGetUniformLocation(program, "worldSize")};
}

void TriangleBatch::begin(Size worldSize) {
  drawCalls_ = triangles_ = 0;
  for (const Program& program : {tinting_, copying_}) {
    // A uniform belongs to its program and is set on the one in use, so each needs its own turn.
    glUseProgram(program.glName);
    glUniform2f(program.worldSizeLocation, worldSize.width, worldSize.height);
  }
}

void TriangleBatch::select(unsigned glTexture, Paint paint) {
  // Must come before the fields change, because `flush` draws with the old ones.
  if (glTexture != glTexture_ || paint != paint_) flush();
  glTexture_ = glTexture;
  paint_ = paint;
}

void TriangleBatch::addQuad(const std::array<Vertex, 4>& corners) {
  // Both triangles share the diagonal from bottom right to top left and wind the same way.
  add(corners, {0, 1, 2, 2, 1, 3});
}

void TriangleBatch::addTriangle(const std::array<Vertex, 3>& corners) {
  add(corners, {0, 1, 2});
}

void TriangleBatch::add(std::span<const Vertex> corners, std::initializer_list<uint16_t> order) {
  // Indices have 16 bits. After 16383 quads there are 65532 vertices, so the next quad starts a
  // new batch.
  if (vertices_.size() + corners.size() > std::numeric_limits<uint16_t>::max()) flush();
  // Has to precede the insertion, for the old vertex count is the base: a second quad gets 4, 5,
  // 6, 6, 5, 7.
  for (uint16_t corner : order) indices_.push_back(static_cast<uint16_t>(vertices_.size() + corner));
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void TriangleBatch::flush() {
  if (indices_.empty()) return;
  const bool blends = paint_ == Paint::Blend;
  glUseProgram(blends ? tinting_.glName : copying_.glName);
  (blends ? glEnable : glDisable)(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, glTexture_);
  // GL reads these arrays straight from memory during the draw call. The pointers are set anew
  // each time because the vector may have moved.
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
  glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texCoord);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].color);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());

  ++drawCalls_;
  triangles_ += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
