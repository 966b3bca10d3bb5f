// A bubble's state, and its share of the board's bookkeeping.
#include "Classes/gameplay/board/Ball.h"

#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BoardProtocol.h"
#include "Classes/gameplay/board/Physics.h"
#include "Classes/gameplay/state/Settings.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr Material kGlass{.friction = 0.5f, .restitution = 0.5f, .density = 0.1f};
constexpr float kLinearDamping = 0.1f;
constexpr float kGravityScale = 0.12f;

/// Stores `value`, and tells whether that made a difference.
template <class T>
bool change(T& field, T value) {
  // std::exchange returns the old value, so the field is already updated when the two are
  // compared.
  return std::exchange(field, value) != value;
}

}  // namespace

// Only the empty frame is set during construction, so updateSprite has to follow before `color`
// shows.
Ball::Ball(b2World* world, Vec2 position, float diameter, int color, Cell cell)
    : color(color), colorBlind(classic::Settings::getInstance()->GetColorblind()), cell(cell) {
  Init(world, position, diameter);
}

Ball::~Ball() {
  if (!body) return;
  // The scene graph may keep the sprite for longer.
  sprite->SetUsePhysics(false);
  sprite->setBody(nullptr);
  // The world is reached through the body, so it must still exist here.
  body->GetWorld()->DestroyBody(body);
}

void Ball::Init(b2World* world, Vec2 position, float diameter) {
  RenewUID();
  sprite = TrackableSprite::create();
  sprite->setSpriteFrame(GetAnimationAtlas(kEmpty));
  if (world) createBody(world, position, diameter);
  createOverlays();
  sprite->stretchTo({diameter, diameter});
  sprite->setPosition(position);
  // Read after stretchTo, so it is the scale at which the picture is one diameter wide. The scale
  // animations return to it.
  baseScale = sprite->getScaleX();
}

void Ball::createBody(b2World* world, Vec2 position, float diameter) {
  // A b2BodyDef is static by default, so the bubble hangs still until startFalling.
  b2BodyDef definition;
  definition.position = toMetres(position);
  definition.linearDamping = kLinearDamping;
  definition.gravityScale = kGravityScale;
  body = world->CreateBody(&definition);

  const b2CircleShape circle = circleOf(diameter / 2);
  b2FixtureDef fixture = fixtureOf(circle, kGlass, kBubbleCategory);
  // Leads from the fixture back to the bubble. It owns nothing, and stays valid because the
  // destructor destroys the body and its fixtures.
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // Box2D copies the shape, so the local circle may go out of scope.
  body->CreateFixture(&fixture);
  sprite->setBody(body);
  sprite->setPointsPerMetre(SharedConstants::getInstance()->GetPTRatio());
}

// Needs a body, so the bubble must have been made with a world.
void Ball::startFalling() {
  sprite->SetUsePhysics(true);
  body->SetType(b2_dynamicBody);
  body->SetAwake(true);
}

void Ball::stopFalling() {
  sprite->SetUsePhysics(false);
  body->SetLinearDamping(kLinearDamping);
  body->SetGravityScale(kGravityScale);
  // Box2D refuses to change a body's type or transform during a step. The sprite is already
  // detached by then, but the body stays dynamic until a call outside a step.
  if (body->GetWorld()->IsLocked()) return;
  body->SetType(b2_staticBody);
  // Keeps the position and clears the rotation picked up in flight.
  body->SetTransform(body->GetPosition(), 0);
}

Vec2 Ball::GetWorldPosition() const {
  const Node* parent = sprite->getParent();
  return parent ? parent->convertToWorldSpace(GetPosition()) : GetPosition();
}

// The sprite hangs two levels down, in an inner node of the holder.
Node* Ball::GetHolder() const {
  const Node* inner = sprite->getParent();
  return inner ? inner->getParent() : nullptr;
}

void Ball::SetBoard(BoardProtocol* newBoard) {
  // Joining the same board twice would count the colours twice.
  if (newBoard == board) return;
  if (board) leaveBoard();
  board = newBoard;
  if (board) joinBoard();
}

