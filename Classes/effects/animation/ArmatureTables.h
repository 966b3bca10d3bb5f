#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/armature/ArmatureData.h"

/// What the skeletal animations that are built in code are written in.
namespace armature_tables {

/// A row of a table, or put together by name: `at(40).moved({0, 20}).hidden()`.
struct Key {
  int frame;
  engine::Vec2 position{};  ///< From the bone's rest pose.
  float turn = 0;           ///< Radians, clockwise.
  engine::Vec2 scale{1, 1};
  std::optional<uint8_t> alpha{};
  engine::Easing easing = engine::Easing::Linear;  ///< Of the way to the next key.
  int display = 0;
  bool tween = true;

  Key moved(engine::Vec2 offset) const { return with(&Key::position, offset); }
  Key turned(float degrees) const { return with(&Key::turn, engine::toRadians(degrees)); }
  Key scaled(float factor) const { return with(&Key::scale, engine::Vec2(factor, factor)); }
  Key hidden() const { return with(&Key::alpha, uint8_t{0}); }
  Key shown() const { return with(&Key::alpha, uint8_t{255}); }
  Key eased(engine::Easing kind) const { return with(&Key::easing, kind); }
  Key showing(int index) const { return with(&Key::display, index); }
  /// The same pose at another frame.
  Key again(int later) const { return with(&Key::frame, later); }
  /// Keeps its pose until the next key.
  Key held() const { return with(&Key::tween, false); }

 private:
  template <class Field, class Value>
  Key with(Field Key::*field, Value value) const {
    Key changed = *this;
    changed.*field = value;
    return changed;
  }
};

using Keys = std::vector<Key>;

inline Key at(int frame) {
  return {frame};
}

struct Track {
  const char* bone;
  Keys keys;
};

engine::MovementData makeMovement(const char* name, int frames, const std::vector<Track>& tracks,
                                  float speedScale = 1);

struct Tables {
  std::vector<engine::BoneData> bones;
  std::vector<engine::MovementData> movements;
  std::vector<engine::TextureData> textures;
};

/// Registers what `makeTables` returns as the armature `name`, unless that was done before.
void registerOnce(const std::string& name, Tables (*makeTables)());

}  // namespace armature_tables
