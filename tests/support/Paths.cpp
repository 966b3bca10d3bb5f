#include "tests/support/Paths.h"

namespace test {

std::string sourcePath(const std::string& file) {
  return ZINDLE_SOURCE_DIR "/" + file;
}

std::string programPath(const std::string& name) {
  return ZINDLE_PROGRAM_DIR "/" + name;
}

}  // namespace test
