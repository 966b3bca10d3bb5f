#pragma once

namespace engine {

/// The least that a texture must keep of its picture. No format ever strips or coarsens an alpha channel that
/// the picture has, and since textures share pages, all of them are stored with eight bits to a channel.
enum class PixelFormat { RGBA8888, RGB888, RGB5A1 };

}  // namespace engine
