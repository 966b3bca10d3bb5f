/*
 * Plays movements of a skeletal animation on a scene node. Both play calls fill a queue of
 * movement records, and the first is started at once. From then on `update` moves a frame counter,
 * and at a movement's end the counter wraps for a loop or the next in the queue takes over. `draw`
 * hands the counter to the skeleton, which poses its bones from it. The call-back runs in the
 * midst of this and may change the state, so the steps around it are in a strict order.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Skeleton.h"
#include "engine/core/FileUtils.h"

namespace engine {

namespace {

constexpr float kFramesPerSecond = 60;
// Sixty steps of 1/60 s must end a movement of sixty frames, whichever way their sum is rounded.
constexpr float kFrameTolerance = 0.01f;

// The empty record is static because the caller gets a reference, which must outlive this call.
const ArmatureData& findData(const std::string& name) {
  static const ArmatureData kEmpty;
  const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
  if (!data) FileUtils::getInstance()->reportMissing("armature " + name);
  return data ? *data : kEmpty;
}

}  // namespace

Armature* Armature::create(const std::string& name) {
  return makeAutoreleased<Armature>(name);
}

Armature::Armature(const std::string& name)
    : skeleton_(std::make_unique<Skeleton>(findData(name))),
      animation_(ArmatureDataManager::getInstance()->getAnimationData(name)) {
  const Rect bounds = skeleton_->getRestBounds();
  // A rest box from (-20, -10) with size 40 x 50 gives an origin of (20, 10) and an anchor of
  // (0.5, 0.2). An empty box would divide by zero, so it leaves the anchor alone.
  origin_ = -bounds.origin;
  setContentSize(bounds.size);
  if (bounds.size.width > 0 && bounds.size.height > 0) {
    setAnchorPoint({origin_.x / bounds.size.width, origin_.y / bounds.size.height});
  }
}

Armature::~Armature() = default;

const MovementData* Armature::findMovement(const std::string& name) const {
  if (animation_) {
    const auto found = std::ranges::find(animation_->movements, name, &MovementData::name);
    if (found != animation_->movements.end()) return &*found;
  }
  FileUtils::getInstance()->reportMissing("movement " + name);
  return nullptr;
}

void Armature::play(const std::string& movement) {
  start({movement}, true);
}

void Armature::playWithNames(const std::vector<std::string>& movements) {
  start(movements, false);
}

std::string Armature::getCurrentMovement() const {
  return movement_ ? movement_->name : "";
}

void Armature::start(const std::vector<std::string>& movements, bool mayLoop) {
  queue_.clear();
  for (const std::string& name : movements) {
    if (const MovementData* movement = findMovement(name)) queue_.push_back(movement);
  }
  mayLoop_ = mayLoop;
  // The old movement stops even if no name was found. `movement_` then stays, and with it the last
  // pose.
  playing_ = paused_ = false;
  startNextMovement(0);
}

void Armature::startNextMovement(float frame) {
  if (queue_.empty()) return;
  movement_ = queue_.front();
  queue_.erase(queue_.begin());
  skeleton_->setMovement(*movement_);
  frame_ = frame;
  playing_ = true;
  // Told last, so that a movement started by the call-back is not overwritten here.
  tell(MovementEvent::Start);
}

void Armature::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Armature::update(float dt) {
  // `playing_` is set only after `movement_`, so the record is not null below.
  if (!isPlaying()) return;
  frame_ += dt * kFramesPerSecond * speedScale_ * movement_->speedScale;
  if (frame_ >= movement_->duration - kFrameTolerance) finishMovement();
}

void Armature::finishMovement() {
  // The call-back may remove the armature, yet `playing_` is read after it.
  const RefPtr<Armature> keepAlive = this;
  // The tolerance can end a movement slightly early, which would make this negative.
  const float leftOver = std::max(frame_ - movement_->duration, 0.0f);
  if (mayLoop_ && movement_->loop && movement_->duration > 0) {
    // With a duration of 60, frame 190 leaves 130 over and goes on at frame 10, with one
    // LoopComplete for the whole jump.
    frame_ = std::fmod(leftOver, movement_->duration);
    return tell(MovementEvent::LoopComplete);
  }
  frame_ = movement_->duration;
  // Cleared before the call-back, so that finding it set afterwards means that the call-back
  // started a movement. The queue is then already under way and must not be advanced again.
  playing_ = false;
  tell(MovementEvent::Complete);
  if (!playing_) startNextMovement(leftOver);
}

void Armature::tell(MovementEvent event) {
  // A copy, for the call-back may replace itself.
  if (const MovementCallback callback = callback_) callback(this, event, movement_->name);
}

void Armature::draw(Renderer& renderer, const Affine& toWorld) {
  // Shifts the skeleton so that the low corner of its rest box lies at the node's (0, 0).
  skeleton_->draw(renderer, toWorld * Affine{1, 0, 0, 1, origin_.x, origin_.y}, frame_, getColor(),
                  blendMode_);
}

}  // namespace engine
