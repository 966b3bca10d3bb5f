/*
 * Shows one advertisement as a scene of its own, with a background, a close button and an optional
 * title, and goes back to the scene below when it is closed. Open builds the scene through
 * createScene, create and init, pushes it, and then reports the advertisement as shown. The
 * advertisement's button is made first, because the title and the close button take their sizes
 * from it. The close button, the back key and a tap on the advertisement all lead to
 * closeButtonClicked, which acts only once.
 */
#include "Classes/services/bridges/CrossPromotionScene.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kAdWidthOfScreen = 0.8f;
constexpr float kCloseWidthOfAd = 0.15f;
constexpr float kTitleTopOfScreen = 0.98f;
/// Of the height that the advertisement leaves free.
constexpr float kTitlePictureHeight = 1.0f / 3;
constexpr float kTitleFontSize = 0.25f;
// The close button overlaps a corner of the advertisement, so it needs the higher order to be
// drawn on top.
constexpr int kAdZOrder = 1;
constexpr int kCloseZOrder = 2;

float freeHeight(Size adSize) {
  return visibleSize().height - adSize.height;
}

// On a screen 1000 high, an advertisement 400 high leaves 600 free, and the title becomes 200
// high.
Node* createTitlePicture(const std::string& file, Size adSize) {
  Sprite* title = Sprite::create(file);
  title->scaleToHeight(freeHeight(adSize) * kTitlePictureHeight);
  return title;
}

// Starts at a quarter of the free height and shrinks when the text is wider than the
// advertisement. At size 150, a text 600 wide above an advertisement 500 wide goes down to 150 *
// 500 / 600 = 125.
Node* createTitleText(const std::string& font, Color color, Size adSize) {
  TextLabel* title = TextLabel::create("More Games", font, freeHeight(adSize) * kTitleFontSize);
  const float width = title->getContentSize().width;
  if (width > adSize.width) title->setFontSize(title->getFontSize() * adSize.width / width);
  title->setColor(color);
  return title;
}

}  // namespace

void CrossPromotionScene::Open(ECPSceneMode mode, Sprite* background, Sprite* closeImage,
                               const SPromotionalAd& ad, const std::string& titleAsset, Color titleColor) {
  Scene* scene = createScene(mode, background, closeImage, ad, titleAsset, titleColor);
  // There is no scene when init refuses its input; then nothing is pushed and no showing is
  // reported.
  if (!scene) return;
  Director::getInstance()->pushScene(transition::slideIn(kSlideSeconds, scene, transition::Edge::Right));
  CrossPromotion::getInstance()->adShown(ad);
}

Scene* CrossPromotionScene::createScene(ECPSceneMode mode, Sprite* background, Sprite* closeImage,
                                        const SPromotionalAd& ad, const std::string& titleAsset,
                                        Color titleColor) {
  Layer* layer = create(mode, background, closeImage, ad, titleAsset, titleColor);
  return layer ? Scene::createWith(layer) : nullptr;
}

CrossPromotionScene* CrossPromotionScene::create(ECPSceneMode mode, Sprite* background, Sprite* closeImage,
                                                 const SPromotionalAd& ad, const std::string& titleAsset,
                                                 Color titleColor) {
  return makeInitialised<CrossPromotionScene>(mode, background, closeImage, ad, titleAsset, titleColor);
}

bool CrossPromotionScene::init(ECPSceneMode mode, Sprite* background, Sprite* closeImage,
                               const SPromotionalAd& ad, const std::string& titleAsset, Color titleColor) {
  // All three pictures are required, because the background and both buttons are built from them
  // without a further check.
  if (!Layer::init() || !background || !closeImage || !ad.ad) return false;
  // Kept as a copy, because the button's callback needs the advertisement after init has returned,
  // when the caller's record may be gone.
  promotion = ad;
  setKeyEnabled(true);
  addBackground(background);

  MenuItem* adButton = createAdButton();
  const Size adSize = adButton->getBoundingBox().size;
  // The asset is a picture file in one mode and a font in the other; with a different mode there
  // is no title.
  if (mode == ECPSceneMode::TitlePicture) addTitle(createTitlePicture(titleAsset, adSize));
  if (mode == ECPSceneMode::TitleText) addTitle(createTitleText(titleAsset, titleColor, adSize));
  addChild(Menu::create({adButton, createCloseButton(closeImage, adSize)}));
  return true;
}

void CrossPromotionScene::closeButtonClicked() {
  // The scene only changes on the next frame; a second pop before that would quit the game.
  if (std::exchange(closed, true)) return;
  CrossPromotion::getInstance()->adDissmissed();
  Director::getInstance()->popScene();
}

void CrossPromotionScene::onKeyReleased(Key key) {
  if (key == Key::Back) closeButtonClicked();
}

void CrossPromotionScene::addBackground(Sprite* background) {
  // Anchored at its bottom-left corner, the stretched picture covers the screen from the origin.
  background->setAnchorPoint({0, 0});
  background->stretchTo(visibleSize());
  addChild(background);
}

MenuItem* CrossPromotionScene::createAdButton() {
  MenuItem* button = MenuItemImage::create(promotion.ad, promotion.ad, [this](MenuItem*) {
    // Closing only asks for the scene change, so the promotion can still be read for the link. The
    // link opens even when the scene was already closing.
    closeButtonClicked();
    CrossPromotion::getInstance()->openLink(promotion);
  });
  button->scaleToWidth(visibleSize().width * kAdWidthOfScreen);
  button->setZOrder(kAdZOrder);
  return button;
}

MenuItem* CrossPromotionScene::createCloseButton(Sprite* image, Size adSize) {
  MenuItem* button = MenuItemImage::create(image, image, [this](MenuItem*) { closeButtonClicked(); });
  // For an advertisement 800 by 400, the button is 120 wide and its position is 400, 200.
  button->scaleToWidth(adSize.width * kCloseWidthOfAd);
  // The advertisement is centred on the menu's origin, so this is its top-right corner.
  button->setPosition(adSize.center());
  button->setZOrder(kCloseZOrder);
  return button;
}

void CrossPromotionScene::addTitle(Node* title) {
  // The anchor is the middle of the top edge, so a title of whatever height hangs down from 98 per
  // cent of the screen height.
  title->setAnchorPoint({0.5f, 1});
  title->setPosition(visibleSize().at(0.5f, kTitleTopOfScreen));
  addChild(title);
}
