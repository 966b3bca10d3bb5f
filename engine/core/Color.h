#pragma once

#include <cstdint>

namespace engine {

/// Straight (not premultiplied) colour. Where only a tint is meant, `a` is ignored.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

/// Rounds to the nearest value that a channel can hold.
constexpr std::uint8_t toChannel(float value) {
  return value >= 255 ? 255 : value > 0 ? static_cast<std::uint8_t>(value + 0.5f) : 0;
}

/// One tint on top of another, alpha included.
constexpr Color multiply(Color first, Color second) {
  const auto channel = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
  return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
          channel(first.a, second.a)};
}

}  // namespace engine
