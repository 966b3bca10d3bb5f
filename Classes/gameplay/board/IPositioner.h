/*
 * Declares the layout of the menu and level scenes: callers fetch the one instance and hand it
 * nodes to scale and place. Placements derive from the stored screen size, from the ball width or
 * from a `ref` node, which is read during the call and not kept. A `ref` therefore has to be laid
 * out before the nodes that depend on it, and moving it later does not move them.
 */
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Turns the size of the screen, as it was on first use, into sizes and placements.
class IPositioner {
 public:
  using Baloons = std::array<engine::Node*, 3>;

  // Later calls give the same object, which is never deleted.
  static IPositioner* getInstance();

  virtual ~IPositioner() = default;

  /// The widest bubble that fits the board between the walls and above `cannon`. It adjusts
  /// `SharedMembers::sizingRowCount` to the rows that fit, unless `cannon` is null.
  virtual double GetBallWidth(const engine::Node* cannon) const = 0;
  // Both font sizes grow with the screen's width: this one is 15 at a width of 320 and 30 at 640.
  virtual float GetComicsSkipFontSize() const = 0;
  virtual float GetMenuButtonFontSize() const = 0;

  // Each of these scales, anchors and places `node`, some relative to `ref`.
  virtual void PositionHelloWorldSceneCloseButton(engine::Node* node) const = 0;
  virtual void PositionMenuSky(engine::Node* node) const = 0;
  virtual void PositionMenuGrey(engine::Node* node) const = 0;
  virtual void PositionMenuSkyClouds(engine::Node* node) const = 0;
  // One screen width to the right of `PositionMenuSkyClouds`, so that the two images meet edge to
  // edge.
  virtual void PositionMenuSkyClouds2(engine::Node* node) const = 0;
  virtual void PositionMenuButtom(engine::Node* node) const = 0;
  virtual void PositionMenuMiddle(engine::Node* node) const = 0;
  virtual void PositionMenuBaloon(engine::Node* node, float scale) const = 0;
  // Both spins are placed in the space of `ref`, which suits a child of it.
  virtual void PositionMenuSpin1(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionMenuSpin2(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelBackground(engine::Node* node) const = 0;
  virtual void PositionLevelsTop(engine::Node* node) const = 0;
  virtual void PositionLevelsBottom(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsInGameBottom(engine::Node* node, const engine::Node* ref) const = 0;
  // The cannon's parts are sized in ball widths, so the ball width has to be settled first.
  virtual void PositionLevelsCannonBack(engine::Node* node) const = 0;
  virtual void PositionLevelsCannonFront(engine::Node* node) const = 0;
  virtual void PositionLevelsCannonMiddle(engine::Node* node) const = 0;
  virtual void PositionLevelsGameBG(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsTopVilon(engine::Node* node) const = 0;
  virtual void PositionLevelsLeftBeam(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsRightBeam(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsBear(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsGirrafe(engine::Node* node) const = 0;
  // The array runs from left to right, and its first node sets the scale of all three.
  virtual void PositionLevelsLifeBaloons(const Baloons& baloons, const engine::Node* right,
                                         const engine::Node* left) const = 0;
  virtual void PositionLevelsBostsBack(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsRopes1(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsRopes2(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionTopLights(engine::Node* node, const engine::Node* ref) const = 0;
  virtual void PositionLevelsBostsDescTextCell(engine::Node* node, const engine::Node* ref) const = 0;

 protected:
  IPositioner();

  // Set once by the constructor; nothing here follows a later change of the screen.
  engine::Size visibleSize;
};
