#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

/// Finds the files of the asset package, and remembers which were asked for in vain. Game thread only,
/// except for the static functions.
class FileUtils {
 public:
  static FileUtils* getInstance();

  /// The package's directory; by default share/zindle-moor beside the program's own bin directory.
  void setRoot(std::string directory);
  const std::string& getRoot() const { return root_; }
  /// Folders of the package in which a name is looked for before its plain path.
  void setResolutionFolders(std::vector<std::string> folders);

  /// Empty, without a report, when there is no such file. An absolute name stands for itself.
  const std::string& getFullPath(const std::string& name);
  bool exists(const std::string& name) { return !getFullPath(name).empty(); }
  /// For a file that `referrer` names: its name in the referrer's folder if it is there, otherwise `name`.
  std::string findBeside(const std::string& referrer, const std::string& name);
  /// The file's bytes; one that is missing is reported.
  std::optional<std::string> readAsset(const std::string& name);
  /// The file as `parse` reads it. Null when it is missing or does not parse, and reported either way.
  Value readParsedAsset(const std::string& name, std::optional<Value> (*parse)(std::string_view));

  /// Each logs a name once, however often it is reported.
  void reportMissing(const std::string& name);
  void reportDamaged(const std::string& name);
  /// Every name reported so far, missing or damaged.
  const std::set<std::string>& getMissingAssets() const { return missing_; }

  static std::optional<std::string> readFile(const std::string& path);

 private:
  FileUtils();
  std::string search(const std::string& name) const;

  std::string root_;
  std::vector<std::string> resolutionFolders_;
  std::map<std::string, std::string> paths_;
  std::set<std::string> missing_;
};

}  // namespace engine
