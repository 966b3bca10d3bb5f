/*
 * Makes a menu button from a single image file, scaled evenly so that the picture gets the wanted
 * width.
 */
#pragma once

#include <string>

#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/render/Sprite.h"

namespace puzzle {

enum class Pulse { kOff, kOn };

/// A menu button of one picture, `width` points wide.
inline DefaultBubbleMenuItem* createPictureButton(const std::string& image, float width,
                                                  engine::MenuItem::Callback onPress, Pulse pulse) {
  auto* picture = engine::Sprite::create(image);
  const float pictureWidth = picture->getContentSize().width;
  // A picture 200 wide on a button of 50 gets 0.25. One without a width keeps scale 1, which
  // avoids dividing by zero.
  const float scale = pictureWidth > 0 ? width / pictureWidth : 1;
  return DefaultBubbleMenuItem::menuWithSprites(picture, picture, scale, scale, std::move(onPress),
                                                pulse == Pulse::kOn);
}

}  // namespace puzzle
