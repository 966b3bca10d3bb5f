#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// Nothing for a null, empty or oversized surface.
std::optional<Image> toImage(SdlSurface surface);
/// For reading only, and only while the image lives.
SdlSurface viewAsSurface(const Image& image);

}  // namespace engine
