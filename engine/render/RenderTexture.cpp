#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/GlView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// Takes the window's place as what is drawn into, for as long as it lives.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height) : canvas_(width, height) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas_.getGlName(), 0);
  }
  ~OffscreenTarget() { glDeleteFramebuffers(1, &framebuffer_); }

 private:
  TexturePage canvas_;
  GLuint framebuffer_ = 0;
};

}  // namespace

Texture* RenderTexture::capture(Node& node, int width, int height) {
  width = std::clamp(width, 1, Image::kMaxSide);
  height = std::clamp(height, 1, Image::kMaxSide);
  const Size size(width, height);
  if (!GlView::getCurrent()) return makeAutoreleased<Texture>(size, nullptr, PixelFormat::RGBA8888);

  const OffscreenTarget target(width, height);
  Renderer& renderer = *Renderer::getInstance();
  renderer.begin(size, {{}, size}, 0);
  if (node.isVisible()) node.visit(renderer, {});
  renderer.batch_->flush();
  // By way of memory, so that the picture gets its reduced copies and a place on a shared page like any
  // other.
  Image image = renderer.readViewport();
  image.unpremultiply();
  return Texture::createWithImage(std::move(image));
}

}  // namespace engine
