#pragma once

#include <string>

namespace test {

/// One of the built programs.
std::string programPath(const std::string& name);

}  // namespace test
