#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the sprite sheets loaded so far, by name. Holds them for the rest of the run.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  /// Reads a sheet (docs/formats.md) unless it was read before; a missing or damaged one is logged.
  /// `texture`, if given, stands for the picture that the sheet names.
  void addSpriteFramesWithFile(const std::string& plist, Texture* texture = nullptr);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);

  /// Null, silently, for an unknown name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

 private:
  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_set<std::string> loadedSheets_;
};

}  // namespace engine
