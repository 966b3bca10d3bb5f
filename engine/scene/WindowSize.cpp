/*
 * Turns text such as 480x800 into a size, or throws with the accepted ranges in the message.
 */
#include "engine/scene/WindowSize.h"

#include <stdexcept>

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr int kMinSide = 240;
constexpr int kMaxSide = 4096;
constexpr int kMaxAspect = 3;

}  // namespace

Size parseWindowSize(std::string_view text) {
  const auto sides = split(text, 'x');
  const int width = parseInt(sides.front()).value_or(0);
  const int height = parseInt(sides.back()).value_or(0);
  // Two bounds are enough: with the width at most the height, both sides lie from 240 to 4096, and
  // the product below cannot overflow.
  const bool inRange = sides.size() == 2 && width >= kMinSide && height <= kMaxSide;
  if (inRange && width <= height && height <= kMaxAspect * width) return {width, height};
  throw std::invalid_argument(
      format("bad size \"%s\": give WIDTHxHEIGHT, each from %d to %d, and the height 1 to %d times the width",
             std::string(text).c_str(), kMinSide, kMaxSide, kMaxAspect));
}

}  // namespace engine
