/*
 * Loads a remote picture into a sprite, with a placeholder and a spinner in the meantime. Both
 * kinds of source go through request(), which looks in WebSpriteCache first and otherwise starts a
 * fetch through BubblesClient. Cached or fetched, the result arrives in receive(), which drops
 * outdated answers, fills the cache and tells the listener. The key asked for last, kept in
 * `resource`, decides which answer still counts.
 */
#include "Classes/services/online/WebSprite.h"

#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/WebSpriteCache.h"
#include "engine/actions/Actions.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr const char* kPlaceholderFile = "facebook_profile.png";
constexpr const char* kSpinnerFile = "loading_purchase.png";
constexpr float kSecondsPerTurn = 0.2f;

}  // namespace

WebSprite* WebSprite::createWithFriendId(const std::string& userId, float scaleX, float scaleY,
                                         LoadedCallback onLoaded) {
  auto* sprite = makeAutoreleased<WebSprite>(Vec2(scaleX, scaleY), std::move(onLoaded));
  sprite->initWithFriendId(userId);
  return sprite;
}

WebSprite* WebSprite::createWithUrl(const std::string& address, float scaleX, float scaleY,
                                    LoadedCallback onLoaded) {
  auto* sprite = makeAutoreleased<WebSprite>(Vec2(scaleX, scaleY), std::move(onLoaded));
  sprite->initWithUrl(address);
  return sprite;
}

WebSprite::WebSprite(Vec2 scale, LoadedCallback onLoaded)
    : requestedScale(scale), onLoaded(std::move(onLoaded)) {
  showLoading();
}

void WebSprite::initWithFriendId(const std::string& userId) {
  // Capturing by reference is fine here because request() runs the function before it returns; the
  // answer's call-back outlives this call and so copies the id.
  request(userId, [&] {
    // The client never answers for nobody, and the spinner would turn for ever.
    if (userId.empty()) return facebookCallback(nullptr, userId);
    BubblesClient::getInstance()->fbGetFriendProfileImage(userId, fbEProfileImageType::Square,
                                                          [self = WeakPtr(this), userId](Sprite* picture) {
                                                            if (self) self->facebookCallback(picture, userId);
                                                          });
  });
}

void WebSprite::initWithUrl(const std::string& address) {
  request(address, [&] {
    BubblesClient::getInstance()->buGetImageFromUrl(address,
                                                    [self = WeakPtr(this), address](const Image* picture) {
                                                      if (self) self->urlCallback(picture, address);
                                                    });
  });
}

void WebSprite::request(const std::string& key, const std::function<void()>& fetch) {
  // The listener may run inside this call and remove the sprite from its parent. Without this
  // reference the sprite could be destroyed before `requesting` is cleared below.
  const RefPtr<WebSprite> keepAlive = this;
  resource = key;
  requesting = true;
  if (Texture* cached = WebSpriteCache::getInstance()->get(key)) {
    receive(cached, key);
  } else {
    showLoading();
    fetch();
  }
  requesting = false;
}

void WebSprite::facebookCallback(Sprite* picture, const std::string& key) {
  receive(picture ? picture->getTexture() : nullptr, key);
}

void WebSprite::urlCallback(const Image* picture, const std::string& key) {
  receive(picture ? Texture::createWithImage(*picture) : nullptr, key);
}

void WebSprite::receive(Texture* texture, const std::string& key) {
  // If A is asked for and then B, a late answer for A stops here, so it neither replaces B's
  // picture nor ends its spinner.
  if (key != resource || !(getParent() || requesting)) return;
  // This happens without a picture as well: after a failure the placeholder stays, but nothing
  // turns any more.
  removeChildByTag(kSpinnerTag);
  if (texture) {
    WebSpriteCache::getInstance()->put(key, texture);
    showTexture(texture);
  }
  // A copy, because the call-back may remove the sprite.
  if (const LoadedCallback callback = onLoaded) callback(key);
}

void WebSprite::showLoading() {
  initWithFile(kPlaceholderFile);
  setScale(requestedScale.x, requestedScale.y);

  Sprite* spinner = Sprite::create(kSpinnerFile);
  spinner->setPosition(getContentSize().center());
  spinner->runAction(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
  // The constructor has already added a spinner and each uncached request comes through here
  // again, so the old one goes first or they would pile up.
  removeChildByTag(kSpinnerTag);
  addChild(spinner, 0, kSpinnerTag);
}

void WebSprite::showTexture(Texture* texture) {
  setTextureKeepingSize(texture);
  setScale(requestedScale.x, requestedScale.y);
}
