/*
 * Creates batch nodes from a texture, or from a file through the shared cache; a missing file
 * leaves the texture null.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
  return createWithTexture(TextureCache::getInstance()->addImage(file));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
  return makeAutoreleased<SpriteBatchNode>(texture);
}

}  // namespace engine
