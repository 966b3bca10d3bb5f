#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "Classes/gameplay/board/BallColor.h"
#include "Classes/gameplay/board/Cell.h"
#include "Classes/gameplay/board/TrackableSprite.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

class b2Body;
class b2World;

namespace puzzle {

class BoardProtocol;

/// One bubble: a cell of the board (an empty cell is a bubble of colour `kEmpty`), one of the shooter's, or a
/// spare that the falling pool lends out.
///
/// The level screen owns every bubble, and lets go of them before the physics world. While a bubble is on a
/// board its setters keep that board's census and lists true. The colour setters draw nothing: call
/// `updateSprite` after them. A setter that takes `show` leaves the sprites alone when it is false.
class Ball : public engine::Ref {
 public:
  /// The sprites stacked on the bubble's own, from the bottom up.
  enum Overlay {
    kHalfOverlay,
    kColorBlindOverlay,
    kLaserEyeOverlay,
    kSnitchOverlay,
    kSnitchClosedOverlay,
    kSnowOverlay,
    kSlimeOverlay,
    kFireOverlay,
    kSeismicGlowOverlay,
    kSeismicOverlay,
    kSeismic2Overlay,
    kSeismic3Overlay,
    kColorBombOverlay,
    kColorBombColorOverlay,
    kSpreadingOverlay,
    kBlackHoleOverlay,
    kIceOverlay,
    kPaintBallGlowOverlay,
    kPaintBallOverlay,
    kOverlayCount,
  };
  enum FrameVariant { kPlainFrame = 0, kHalfFrame = 1, kColorBlindFrame = 2 };
  enum SpreadingType : int { kNotSpreading = 0, kWater = 1 };
  /// The ice level that is drawn with a ribbon.
  static constexpr int kThickIce = 2;

  /// `position` and `diameter` are in the points of the node that will hold the sprite. With no `world` the
  /// bubble has no body.
  Ball(b2World* world, engine::Vec2 position, float diameter, int color, Cell cell = kNoCell);
  ~Ball() override;

  static engine::SpriteFrame* GetAnimationAtlas(int color, FrameVariant variant = kPlainFrame);
  /// The tint of effects that belong to a colour, or to a bubble's colour.
  static engine::Color GetColor(int color);
  static engine::Color GetColor(const Ball* ball) { return GetColor(ball->color); }

  TrackableSprite* GetSprite() const { return sprite.get(); }
  engine::Sprite* GetOverlay(Overlay overlay) const { return overlays[overlay]; }
  b2Body* GetBody() const { return body; }
  /// The sprite's position in its parent, and its scale at rest.
  engine::Vec2 GetPosition() const { return sprite->getPosition(); }
  float GetBaseScale() const { return baseScale; }
  engine::Vec2 GetWorldPosition() const;
  /// The `BubblesNode` that the bubble was added to, or null. Effects added to it draw over its bubbles.
  engine::Node* GetHolder() const;

  Cell GetCell() const { return cell; }
  int GetRow() const { return cell.row; }
  int GetColumn() const { return cell.col; }

  BoardProtocol* GetBoard() const { return board; }
  /// Leaves the present board, if any, and joins `newBoard`, which may be null.
  void SetBoard(BoardProtocol* newBoard);

  /// The key of every table that knows something about a bubble. It travels with the bubble's look.
  int GetUID() const { return uid; }
  void SetUID(int value);
  /// Takes an id that no bubble has had.
  void RenewUID() { SetUID(m_gnCounter++); }

  bool IsEmpty() const { return color == kEmpty; }
  int GetColor() const { return color; }
  void SetColor(int value);
  int GetSecondaryColor() const { return secondaryColor; }
  void SetSecondaryColor(int value);
  int GetIceLevel() const { return iceLevel; }
  void SetIceLevel(int value);
  int GetShield() const { return shield; }
  void SetShield(int value, bool show = true);
  bool GetIsBomb() const { return isBomb; }
  void SetIsBomb(bool value);
  bool GetIsSlime() const { return isSlime; }
  void SetIsSlime(bool value, bool show = true);
  int GetSpreadingType() const { return spreadingType; }
  void SetSpreadingType(int value);
  bool GetIsSnow() const { return isSnow; }
  /// Snow freezes the water off a bubble.
  void SetIsSnow(bool value, bool show = true);
  bool GetIsCandy() const { return isCandy; }
  void SetIsCandy(bool value, bool show = true);
  bool GetIsHint() const { return isHint; }
  void SetIsHint(bool value) { isHint = value; }
  bool GetIsCloud() const { return isCloud; }
  /// On a board this also sets the colour, to `kCloud` or to `kEmpty`.
  void SetIsCloud(bool value);
  bool GetIsGravity() const { return isGravity; }
  void SetIsGravity(bool value, bool show = true);
  int GetTurretRadius() const { return turretRadius; }
  void SetTurretRadius(int value, bool show = true);
  bool GetIsColoringBomb() const { return isColoringBomb; }
  void SetIsColoringBomb(bool value, bool show = true);
  bool GetIsColorRandomizer() const { return isColorRandomizer; }
  void SetIsColorRandomizer(bool value, bool show = true);
  bool GetIsMiniBomb() const { return isMiniBomb; }
  void SetIsMiniBomb(bool value, bool show = true);
  const std::string& GetAvatarFrameName() const { return avatarFrameName; }
  void SetAvatarFrameName(std::string name) { avatarFrameName = std::move(name); }

