#pragma once

#include <string>

namespace dev {

/// A new empty directory, removed with all it holds when this goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::string& getPath() const { return path_; }
  std::string getFile(const std::string& name) const { return path_ + "/" + name; }
  /// Returns the file's path.
  std::string writeFile(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

}  // namespace dev
