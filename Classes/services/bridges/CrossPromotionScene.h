#pragma once

#include <string>

#include "Classes/services/bridges/CrossPromotion.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

enum class ECPSceneMode {
  /// The title asset is a picture file.
  TitlePicture,
  NoTitle,
  /// The title asset is the font of the text "More Games", which takes the title colour.
  TitleText,
};

/// The more-games screen: an advertisement as one big button, under a title.
class CrossPromotionScene : public engine::Layer {
 public:
  /// Slides the screen in over the running scene. The record must have its picture.
  static void Open(ECPSceneMode mode, engine::Sprite* background, engine::Sprite* closeImage,
                   const SPromotionalAd& ad, const std::string& titleAsset, engine::Color titleColor);
  static engine::Scene* createScene(ECPSceneMode mode, engine::Sprite* background, engine::Sprite* closeImage,
                                    const SPromotionalAd& ad, const std::string& titleAsset,
                                    engine::Color titleColor);
  /// Null when a sprite is missing.
  static CrossPromotionScene* create(ECPSceneMode mode, engine::Sprite* background,
                                     engine::Sprite* closeImage, const SPromotionalAd& ad,
                                     const std::string& titleAsset, engine::Color titleColor);

  using Layer::init;
  bool init(ECPSceneMode mode, engine::Sprite* background, engine::Sprite* closeImage,
            const SPromotionalAd& ad, const std::string& titleAsset, engine::Color titleColor);

  void closeButtonClicked();
  void onKeyReleased(engine::Key key) override;

 private:
  void addBackground(engine::Sprite* background);
  engine::MenuItem* createAdButton();
  engine::MenuItem* createCloseButton(engine::Sprite* image, engine::Size adSize);
  void addTitle(engine::Node* title);

  SPromotionalAd promotion;
  bool closed = false;
};
