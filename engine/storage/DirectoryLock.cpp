#include "engine/storage/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

int createAndOpen(const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw std::runtime_error(error.message());
  // A browser that the game starts must not inherit the claim.
  const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error(std::strerror(errno));
  return descriptor;
}

}  // namespace

DirectoryLock::DirectoryLock(const std::string& directory) : descriptor_(createAndOpen(directory)) {
  // Any other error is a file system without locks, which is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("another instance of the game is already running there");
  }
}

DirectoryLock::~DirectoryLock() {
  close(descriptor_);
}

}  // namespace engine
