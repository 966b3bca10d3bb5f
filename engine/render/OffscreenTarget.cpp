/*
 * Sends drawing to a page's texture through a framebuffer of its own, and puts back the binding it
 * found when it ends, so nested targets must end in reverse order.
 */
#include "engine/render/OffscreenTarget.h"

#include <GLES2/gl2.h>

#include "engine/render/TexturePage.h"

namespace engine {

OffscreenTarget::OffscreenTarget(const TexturePage& page) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.getGlName(), 0);
}

OffscreenTarget::~OffscreenTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, previous_);
  glDeleteFramebuffers(1, &framebuffer_);
}

}  // namespace engine
