#pragma once

namespace engine {

enum class BlendMode {
  Alpha,    ///< Covers what is behind it: source alpha, one minus source alpha.
  Additive  ///< Adds light to what is behind it.
};

}  // namespace engine
