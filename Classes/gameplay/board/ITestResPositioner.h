/*
 * Implements the layout with fractions of the screen, multiples of the ball width and the boxes of
 * reference nodes. It adds no state to the base, so a placement depends on the stored screen size,
 * the shared board settings and the nodes passed in. The private helpers hold the patterns that
 * several placements share: an image across the whole screen, and a rope standing on another node.
 */
#pragma once

#include "Classes/gameplay/board/IPositioner.h"

/// The one positioner: its layout is proportional, so it serves every screen size.
class ITestResPositioner : public IPositioner {
 public:
  // Const for this object, yet it may change the shared row count, so an earlier call can affect
  // the result of a later one.
  double GetBallWidth(const engine::Node* cannon) const override;
  float GetComicsSkipFontSize() const override;
  float GetMenuButtonFontSize() const override;

  void PositionHelloWorldSceneCloseButton(engine::Node* node) const override;
  void PositionMenuSky(engine::Node* node) const override;
  void PositionMenuGrey(engine::Node* node) const override;
  // Same placement as the sky, so the clouds lie exactly over it if their images have the same
  // proportions.
  void PositionMenuSkyClouds(engine::Node* node) const override;
  void PositionMenuSkyClouds2(engine::Node* node) const override;
  void PositionMenuButtom(engine::Node* node) const override;
  void PositionMenuMiddle(engine::Node* node) const override;
  void PositionMenuBaloon(engine::Node* node, float scale) const override;
  void PositionMenuSpin1(engine::Node* node, const engine::Node* ref) const override;
  void PositionMenuSpin2(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelBackground(engine::Node* node) const override;
  void PositionLevelsTop(engine::Node* node) const override;
  void PositionLevelsBottom(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsInGameBottom(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsCannonBack(engine::Node* node) const override;
  // Same placement as the back, which lets the two layers enclose whatever is drawn between them.
  void PositionLevelsCannonFront(engine::Node* node) const override;
  void PositionLevelsCannonMiddle(engine::Node* node) const override;
  void PositionLevelsGameBG(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsTopVilon(engine::Node* node) const override;
  void PositionLevelsLeftBeam(engine::Node* node, const engine::Node* ref) const override;
  // The left beam's placement on the other side of `ref`, with the image mirrored.
  void PositionLevelsRightBeam(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsBear(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsGirrafe(engine::Node* node) const override;
  void PositionLevelsLifeBaloons(const Baloons& baloons, const engine::Node* right,
                                 const engine::Node* left) const override;
  void PositionLevelsBostsBack(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsRopes1(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsRopes2(engine::Node* node, const engine::Node* ref) const override;
  void PositionTopLights(engine::Node* node, const engine::Node* ref) const override;
  void PositionLevelsBostsDescTextCell(engine::Node* node, const engine::Node* ref) const override;

 private:
  float centerX() const { return visibleSize.width / 2; }
  // Fits the width alone; the height follows from the image's proportions and may exceed the
  // screen's.
  void spanScreen(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position) const;
  // Stands the rope's lower end on the top edge of `ref`, so `ref` must be placed first.
  void positionRope(engine::Node* node, const engine::Node* ref, float x) const;
};
