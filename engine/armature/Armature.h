#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/render/BlendMode.h"
#include "engine/scene/Node.h"

namespace engine {

class Skeleton;

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// A node that plays a skeletal animation, at 60 frames a second. Its content is the box around its rest
/// pose, and its anchor starts at the skeleton's origin. Bones are posed only to be drawn.
class Armature : public Node {
 public:
  /// May start another movement, or remove the armature.
  using MovementCallback = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

  /// From the data registered under `name`. Never null: an unknown name is logged and gives an empty
  /// armature.
  static Armature* create(const std::string& name);
  explicit Armature(const std::string& name);
  ~Armature() override;

  /// Plays a movement from its start, over and over if its data says so. An unknown one is logged and
  /// skipped.
  void play(const std::string& movement);
  /// Plays each movement once, in order; the last pose stays.
  void playWithNames(const std::vector<std::string>& movements);
  void pauseAnimation() { paused_ = true; }
  bool isPlaying() const { return playing_ && !paused_; }
  /// The movement that plays or last played; empty before the first.
  std::string getCurrentMovement() const;

  void setSpeedScale(float scale) { speedScale_ = scale; }
  /// Told of every movement's start and end; the start of the first is told by the call that plays it.
  void setMovementCallback(MovementCallback callback) { callback_ = std::move(callback); }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  const MovementData* findMovement(const std::string& name) const;
  void start(const std::vector<std::string>& movements, bool mayLoop);
  void startNextMovement(float frame);
  void finishMovement();
  void tell(MovementEvent event);

  std::unique_ptr<Skeleton> skeleton_;
  const AnimationData* animation_;
  const MovementData* movement_ = nullptr;
  std::vector<const MovementData*> queue_;
  MovementCallback callback_;
  Vec2 origin_;  ///< The skeleton's, in the node's space.
  float frame_ = 0;
  float speedScale_ = 1;
  BlendMode blendMode_ = BlendMode::Alpha;
  bool playing_ = false;
  bool mayLoop_ = false;
  bool paused_ = false;
};

}  // namespace engine
