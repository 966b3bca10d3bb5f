/*
 * Makes a uniquely named directory under the system's temporary path, writes files into it on
 * request and removes it on destruction.
 */
#include "tools/dev/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace dev {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() : path_(fs::temp_directory_path() / "zindle-XXXXXX") {
  // mkdtemp replaces the X's within path_ itself, which then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the directory " + path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TemporaryDirectory::writeFile(const std::string& name, const std::string& content) const {
  const fs::path file = getFile(name);
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file, std::ios::binary) << content)) throw std::runtime_error("cannot write " + name);
  return file;
}

}  // namespace dev
