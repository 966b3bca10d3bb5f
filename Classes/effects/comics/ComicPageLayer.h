#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/scene/ColorLayer.h"

/// What the comics share: an armature that plays a list of movements once, and the fade to black at the end.
class ComicPageLayer : public engine::ColorLayer {
 public:
  /// Null until `setScene`.
  engine::Armature* getArmature() const { return armature; }

  virtual void comicsCallbackHandler(engine::Armature* sender, engine::MovementEvent event,
                                     const std::string& movement) = 0;

 protected:
  ComicPageLayer();

  static void useFullColorTextures();
  void addCover();
  /// Scaled so that `page`, in the armature's points, covers the window.
  void addArmature(const std::string& name, engine::Size page);
  /// Also stops the music.
  void fadeToBlack(std::function<void()> then);

  engine::Armature* armature = nullptr;
  /// The movements, in the order of playing.
  std::vector<std::string> names;

 private:
  engine::ColorLayer* cover = nullptr;
};
