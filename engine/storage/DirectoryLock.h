#pragma once

#include <string>

namespace engine {

/// Claims a directory for this process. The system ends the claim with the process, so none is ever left
/// over.
class DirectoryLock {
 public:
  /// Creates the directory if need be. Throws std::runtime_error when it cannot, or it is claimed already.
  explicit DirectoryLock(const std::string& directory);
  ~DirectoryLock();

  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace engine