// Reports everything that the setters stored while there was no board. Both colours are counted,
// so a bubble without a second colour also reports kEmpty.
void Ball::joinBoard() {
  board->AddColor(color);
  board->AddColor(secondaryColor);
  board->updateUIDForBall(this);
  if (isBomb) board->AddBomb(this);
  if (iceLevel > 0) board->AddIce(this);
  if (spreadingType != kNotSpreading) board->AddSpreading(this);
  if (isCloud) board->AddClouds(this);
  if (isColoringBomb) board->AddColorBombs(this);
  if (turretRadius != 0) board->AddTurrets(this);
  if (isGravity) board->AddGravityBubbles(this);
}

// Mirrors joinBoard for the colours, so the census balances. The lists are asked to drop the
// bubble whatever its flags say.
void Ball::leaveBoard() {
  board->DeleteColor(color);
  board->DeleteColor(secondaryColor);
  board->DeleteBomb(this);
  board->DeleteIce(this);
  board->DeleteSpreading(this);
  board->DeleteClouds(this);
  board->DeleteColorBombs(this);
  board->DeleteTurrets(this);
  board->DeleteGravityBubbles(this);
}

// Off the board this does nothing; joinBoard catches up from the stored properties.
void Ball::setListed(bool listed, ListOperation add, ListOperation remove) {
  if (board) (board->*(listed ? add : remove))(this);
}

void Ball::SetUID(int value) {
  uid = value;
  if (board) board->updateUIDForBall(this);
}

// The slot must still hold the old colour when DeleteColor reads it, so it is written last.
void Ball::replaceCountedColor(int& slot, int value) {
  if (board) {
    board->DeleteColor(slot);
    board->AddColor(value);
  }
  slot = value;
}

void Ball::SetColor(int value) {
  replaceCountedColor(color, value);
}

void Ball::SetSecondaryColor(int value) {
  replaceCountedColor(secondaryColor, value);
}

// Level 1 shows the ice alone, level 2 adds the ribbon. Going from 2 to 1 calls AddIce again for a
// bubble that is already listed.
void Ball::SetIceLevel(int value) {
  if (!change(iceLevel, value)) return;
  overlays[kIceOverlay]->setVisible(value > 0);
  ribbon->setVisible(value >= kThickIce);
  setListed(value > 0, &BoardProtocol::AddIce, &BoardProtocol::DeleteIce);
}

void Ball::SetShield(int value, bool show) {
  // `change` stands first so that the value is stored even when `show` is false.
  if (change(shield, value) && show) updateIceSwampPlanetSprite();
}

void Ball::SetIsBomb(bool value) {
  if (!change(isBomb, value)) return;
  setPulsing(value);
  setListed(value, &BoardProtocol::AddBomb, &BoardProtocol::DeleteBomb);
}

void Ball::SetIsSlime(bool value, bool show) {
  if (change(isSlime, value) && show) showOverlays({kSlimeOverlay}, value);
}

void Ball::SetSpreadingType(int value) {
  if (!change(spreadingType, value)) return;
  setListed(value != kNotSpreading, &BoardProtocol::AddSpreading, &BoardProtocol::DeleteSpreading);
  showOverlays({kSpreadingOverlay}, value != kNotSpreading);
  if (value == kWater) overlays[kSpreadingOverlay]->setSpriteFrame("water.png");
}

void Ball::SetIsSnow(bool value, bool show) {
  if (!change(isSnow, value)) return;
  // Goes through the setter, so the bubble also leaves the board's spreading list and loses the
  // water overlay, even when `show` is false.
  if (value && spreadingType == kWater) SetSpreadingType(kNotSpreading);
  if (show) updateIceSwampPlanetSprite();
}

void Ball::SetIsCandy(bool value, bool show) {
  if (change(isCandy, value) && show) showOverlays({kFireOverlay}, value);
}

void Ball::SetIsCloud(bool value) {
  if (!change(isCloud, value)) return;
  setListed(value, &BoardProtocol::AddClouds, &BoardProtocol::DeleteClouds);
  if (board) SetColor(value ? kCloud : kEmpty);
}

