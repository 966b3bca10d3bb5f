/*
 * Carries pictures between SDL surfaces and the engine's images: toImage() takes the surface over
 * and copies its pixels out, while viewAsSurface() copies nothing and lends SDL the image's own
 * memory.
 */
#include "engine/render/SdlSurface.h"

#include <algorithm>

namespace engine {

namespace {

static_assert(sizeof(Color) == 4, "an image's pixels are handed to SDL and GL as they lie");
constexpr Uint32 kImageFormat = SDL_PIXELFORMAT_RGBA32;

int getPitch(const Image& image) {
  return image.getWidth() * static_cast<int>(sizeof(Color));
}

}  // namespace

std::optional<Image> toImage(SdlSurface surface) {
  // Only a conversion of the whole surface resolves a palette or a colour key.
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    // A failed conversion leaves `surface` null, which the next check turns into an empty result.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kImageFormat, 0));
  }
  if (!surface || std::min(surface->w, surface->h) <= 0 ||
      std::max(surface->w, surface->h) > Image::kMaxSide) {
    return {};
  }
  Image image(surface->w, surface->h);
  // Both pitches are given because a surface's rows may end in padding, while the image's are
  // packed: 100 pixels take 400 bytes.
  const int error =
      SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        kImageFormat, image.getPixels().data(), getPitch(image));
  if (error) return {};
  return image;
}

SdlSurface viewAsSurface(const Image& image) {
  // SDL asks for a mutable pointer; freeing the surface leaves these pixels alone.
  auto* pixels = const_cast<Color*>(image.getPixels().data());
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.getWidth(), image.getHeight(), 32,
                                                       getPitch(image), kImageFormat));
}

}  // namespace engine
