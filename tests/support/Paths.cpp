/*
 * Prefixes a program's name with the directory compiled in as ZINDLE_PROGRAM_DIR, a string
 * literal.
 */
#include "tests/support/Paths.h"

namespace test {

std::string programPath(const std::string& name) {
  return ZINDLE_PROGRAM_DIR "/" + name;
}

}  // namespace test
