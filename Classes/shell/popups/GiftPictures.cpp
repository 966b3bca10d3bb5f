/*
 * Paints gift pictures into the frames of a popup's layout, with sprites, endless actions and a
 * ring of particles. Each picture is scaled to a share of the frame's height and centred, and the
 * z-orders stack disc, picture and sparkle from back to front. Sizes are read once, so a frame
 * must have its final size before anything is added.
 */
#include "Classes/shell/popups/GiftPictures.h"

#include "Classes/effects/particles/circ_stars.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle::giftPictures {
namespace {

enum ZOrder { kDiscZ = 1, kPictureZ, kSparkleZ };

void addToMiddle(Node& frame, Node* node, int zOrder) {
  node->setPosition(frame.getContentSize().center());
  frame.addChild(node, zOrder);
}

void addDisc(Node& frame) {
  // addCentred() puts it at the picture's level, so it is moved down to lie behind.
  addCentred(frame, Sprite::create("boost_bg.png"))->setZOrder(kDiscZ);
}

Node* createAura(float bubbleScale) {
  Sprite* aura = Sprite::create(SharedFiles::getInstance()->GetBubbleAuraImage());
  aura->setScale(0.9f * bubbleScale);
  aura->setOpacity(180);
  aura->runAction(act::forever(act::rotateBy(0.000005f, 1)));
  // The second factor is the exact inverse of the first, so each pulse ends where it began. With
  // 0.9 the aura would lose one per cent a time.
  aura->runAction(act::forever(act::sequence(act::scaleBy(1, 1.1f), act::scaleBy(1, 1 / 1.1f))));
  return aura;
}

// For a bubble 100 wide the ring's radius is 30. Sized makes the stars 20 big; Scattered keeps
// their size and varies their positions by 20.
Node* createStars(Stars stars, float bubbleWidth) {
  ParticleSystem* ring = circ_stars::createGenerated();
  ParticleDesign& design = ring->design();
  const float fifth = bubbleWidth / 5;
  if (stars == Stars::Sized) design.startSize.mean = design.endSize.mean = fifth;
  if (stars == Stars::Scattered) design.positionVariance = {fifth, fifth};
  design.startRadius.mean = design.endRadius.mean = 0.3f * bubbleWidth;
  design.duration = ParticleDesign::kEndless;
  return ring;
}

}  // namespace

void spinShine(Node* popup) {
  if (Widget* shine = ui::find(popup, "boost_shine")) shine->runAction(act::forever(act::rotateBy(1, 20)));
}

Node* emptyFrame(Node* popup, const char* name) {
  Widget* frame = ui::find(popup, name);
  if (frame) frame->setOpacity(0);
  return frame;
}

Sprite* addCentred(Node& frame, Sprite* picture, float heightShare) {
  picture->scaleToHeight(heightShare * frame.getContentSize().height);
  addToMiddle(frame, picture, kPictureZ);
  return picture;
}

void addLantern(Node& frame, const std::string& file) {
  Sprite* picture = addCentred(frame, Sprite::create(file));
  // The shift is a fraction of the box after scaling, so it suits the size at which the picture is
  // drawn.
  picture->setPosition(picture->getPosition() + picture->getBoundingBox().size.at(-0.015f, 0.03f));
}

void addOnDisc(Node& frame, const std::string& file) {
  addDisc(frame);
  addCentred(frame, Sprite::create(file), 0.7f);
}

void addMagicBubble(Node& frame, Stars stars) {
  addDisc(frame);
  // Comes before the aura and the stars, which take their measure from the scaled bubble.
  const Sprite* bubble = addCentred(frame, Sprite::createWithSpriteFrameName("red.png"), 0.6f);
  addToMiddle(frame, createAura(bubble->getScale()), kSparkleZ);
  addToMiddle(frame, createStars(stars, bubble->getBoundingBox().size.width), kSparkleZ);
}

}  // namespace puzzle::giftPictures
