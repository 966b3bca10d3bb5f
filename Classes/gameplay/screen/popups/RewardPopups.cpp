#include "Classes/gameplay/screen/popups/RewardPopups.h"

#include "Classes/effects/particles/circ_stars.h"
#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace puzzle {
namespace {

void spinShine(BasePopUp* popup) {
  if (Widget* shine = ui::find(popup, "boost_shine")) shine->runAction(act::forever(act::rotateBy(1, 20)));
}

/// The named image, without the picture that the layout gave it.
Widget* emptyImage(BasePopUp* popup, const char* name) {
  Widget* image = ui::find(popup, name);
  if (image) image->setOpacity(0);
  return image;
}

/// Centres `picture` on `image`, at that share of its height.
Sprite* addPicture(Widget* image, Sprite* picture, float heightShare, int zOrder) {
  picture->scaleToHeight(heightShare * image->getContentSize().height);
  picture->setPosition(image->getContentSize().center());
  image->addChild(picture, zOrder);
  return picture;
}

void addMagicBubble(Widget* image) {
  const Sprite* bubble = addPicture(image, Sprite::createWithSpriteFrameName("red.png"), 0.6f, 2);
  const float width = bubble->getBoundingBox().size.width;

  Sprite* aura = addPicture(image, Sprite::create(SharedFiles::getInstance()->GetBubbleAuraImage()), 1, 3);
  aura->setScale(0.9f * bubble->getScale());
  aura->setOpacity(180);
  aura->runAction(act::forever(act::rotateBy(0.000005f, 1)));
  aura->runAction(act::forever(act::sequence(act::scaleBy(1, 1.1f), act::scaleBy(1, 1 / 1.1f))));

  ParticleSystem* stars = circ_stars::createGenerated();
  ParticleDesign& design = stars->design();
  design.startRadius.mean = design.endRadius.mean = 0.3f * width;
  design.positionVariance = {width / 5, width / 5};
  design.duration = ParticleDesign::kEndless;
  stars->setPosition(bubble->getPosition());
  image->addChild(stars, 3);
}

const char* unlockedText(BoostTypes kind) {
  if (kind == BoostTypes::Bomb) return "Explosive Cotton Candy!";
  return kind == BoostTypes::Fireball ? "Dragon's fire bubble!" : "";
}

}  // namespace

BasePopUp* createSurprisePopup(Node* screen) {
  BasePopUp* popup =
      BasePopUp::CreateVertical(screen, "popup_surprize.json", "", {}, {.removeWhenClosed = true});
  spinShine(popup);
  ui::setVisible(popup, "points", false);
  ui::setVisible(popup, "gifts", false);
  return popup;
}

void showPointsGift(BasePopUp* surprise, int points) {
  ui::setVisible(surprise, "points", true);
  ui::setVisible(surprise, "boost_stars", false);
  ui::setNumber(surprise, "num_points", points);
}

void showBoostGift(BasePopUp* surprise, BoostTypes kind) {
  ui::setVisible(surprise, "gifts", true);
  Widget* image = emptyImage(surprise, "suprize_img");
  if (!image) return;
  const bool onDisc = kind == BoostTypes::Magic || kind == BoostTypes::PreLevelMulticolor;
  if (onDisc) addPicture(image, Sprite::create("boost_bg.png"), 1, 1);
  if (kind == BoostTypes::Magic) return addMagicBubble(image);
  addPicture(image, Sprite::create(ArcadeLevelLayer::GetBoostImage(kind)), onDisc ? 0.7f : 1, 2);
}

void flyThrough(BasePopUp* surprise, std::function<void()> done) {
  surprise->runAction(act::sequence(act::ease(Easing::BackInOut, act::moveTo(0.6f, visibleSize().center())),
                                    act::delay(1.5f), act::moveTo(0.3f, visibleSize().at(0.5f, 2)),
                                    act::call(std::move(done)),
                                    act::call([surprise] { surprise->Discard(); })));
}

BasePopUp* createBoostUnlockedPopup(Node* screen, BoostTypes kind, std::function<void()> onClosed) {
  BasePopUp* popup = BasePopUp::CreateCentral(screen, "boosts.json", "play_btn", std::move(onClosed),
                                              {.removeWhenClosed = true, .closeButtonPulse = true});
  if (auto* play = ui::find<LayoutButton>(popup, "play_btn")) play->setIsCloseButton(false);
  spinShine(popup);
  ui::setText(popup, "text_front", unlockedText(kind));
  ui::setText(popup, "text_back", unlockedText(kind));
  if (Widget* image = emptyImage(popup, "boost_img")) {
    Sprite* picture = addPicture(image, Sprite::create(ArcadeLevelLayer::GetBoostImage(kind)), 1, 3);
    picture->setPosition(picture->getPosition() + picture->getBoundingBox().size.at(-0.015f, 0.03f));
  }
  return popup;
}

}  // namespace puzzle
