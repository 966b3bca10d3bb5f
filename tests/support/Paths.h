#pragma once

#include <string>

namespace test {

/// A file of the source tree, given from its root.
std::string sourcePath(const std::string& file);
/// One of the built programs.
std::string programPath(const std::string& name);

}  // namespace test
