#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// What the gift popups of the map and of the level screen paint into their picture frames.
namespace puzzle::giftPictures {

/// How the ring of stars round the magic bubble goes with the bubble's size.
enum class Stars { Sized, Scattered };

void spinShine(engine::Node* popup);
/// The named image, without the picture that the layout gave it. Null when there is none.
engine::Node* emptyFrame(engine::Node* popup, const char* name);

/// Centres `picture` in `frame`, at that share of its height.
engine::Sprite* addCentred(engine::Node& frame, engine::Sprite* picture, float heightShare = 1);
/// For a lantern, whose body is off the middle of its picture.
void addLantern(engine::Node& frame, const std::string& file);
void addOnDisc(engine::Node& frame, const std::string& file);
void addMagicBubble(engine::Node& frame, Stars stars);

}  // namespace puzzle::giftPictures
