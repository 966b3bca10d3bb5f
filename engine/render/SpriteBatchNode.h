#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Gathers sprites of one picture, so that they follow one another and share a draw call, and keeps that
/// picture loaded while it has none.
class SpriteBatchNode : public Node {
 public:
  static SpriteBatchNode* create(const std::string& file);
  static SpriteBatchNode* createWithTexture(Texture* texture);

  explicit SpriteBatchNode(Texture* texture) : texture_(texture) {}

  Texture* getTexture() const { return texture_.get(); }

 private:
  RefPtr<Texture> texture_;
};

}  // namespace engine
