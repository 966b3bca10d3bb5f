#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/storage/DirectoryLock.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Sqlite.h"

namespace engine {

/// The file behind `Settings`. Every failure is thrown as a std::runtime_error.
class SettingsDatabase {
 public:
  /// Claims the directory.
  explicit SettingsDatabase(const std::string& directory);

  /// Opens the file and reads all of it. A damaged one is renamed, and a new one gets what could be read.
  Settings::Entries load();
  /// Writes those of `keys` that `entries` has and deletes the others, all or nothing. Not before `load`.
  void save(const Settings::Entries& entries, const std::set<std::string>& keys);

 private:
  void openInto(Settings::Entries& entries);
  bool isIntact();
  void setAside();

  DirectoryLock lock_;
  std::string path_;
  std::optional<sqlite::Connection> connection_;
};

}  // namespace engine
