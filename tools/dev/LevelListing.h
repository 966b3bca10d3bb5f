#pragma once

#include <string>

namespace dev {

/// What the catalogue builds for a level, as one line of JSON. Scores are given as the level files have them.
/// Empty for a number that has no level.
std::string describeLevel(int number);

}  // namespace dev