  /// Makes this an empty cell, with a new id if asked.
  void setNone(bool newUID = true);
  /// Takes over the id and every property of `source`, and with `copyFrames` its picture.
  void copyVisualFrom(const Ball* source, bool copyFrames = true);
  /// Undoes whatever animations and flights have done to the sprite, except for moving it.
  void restoreSprite();

  void updateSprite();
  void updateIceSwampPlanetSprite();
  /// Shows the colour that a colouring bomb would paint with. Other bubbles ignore it.
  void updateColorBombSprite(int paintColor);
  void SetColorBlind(bool on);

  /// Makes the body dynamic and the sprite follow it.
  void startFalling();
  /// Parks the body, and leaves the sprite where it is. During a step of the world the body flies on.
  void stopFalling();

  /// A number that floats up from the bubble, in the tint of `textColor` or of the bubble's own colour.
  void runScoreAnimation(int score, int textColor);
  void runScoreAnimation(int score) { runScoreAnimation(score, color); }
  /// Jumps to `factor` times the normal size and grows, or shrinks, back.
  void runScaleAnimation(float factor, float duration);
  /// A nudge away from `origin`, a point in the sprite's parent, and back.
  void runRecoilAnimation(engine::Vec2 origin);
  void startEyeAnimation();
  void stopEyeAnimation();
  void ActiveShootEyeAnimation();
  void startActiveGravityAnimation();
  void stopActiveGravityAnimation();

  /// Adds a picture to the middle of the sprite, `widthFactor` times as wide as the bubble.
  void addDecoration(engine::Sprite* decoration, float widthFactor, int zOrder = 0);

  /// Scratch for the rules' support check; it means nothing outside one.
  bool supportMark = false;

 private:
  using ListOperation = bool (BoardProtocol::*)(Ball*);

  static engine::Sprite* addCentered(engine::Node* parent, const char* frameName);

  void Init(b2World* world, engine::Vec2 position, float diameter);
  void createBody(b2World* world, engine::Vec2 position, float diameter);
  void createOverlays();
  void joinBoard();
  void leaveBoard();
  void setListed(bool listed, ListOperation add, ListOperation remove);
  void replaceCountedColor(int& slot, int value);
  void showOverlays(std::initializer_list<Overlay> which, bool visible);
  void setPulsing(bool on);
  void setGlowing(Overlay picture, Overlay glow, bool on);
  void updateColorBlindOverlay();
  void removeDecorations(bool (*shouldGo)(const engine::Node*));
  void copyProperties(const Ball& source);
  void copyFramesFrom(const Ball& source);
  void startLaserRings();

  /// The next unused id. It is never reset, so an id is never reused, even across levels.
  static inline int m_gnCounter = 0;

  int uid = 0;
  int color;
  int secondaryColor = kEmpty;
  int iceLevel = 0;
  int shield = 0;
  int spreadingType = kNotSpreading;
  int turretRadius = 0;
  bool isBomb = false;
  bool isSlime = false;
  bool isSnow = false;
  bool isCandy = false;
  bool isHint = false;
  bool isCloud = false;
  bool isGravity = false;
  bool isColoringBomb = false;
  bool isColorRandomizer = false;
  bool isMiniBomb = false;
  std::string avatarFrameName;
  bool colorBlind;

  Cell cell;
  BoardProtocol* board = nullptr;
  b2Body* body = nullptr;

  engine::RefPtr<TrackableSprite> sprite;
  float baseScale = 1;
  /// Children of `sprite` for as long as it lives; the ribbon is a child of the ice.
  std::array<engine::Sprite*, kOverlayCount> overlays{};
  engine::Sprite* ribbon = nullptr;
  std::array<engine::RefPtr<engine::Sprite>, 3> laserRings;
};

}  // namespace puzzle
