/*
 * Loads web pictures into sprites from a local test server and checks the spinner, the displayed
 * size and the cache. show() adds a sprite to the fixture's scene and records in loaded each key
 * that its callback reports. Until an answer arrives, the sprite shows a placeholder and spins.
 * The answer that counts is the one to the latest request.
 */
#include "Classes/services/online/WebSprite.h"

#include "Classes/services/online/WebSpriteCache.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Texture.h"
#include "tests/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

class WebSpriteTest : public test::ServicesTest {
 protected:
  WebSprite* show(const std::string& userId) {
    WebSprite* sprite = WebSprite::createWithFriendId(
        userId, 0.5f, 2, [this](const std::string& key) { loaded.push_back(key); });
    scene->addChild(sprite);
    return sprite;
  }

  static bool isSpinning(const WebSprite* sprite) { return sprite->getChildByTag(WebSprite::kSpinnerTag); }
  static float pictureSide(const WebSprite* sprite) { return sprite->getTexture()->getContentSize().width; }

  std::vector<std::string> loaded;
};

TEST_F(WebSpriteTest, ShowsThePictureAtThePlaceholdersSizeAndThenFromTheCache) {
  WebSprite* sprite = show("7");
  const Size placeholder = sprite->getBoundingBox().size;
  EXPECT_TRUE(isSpinning(sprite));
  test::finishRequests();

  // The second sprite is made after the first picture arrived, so it must be right at once: two
  // callbacks, but one request.
  for (const WebSprite* shown : {sprite, show("7")}) {
    EXPECT_FALSE(isSpinning(shown));
    EXPECT_EQ(pictureSide(shown), Backend::kPictureSide);
    EXPECT_EQ(shown->getBoundingBox().size, placeholder);
  }
  EXPECT_THAT(loaded, ElementsAre("7", "7"));
  EXPECT_THAT(server.getRequests(), ElementsAre(Field(&dev::Request::target, "//7/picture?type=square")));
}

TEST_F(WebSpriteTest, NeverShowsAPictureThatWasAskedForEarlier) {
  // The picture for 7 can still arrive after 8 was asked for. Since 8 brings no picture, the
  // placeholder must stay, and 7 is not reported.
  server.setReply("/8/", {"not a picture"});
  WebSprite* sprite = show("7");
  const float placeholderSide = pictureSide(sprite);
  sprite->replaceResourceWithFriendId("8");
  test::finishRequests();
  EXPECT_EQ(pictureSide(sprite), placeholderSide);
  EXPECT_FALSE(isSpinning(sprite));

  const std::string address = server.getUrl() + "/any/picture?";
  sprite->replaceResourceWithUrl(address);
  test::finishRequests();
  EXPECT_EQ(pictureSide(sprite), Backend::kPictureSide);
  EXPECT_THAT(loaded, ElementsAre("8", address));
}

TEST_F(WebSpriteTest, MayGoBeforeItsAnswerComes) {
  const WeakPtr<WebSprite> sprite = show("7");
  // The scene holds the sprite, so removing it destroys it before the answer is handled; the weak
  // pointer shows that.
  sprite->removeFromParent();
  test::finishRequests();
  EXPECT_FALSE(sprite);
  EXPECT_THAT(loaded, IsEmpty());
}

TEST_F(WebSpriteTest, StopsSpinningWhenTheAnswerIsKnownAtOnce) {
  beLoggedIn();
  // Has the picture fetched beforehand, so that show() needs no waiting below. An empty id ends
  // the spinner at once too.
  client->fbGetFriendProfileImage(Backend::kUserId, fbEProfileImageType::Square, nullptr);
  test::finishRequests();
  EXPECT_EQ(pictureSide(show(Backend::kUserId)), Backend::kPictureSide);
  EXPECT_FALSE(isSpinning(show("")));
}

TEST(WebSpriteCache, DropsTheSmallestKeyForANewOne) {
  WebSpriteCache* cache = WebSpriteCache::getInstance();
  Texture* texture = Texture::createWithImage(Image(1, 1));
  for (int key = 91; key <= 100; ++key) cache->put(std::to_string(key), texture);
  // A key that is already present is replaced and pushes nothing out.
  cache->put("95", texture);
  EXPECT_TRUE(cache->get("100"));

  // Keys compare as text, so 100 comes before 91 and is the smallest. It has to go before 0
  // enters, or 0 itself would be dropped.
  cache->put("0", texture);
  EXPECT_FALSE(cache->get("100"));
  EXPECT_TRUE(cache->get("91") && cache->get("0"));
}

}  // namespace
