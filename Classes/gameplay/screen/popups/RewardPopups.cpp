/*
 * Builds two reward popups from layouts and fills them for the gift at hand. The surprise popup
 * starts with its points and gift parts hidden, so one of the show functions must run before
 * flyThrough, which moves it over the screen and then discards it. The unlocked popup is complete
 * once created and takes a callback for its closing.
 */
#include "Classes/gameplay/screen/popups/RewardPopups.h"

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"
#include "Classes/shell/popups/BasePopUp.h"
#include "Classes/shell/popups/GiftPictures.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutButton.h"
#include "engine/ui/Lookup.h"

using namespace engine;
using namespace puzzle::giftPictures;

namespace puzzle {
namespace {

// Gives an empty string for kinds other than the bomb and the fireball, so their popup has a
// picture but no name.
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
  Node* frame = emptyFrame(surprise, "suprize_img");
  // Without the frame the gift part stays visible but gets no picture.
  if (!frame) return;
  if (kind == BoostTypes::Magic) return addMagicBubble(*frame, Stars::Scattered);
  if (kind == BoostTypes::PreLevelMulticolor) return addOnDisc(*frame, ArcadeLevelLayer::GetBoostImage(kind));
  addCentred(*frame, Sprite::create(ArcadeLevelLayer::GetBoostImage(kind)));
}

void flyThrough(BasePopUp* surprise, std::function<void()> done) {
  // The drop starts from wherever the popup stands, so place it first. `done` runs after 0.6 + 1.5
  // + 0.3 = 2.4 seconds, while the popup still exists; Discard must stay last because the sequence
  // runs on the popup itself.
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
  if (Node* frame = emptyFrame(popup, "boost_img")) addLantern(*frame, ArcadeLevelLayer::GetBoostImage(kind));
  return popup;
}

}  // namespace puzzle