void Ball::SetIsGravity(bool value, bool show) {
  if (!change(isGravity, value)) return;
  setListed(value, &BoardProtocol::AddGravityBubbles, &BoardProtocol::DeleteGravityBubbles);
  if (show) showOverlays({kSnitchOverlay, kSnitchClosedOverlay}, value);
}

void Ball::SetTurretRadius(int value, bool show) {
  if (!change(turretRadius, value)) return;
  const bool isTurret = value != 0;
  setListed(isTurret, &BoardProtocol::AddTurrets, &BoardProtocol::DeleteTurrets);
  if (!show) return;
  showOverlays({kLaserEyeOverlay}, isTurret);
  // A new radius on an existing turret restarts the rings, because their reach is fixed when they
  // start.
  stopEyeAnimation();
  if (isTurret) startEyeAnimation();
}

void Ball::SetIsColoringBomb(bool value, bool show) {
  if (!change(isColoringBomb, value)) return;
  setListed(value, &BoardProtocol::AddColorBombs, &BoardProtocol::DeleteColorBombs);
  if (show) showOverlays({kColorBombOverlay, kColorBombColorOverlay}, value);
}

void Ball::SetIsColorRandomizer(bool value, bool show) {
  if (change(isColorRandomizer, value) && show) setGlowing(kPaintBallOverlay, kPaintBallGlowOverlay, value);
}

void Ball::SetIsMiniBomb(bool value, bool show) {
  if (change(isMiniBomb, value) && show) setGlowing(kSeismicOverlay, kSeismicGlowOverlay, value);
}

// Goes through the setters, so a bubble on a board also leaves its lists. The new id cuts it off
// from whatever is filed under the old one, such as its armour level; with `newUID` false that
// record still applies.
void Ball::setNone(bool newUID) {
  // Takes off the armour pictures, whose tags are positive.
  removeDecorations([](const Node* child) { return child->getTag() > 0; });
  if (newUID) RenewUID();
  SetColor(kEmpty);
  SetSecondaryColor(kEmpty);
  SetIceLevel(0);
  SetIsBomb(false);
  SetIsSlime(false);
  SetIsCandy(false);
  SetIsHint(false);
  SetSpreadingType(kNotSpreading);
  SetIsCloud(false);
  SetIsColorRandomizer(false);
  SetIsMiniBomb(false);
  SetIsSnow(false);
  SetShield(0);
  SetIsColoringBomb(false);
  SetTurretRadius(0);
  SetIsGravity(false);
  updateSprite();
}

void Ball::copyVisualFrom(const Ball* source, bool copyFrames) {
  // Comes before drawShields, which tags the pictures by id. Afterwards both bubbles share the id,
  // and so the armour record, until one of them gets another.
  SetUID(source->uid);
  if (const int armor = source->board ? source->board->GetArmorBubbleManager()->GetArmor(source) : 0) {
    ArmorBubbleManager::drawShields(this, armor);
  }
  copyProperties(*source);
  if (!copyFrames) return;
  // Real colours can be drawn from the copied properties; for kEmpty and anything below it the
  // frames are taken from the source.
  if (source->color > kEmpty) {
    updateSprite();
  } else {
    copyFramesFrom(*source);
  }
}

// Uses the setters, so overlays and the lists of this bubble's own board follow. The water type is
// set before the snow, which removes it.
void Ball::copyProperties(const Ball& source) {
  colorBlind = source.colorBlind;
  SetIsCloud(source.isCloud);  // First, because it has a say in the colour.
  SetColor(source.color);
  SetSecondaryColor(source.secondaryColor);
  SetIsBomb(source.isBomb);
  SetIceLevel(source.iceLevel);
  SetIsSlime(source.isSlime);
  SetSpreadingType(source.spreadingType);
  SetIsSnow(source.isSnow);
  SetIsCandy(source.isCandy);
  SetIsHint(source.isHint);
  SetShield(source.shield);
  SetIsColorRandomizer(source.isColorRandomizer);
  SetIsMiniBomb(source.isMiniBomb);
  SetIsColoringBomb(source.isColoringBomb);
  // Must come after SetColor, because the laser rings take their tint from the colour when they
  // start.
  SetTurretRadius(source.turretRadius);
  SetIsGravity(source.isGravity);
}

}  // namespace puzzle
