/*
 * Prepares a texture and a vertex buffer once and then draws them over and over. The picture and
 * the bubble share one sheet, so a single draw call needs no change of texture. The constructor
 * leaves its program, buffer, texture and blending set in the context, and drawFrame relies on
 * finding them there.
 */
#include "engine/render/BareLoop.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

constexpr int kColumns = 11, kRows = 24;
constexpr int kBubbleTexels = 64;

// One attribute carries the place in the window in xy and the place in the sheet in zw. Window
// fractions from 0 to 1 become clip coordinates from -1 to 1.
constexpr const char* kVertexShader = R"(
  attribute vec4 corner;
  varying vec2 place;
  void main() {
    place = corner.zw;
    gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0);
  })";

constexpr const char* kFragmentShader = R"(
  precision mediump float;
  uniform sampler2D sheet;
  varying vec2 place;
  void main() { gl_FragColor = texture2D(sheet, place); })";

/// Both in fractions: of the window, and of the sheet.
struct Corner {
  // The order matters: the two members are read together as the shader's single vec4.
  Vec2 position;
  Vec2 texCoord;
};

/// The picture, and one bubble in the rows after it.
Image paintSheet(int width, int pictureHeight) {
  Image sheet(width, pictureHeight + kBubbleTexels);
  for (int y = 0; y < pictureHeight; ++y) {
    for (int x = 0; x < width; ++x) sheet.at(x, y) = {toChannel(x % 256), toChannel(y % 256), 96, 255};
  }
  constexpr float kRadius = kBubbleTexels / 2;
  for (int y = 0; y < kBubbleTexels; ++y) {
    for (int x = 0; x < kBubbleTexels; ++x) {
      if (Vec2(x, y).distance({kRadius, kRadius}) < kRadius)
        sheet.at(x, pictureHeight + y) = {40, 120, 220, 230};
    }
  }
  return sheet;
}

void upload(const Image& sheet) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter expects mipmaps, and without them the texture would sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // OpenGL ES 2 demands clamping for textures whose sides are not powers of two, as a sheet of the
  // window's size may well be.
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheet.getWidth(), sheet.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               sheet.getPixels().data());
}

std::vector<Corner> layOutBoard(Size window, Size sheet) {
  std::vector<Corner> corners;
  const auto addQuad = [&corners](const Rect& target, const Rect& source) {
    // Two triangles that share a diagonal, written out as six corners because there is no index
    // buffer.
    for (Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
      corners.push_back(
          {target.origin + target.size.at(at.x, at.y), source.origin + source.size.at(at.x, at.y)});
    }
  };
  // With a window 600 high the sheet has 664 rows, so the picture ends at 600 / 664, about 0.904,
  // and the bubble begins there.
  const Rect picture(0, 0, 1, window.height / sheet.height);
  const Rect bubble(0, picture.maxY(), kBubbleTexels / sheet.width, kBubbleTexels / sheet.height);
  // The half makes room for the shifted odd rows. The height is corrected for the window's shape
  // to keep bubbles round: in 400 by 800 both sides come to about 35 pixels.
  const float width = 1 / (kColumns + 0.5f), height = width * window.width / window.height;
  // Triangles are blended in buffer order, so the picture must come before the bubbles that lie
  // over it.
  addQuad({0, 0, 1, 1}, picture);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Rows are spread evenly, the first at 0 and the last ending at 1, and overlap if the window
      // is too low for 24 of them.
      addQuad({(column + row % 2 * 0.5f) * width, (1 - height) * row / (kRows - 1), width, height}, bubble);
    }
  }
  return corners;
}

void upload(const std::vector<Corner>& corners) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STATIC_DRAW);
  // The null pointer means offset 0 in the buffer bound above, so the binding must come first.
  // Location 0 must be that of "corner".
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glEnableVertexAttribArray(0);
}

}  // namespace

BareLoop::BareLoop(Size size) {
  const Image sheet = paintSheet(static_cast<int>(size.width), static_cast<int>(size.height));
  const std::vector<Corner> corners = layOutBoard(size, sheet.getSize());
  upload(sheet);
  upload(corners);
  // Six corners for each of 265 quads, 1590 in all.
  vertexCount_ = static_cast<int>(corners.size());
  glUseProgram(linkShaderProgram(kVertexShader, kFragmentShader, {"corner"}));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void BareLoop::drawFrame() const {
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
  glFinish();
}

}  // namespace engine
