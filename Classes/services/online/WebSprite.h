#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

/// A sprite that shows a user's profile picture, or the picture at an address: a placeholder with a spinner
/// until it arrives, then the picture at the placeholder's size. Only the one asked for last is ever shown,
/// and none that arrives while the sprite has no parent.
class WebSprite : public engine::Sprite {
 public:
  /// Hears that loading has ended, with or without a picture; during the request when the picture is cached.
  using LoadedCallback = std::function<void(const std::string& key)>;

  static constexpr int kSpinnerTag = 10001;

  static WebSprite* createWithFriendId(const std::string& userId, float scaleX, float scaleY,
                                       LoadedCallback onLoaded = nullptr);
  static WebSprite* createWithUrl(const std::string& address, float scaleX, float scaleY,
                                  LoadedCallback onLoaded = nullptr);
  WebSprite(engine::Vec2 scale, LoadedCallback onLoaded);

  void replaceResourceWithFriendId(const std::string& userId) { initWithFriendId(userId); }
  void replaceResourceWithUrl(const std::string& address) { initWithUrl(address); }

  /// The user id or the address asked for last.
  const std::string& getLoadedResource() const { return resource; }

 private:
  void initWithFriendId(const std::string& userId);
  void initWithUrl(const std::string& address);
  void request(const std::string& key, const std::function<void()>& fetch);

  void facebookCallback(engine::Sprite* picture, const std::string& key);
  void urlCallback(const engine::Image* picture, const std::string& key);
  void receive(engine::Texture* texture, const std::string& key);

  void showLoading();
  void showTexture(engine::Texture* texture);

  engine::Vec2 requestedScale;
  std::string resource;
  LoadedCallback onLoaded;
  /// An answer from the response cache comes during the request, when a new sprite has no parent yet.
  bool requesting = false;
};
