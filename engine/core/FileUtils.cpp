/*
 * Turns asset names into full paths and reads the files behind them. A lookup tries the resolution
 * folders in their order, then the root; a path once found is kept until the root or the folders
 * change, while a miss is searched for again. Failed reads of assets end in one set of names,
 * which limits the log.
 */
#include "engine/core/FileUtils.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string installedRoot() {
  // A program at /opt/x/bin/game gives /opt/x after the two parent steps. If the link cannot be
  // read, the path is empty and the root becomes relative.
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "zindle-moor";
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static auto* instance = new FileUtils;
  return instance;
}

FileUtils::FileUtils() : root_(installedRoot()) {}

void FileUtils::setRoot(std::string directory) {
  root_ = std::move(directory);
  paths_.clear();
}

void FileUtils::setResolutionFolders(std::vector<std::string> folders) {
  resolutionFolders_ = std::move(folders);
  paths_.clear();
}

const std::string& FileUtils::getFullPath(const std::string& name) {
  // The reference returned points into the map. Further lookups leave it valid, but setRoot() and
  // setResolutionFolders() clear the map and end it.
  std::string& path = paths_[name];
  if (path.empty()) path = search(name);
  return path;
}

std::string FileUtils::search(const std::string& name) const {
  for (const std::string& folder : resolutionFolders_) {
    if (const fs::path path = fs::path(root_) / folder / name; isFile(path)) return path;
  }
  const fs::path path = fs::path(root_) / name;
  return isFile(path) ? path.string() : "";
}

std::string FileUtils::findBeside(const std::string& referrer, const std::string& name) {
  // For "ui/menu.json" the prefix is "ui/". Without a slash, npos + 1 wraps to 0 and the prefix is
  // empty.
  const std::string neighbour = referrer.substr(0, referrer.rfind('/') + 1) + name;
  return exists(neighbour) ? neighbour : name;
}

std::optional<std::string> FileUtils::readAsset(const std::string& name) {
  auto bytes = readFile(getFullPath(name));
  if (!bytes) reportMissing(name);
  return bytes;
}

Value FileUtils::readParsedAsset(const std::string& name, std::optional<Value> (*parse)(std::string_view)) {
  const auto text = readAsset(name);
  if (!text) return {};
  if (auto value = parse(*text)) return std::move(*value);
  reportDamaged(name);
  return {};
}

void FileUtils::reportMissing(const std::string& name) {
  // Both reports share the set, so a name already logged as missing is not logged again as
  // damaged.
  if (missing_.insert(name).second) logError("Missing asset: %s", name.c_str());
}

void FileUtils::reportDamaged(const std::string& name) {
  if (missing_.insert(name).second) logError("Damaged asset: %s", name.c_str());
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Fewer bytes than the measured size count as failure; an empty file succeeds with an empty
  // string.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace engine
