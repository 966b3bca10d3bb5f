#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/render/Image.h"
#include "tools/dev/TemporaryDirectory.h"

namespace test {

/// An empty asset package that takes the real one's place, for a test to fill.
class ScratchPackage {
 public:
  ScratchPackage() { engine::FileUtils::getInstance()->setRoot(root_.getPath()); }

  void add(const std::string& name, std::string_view bytes) { std::ofstream(makeRoomFor(name)) << bytes; }
  void add(const std::string& name, const engine::Image& image) {
    EXPECT_TRUE(image.savePng(makeRoomFor(name)));
  }
  void addPlist(const std::string& name, const std::string& members) {
    add(name, "<plist><dict>" + members + "</dict></plist>");
  }

 private:
  std::string makeRoomFor(const std::string& name) const {
    const std::filesystem::path path = root_.getFile(name);
    std::filesystem::create_directories(path.parent_path());
    return path;
  }

  dev::TemporaryDirectory root_;
};

/// The names reported missing or damaged so far.
inline const std::set<std::string>& reportedAssets() {
  return engine::FileUtils::getInstance()->getMissingAssets();
}

}  // namespace test
