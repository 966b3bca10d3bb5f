#pragma once

namespace puzzle {

/// Has the pictures and sounds that nearly every level uses made ready ahead of the first, and kept between
/// levels. Decoding one takes up to several frames' time, which would show in the middle of a shot.
void preloadLevelAssets();

}  // namespace puzzle
