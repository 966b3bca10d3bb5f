#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/GlView.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/Node.h"

namespace engine {

Texture* RenderTexture::capture(Node& node, int width, int height) {
  width = std::clamp(width, 1, Image::kMaxSide);
  height = std::clamp(height, 1, Image::kMaxSide);
  const Size size(width, height);
  if (!GlView::getCurrent()) return makeAutoreleased<Texture>(size, nullptr, PixelFormat::RGBA8888);

  const TexturePage canvas(width, height);
  const OffscreenTarget target(canvas);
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
