#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/render/Image.h"

namespace test {

/// An empty asset package that takes the real one's place, for a test to fill.
class ScratchPackage {
 public:
  ScratchPackage() {
    EXPECT_NE(mkdtemp(root_.data()), nullptr);
    engine::FileUtils::getInstance()->setRoot(root_);
  }
  ~ScratchPackage() { std::filesystem::remove_all(root_); }

  void add(const std::string& name, std::string_view bytes) { std::ofstream(makeRoomFor(name)) << bytes; }
  void add(const std::string& name, const engine::Image& image) {
    EXPECT_TRUE(image.savePng(makeRoomFor(name)));
  }
  void addPlist(const std::string& name, const std::string& members) {
    add(name, "<plist><dict>" + members + "</dict></plist>");
  }

 private:
  std::string makeRoomFor(const std::string& name) const {
    const auto path = std::filesystem::path(root_) / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
  }

  std::string root_ = testing::TempDir() + "package-XXXXXX";
};

/// The names reported missing or damaged so far.
inline const std::set<std::string>& reportedAssets() {
  return engine::FileUtils::getInstance()->getMissingAssets();
}

}  // namespace test
