/*
 * Sets up a particle system from a recipe: the design first, then sizes, position and texture. The
 * texture comes from a file or the cache, or else from a picture embedded in the recipe. Unpacking
 * that picture runs through Base64, decompression and image decoding, and stops at the first step
 * that fails.
 */
#include "Classes/effects/particles/ParticlePreset.h"

#include "Classes/gameplay/state/SharedMembers.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Compression.h"

using namespace engine;

namespace {

// The ball width for which the designs give their sizes.
constexpr double kDesignBallWidth = 38;

std::optional<Image> unpackPicture(const char* preset, std::string_view text) {
  const auto fail = [preset](const char* problem) {
    logError("%s: %s", preset, problem);
    return std::nullopt;
  };
  const auto packed = base64Decode(text);
  if (!packed || packed->empty()) return fail("error decoding textureImageData");
  const auto file = inflateBuffer(*packed);
  if (!file) return fail("error ungzipping textureImageData");
  if (auto image = Image::decode(*file)) return image;
  return fail("error init image with Data");
}

}  // namespace

bool ParticlePreset::initWithRecipe(const Recipe& recipe) {
  if (!initWithDesign(recipe.design)) return false;
  if (recipe.sizes == Sizes::FollowBallWidth) scaleSizesToBallWidth();
  setPosition(recipe.position);
  return loadTexture(recipe);
}

void ParticlePreset::scaleSizesToBallWidth() {
  // Changes the system's own design, after initWithDesign has filled it. A ball 57 wide gives 1.5,
  // so a mean size of 20 becomes 30; the variances stay as they are.
  const auto factor = static_cast<float>(puzzle::ballWidth() / kDesignBallWidth);
  design().startSize.mean *= factor;
  design().endSize.mean *= factor;
}

bool ParticlePreset::loadTexture(const Recipe& recipe) {
  TextureCache* cache = TextureCache::getInstance();
  const bool hasFallback = !recipe.fallbackPicture.empty();
  // A file that has a stand-in is not missed.
  const bool triesFile = !hasFallback || FileUtils::getInstance()->exists(recipe.textureFile);
  // If the file is absent, the cache may still hold the fallback under the file's name, stored
  // below by an earlier effect, which saves unpacking it again.
  setTexture(triesFile ? cache->addImage(recipe.textureFile) : cache->getTextureForKey(recipe.textureFile));
  if (!getTexture() && hasFallback) {
    std::optional<Image> picture = unpackPicture(recipe.name, recipe.fallbackPicture);
    if (!picture) return false;
    setTexture(cache->addImage(std::move(*picture), recipe.textureFile));
  }
  if (!getTexture()) logError("%s: error loading the texture", recipe.name);
  return true;
}
