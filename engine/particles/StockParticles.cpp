/*
 * Builds two particle systems from designs written in code. Both use one soft white dot, painted
 * on first need and then found again in the texture cache, so the colours come wholly from the
 * designs.
 */
#include "engine/particles/StockParticles.h"

#include <algorithm>

#include "engine/render/TextureCache.h"

namespace engine::stockParticles {

namespace {

Image paintSoftDot() {
  constexpr int kSide = 32;
  constexpr float kRadius = kSide / 2;
  Image dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured from the middle of the pixel, in radii: the first column lies at -15.5 / 16,
      // about -0.97.
      const Vec2 fromMiddle = Vec2(x + 0.5f - kRadius, y + 0.5f - kRadius) / kRadius;
      // Falls from 1 in the middle to 0 at the rim; the corners would be negative. Squaring it
      // below softens the edge: halfway out, 0.75 becomes 0.56, an alpha of about 143.
      const float nearness = std::max(1 - fromMiddle.lengthSquared(), 0.0f);
      dot.at(x, y) = kWhite.withAlpha(toChannel(255 * nearness * nearness));
    }
  }
  return dot;
}

Texture* getSoftDot() {
  const std::string key = "stock particle";
  TextureCache* cache = TextureCache::getInstance();
  Texture* cached = cache->getTextureForKey(key);
  return cached ? cached : cache->addImage(paintSoftDot(), key);
}

}  // namespace

ParticleSystem* galaxy() {
  // The negative radial pull bends the particles back while the tangential one drives them round,
  // which makes the swirl. About 70 * 0.6 = 42 would be alive at once, so the count of 40 is what
  // limits them.
  constexpr ParticleDesign kGalaxy{
      .count = 40,
      .duration = ParticleDesign::kEndless,
      .emissionRate = 70,
      .blendMode = BlendMode::Additive,
      .life = {0.6f, 0.2f},
      .angle = {0, 180},
      .positionVariance = {4, 4},
      .startSize = {12, 4},
      .endSize = {2, 0},
      .startColor = {.mean = {0.6f, 0.45f, 1, 1}},
      .endColor = {.mean = {0.3f, 0.1f, 0.6f, 0}},
      .speed = {135, 35},
      .radialAcceleration = {-260, 0},
      .tangentialAcceleration = {380, 80},
  };
  return ParticleSystem::create(kGalaxy, getSoftDot());
}

// The rate makes the whole count due within the burst: 20 particles need 500 a second. An average
// one slows as it flies and gets 130 * 0.5 - 130 * 0.25 / 2, about 49 points, from the middle.
ParticleSystem* explosion(int count) {
  constexpr float kBurstSeconds = 0.04f;
  const ParticleDesign design{
      .count = count,
      .duration = kBurstSeconds,
      .emissionRate = count / kBurstSeconds,
      .life = {0.5f, 0.15f},
      .angle = {0, 180},
      .startSize = {18, 6},
      .endSize = {6, 2},
      .endColor = {.mean = {1, 1, 1, 0}},
      .speed = {130, 45},
      .radialAcceleration = {-130, 0},
  };
  return ParticleSystem::create(design, getSoftDot());
}

}  // namespace engine::stockParticles
