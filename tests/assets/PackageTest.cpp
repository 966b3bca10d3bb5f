/*
 * Loads the files of the asset package by kind and expects no error in the log and no missing
 * asset at the end. The files are grouped by extension, and a table pairs each extension with the
 * function that loads and checks one file. The engine's caches are shared by all loads, so the
 * order of the table matters: what one file registers is there for the next. Each handled group is
 * struck off the list, which leaves the kinds that have no loader.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/LayoutReader.h"
#include "tools/dev/Session.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void loadPicture(const std::string& file) {
  EXPECT_TRUE(TextureCache::getInstance()->addImage(file));
}

// Two kinds of file share the .plist ending. One with a non-empty "frames" dictionary is loaded as
// a sprite sheet, any other as a particle design.
void loadSheetOrParticles(const std::string& file) {
  const Value plist = loadPlistAsset(file);
  const auto& frames = plist["frames"].asDictionary();
  if (frames.empty()) {
    EXPECT_TRUE(ParticleSystem::create(file));
    return;
  }
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  // This must run before the sheet is added: afterwards its own frames would be found and each
  // would look like a duplicate.
  for (const auto& [name, record] : frames)
    EXPECT_FALSE(cache->getSpriteFrameByName(name)) << name << " is in two sheets";
  cache->addSpriteFramesWithFile(file);
  for (const auto& [name, record] : frames) EXPECT_TRUE(cache->getSpriteFrameByName(name)) << name;
}

// Measures each digit in a label of its own, so that a missing glyph isn't hidden by the width of
// the others.
void loadBitmapFont(const std::string& file) {
  for (char digit = '0'; digit <= '9'; ++digit)
    EXPECT_GT(BitmapLabel::create({digit}, file)->getContentSize().width, 0) << digit;
}

void loadTypeface(const std::string& file) {
  EXPECT_GT(TextLabel::create("Moor", file, 30)->getContentSize().width, 0);
}

void loadLayout(const std::string& file) {
  // The kit is not a layout, but every layout is read with it.
  if (file != "kit.json") {
    EXPECT_TRUE(LayoutReader::read(file));
  }
}

// The armature is created by the file's stem, so "bear.ExportJson" must define an armature called
// "bear".
void loadArmature(const std::string& file) {
  ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
  EXPECT_GT(Armature::create(fs::path(file).stem())->getContentSize().width, 0);
}

// Has no check of its own; a failure shows through the log sink that the test installs.
void loadSound(const std::string& file) {
  Audio::getInstance()->preloadEffect(file);
}

void loadText(const std::string& file) {
  EXPECT_TRUE(FileUtils::getInstance()->readAsset(file));
}

struct Loader {
  // Compared exactly with the extension of the path, so it includes the dot and its case counts.
  const char* extension;
  void (*load)(const std::string& file);
};

// Sheets come before the layouts and armatures that may name their frames.
constexpr Loader kLoaders[] = {
    {".png", loadPicture},    {".jpg", loadPicture},         {".plist", loadSheetOrParticles},
    {".fnt", loadBitmapFont}, {".ttf", loadTypeface},        {".json", loadLayout},
    {".ogg", loadSound},      {".ExportJson", loadArmature}, {".txt", loadText},
};

// Paths are kept relative to the package root, the form in which the loaders pass them to the
// engine. The sets are sorted, so files of one kind load in the same order on each run.
std::map<std::string, std::set<std::string>> listPackageByExtension() {
  const fs::path root = FileUtils::getInstance()->getRoot();
  std::map<std::string, std::set<std::string>> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[entry.path().extension()].insert(entry.path().lexically_relative(root));
  return files;
}

}  // namespace

TEST(Package, TheEngineLoadsEveryFileWithoutComplaint) {
  dev::Session session({.saves = false});
  // Must be set before the device is opened. SDL's dummy driver lets that work on a machine
  // without sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  ASSERT_TRUE(Audio::getInstance()->openDevice());
  // Installed before the first file is loaded, so that an error logged inside a loader fails the
  // test under the name of the file being traced.
  setLogSink([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });

  auto files = listPackageByExtension();
  for (const auto& [extension, load] : kLoaders) {
    // Indexing creates an empty set for an absent extension, so a table row without files fails
    // here and does not crash.
    EXPECT_FALSE(files[extension].empty()) << "no " << extension << " file";
    for (const std::string& file : files[extension]) {
      SCOPED_TRACE(file);
      load(file);
    }
    // Also removes an empty set made by the lookup above, which would otherwise remain in the map
    // and fail the last check.
    files.erase(extension);
  }

  EXPECT_THAT(files, testing::IsEmpty()) << "the engine reads no such kind of file";
  EXPECT_THAT(FileUtils::getInstance()->getMissingAssets(), testing::IsEmpty());
  Audio::getInstance()->closeDevice();
}
