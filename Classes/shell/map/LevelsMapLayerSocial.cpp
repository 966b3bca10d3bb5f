/*
 * Connects the map to the player's social account. A reload checks the login, fetches the server's
 * progress and merges it, then redraws the map if something changed and shows the portraits of
 * player and friends. A hidden social button stands for a signed-in player, and late answers are
 * checked against it. Friends are kept by level number, and their portraits are created only when
 * the page holding that level comes into view.
 */
#include <algorithm>

#include "Classes/gameplay/screen/popups/FriendsScores.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/services/online/BubblesClient.h"
#include "Classes/services/online/ProgressMerge.h"
#include "Classes/services/online/WebSprite.h"
#include "Classes/services/storage/FBUserDefault.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/map/MapTopMenu.h"
#include "Classes/shell/popups/ErrorPopup.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

/// A level's number is added to it.
constexpr int kFriendsTagBase = 9001;
// Orders the portraits within the page's menu, where the buttons are children too.
constexpr int kFriendsZ = 2;
// Friends' levels are clamped to this and then index levelButtons, so there must be at least this
// many buttons.
constexpr int kHighestFriendLevel = 398;
constexpr int kMostFriendsOnALevel = 3;

/// The window of the portrait frame, as shares of the frame's size.
constexpr Vec2 kPortraitMiddle(0.5, 0.7);
constexpr float kPortraitWidth = 0.71f;
/// The player's own portrait hangs at the marker's feet, a little right of its middle; the marker's picture
/// leaves room there for its pin above the level's number.
constexpr float kPortraitAcross = 1.9f;
constexpr float kPortraitLift = 6;

BubblesClient& client() {
  return *BubblesClient::getInstance();
}

/// The user's picture in a frame, at that scale.
Sprite* createPortrait(const std::string& userId, float scale) {
  Sprite* frame = Sprite::create(SharedFiles::getInstance()->GetFacebookFrameImage());
  const Size size = frame->getContentSize();
  // The picture resets its own scale whenever it loads, so a holder sizes it.
  WebSprite* picture = WebSprite::createWithFriendId(userId, 1, 1);
  Node* holder = Node::create();
  // Makes the picture 0.71 of the frame's width: a frame of 100 and a picture of 50 give a scale
  // of 1.42. The lower bound of 1 avoids dividing by zero for a picture without a size.
  holder->setScale(kPortraitWidth * size.width / std::max(picture->getContentSize().width, 1.0f));
  holder->setPosition(size.at(kPortraitMiddle.x, kPortraitMiddle.y));
  holder->addChild(picture);
  // The negative order draws the picture behind the frame, whose border then covers its edges.
  frame->addChild(holder, -1);
  frame->setScale(scale);
  // LoadUserPicture searches by this name to see whether the right player's portrait is already
  // up.
  frame->setName(userId);
  return frame;
}

/// A fan of portraits for the lower right of a level's button.
Node* createFriendsFan(const std::vector<buSFriendsLevels>& friends, const DefaultBubbleMenuItem& button,
                       float scale) {
  const int count = std::min<int>(std::ssize(friends), kMostFriendsOnALevel);
  Node* fan = Node::create();
  for (int k = 0; k < count; ++k) {
    Sprite* portrait = createPortrait(friends[k].fbid, scale);
    const Size size = portrait->getBoundingBox().size;
    // Each further portrait moves right by a tenth of its width and slightly down, so up to three
    // overlap like a hand of cards.
    portrait->setPosition(k * 0.1f * size.width, -size.height / 2.8f - 0.02f * k * size.height);
    fan->addChild(portrait, 1);
    // The content size gives the middle anchor below something to work on. Three portraits 60 wide
    // make the fan count as 59.4 wide.
    fan->setContentSize({size.width * count * 0.33f, size.height * 0.4f});
  }
  const Size buttonSize = button.getContentSize() * button.getBaseScale().x;
  fan->setAnchorPoint({0.5f, 0.5f});
  fan->setScale(button.getBaseScale().x);
  // Starting from the button's position, goes 23% of its width right and half its height down,
  // then 15 back up.
  fan->setPosition(button.getPosition() + buttonSize.at(0.23f, -0.5f) + Vec2(0, 15));
  return fan;
}

/// Portraits are sized by how many markers fit across the window.
float markersAcross(const Node& marker) {
  // A window 1000 wide and a marker 100 wide give 10, so the player's portrait is scaled by 10 /
  // 16.45, about 0.61. The lower bound of 1 guards against a marker without width.
  return visibleSize().width / std::max(marker.getBoundingBox().size.width, 1.0f);
}

}  // namespace

void LevelsMapLayer::FacebookLoginClicked() {
  if (!client().buHasInternetConnection()) {
    PopUpManager::getInstance()->PushImmediately(
        ELayersType::Map, ErrorPopup::Create(this, "Failed to connect", "No internet connection"));
    return;
  }
  // Both buttons go off before the popup starts to close, so neither can be tapped on the way out.
  // The offline branch leaves them on for another try.
  ui::setTouchEnabled(prelevelPopup, "go_btn", false);
  ui::setTouchEnabled(prelevelPopup, "connect_btn", false);
  if (prelevelPopup && prelevelPopup->IsOpen()) prelevelPopup->Close();
  ConnectToFacebookClickedPartOne();
}

void LevelsMapLayer::CreateFaceBookLoadingPopup() {
  socialLoadingPopup = BasePopUp::CreateHorizontal(this, "facebook_loading.json", "");
  if (!socialLoadingPopup) return;
  socialLoadingPopup->SetOpenCallBack([this] { loadingFaceBookPopupOpend(); });
  addChild(socialLoadingPopup, BasePopUp::kZOrder, BasePopUp::kSocialLoadingTag);
}

void LevelsMapLayer::openLoadingFaceBookPopUp() {
  if (!socialLoadingPopup) CreateFaceBookLoadingPopup();
  // Without the popup there is no open callback to wait for, so the login goes straight on to its
  // second part.
  if (!socialLoadingPopup) return ConnectToFacebookClickedPartTwo();
  if (!socialLoadingPopup->IsOpen()) PopUpManager::getInstance()->Push(ELayersType::Map, socialLoadingPopup);
}

void LevelsMapLayer::closeLoadingFaceBookPopUp() {
  // Success, failure and sign-out all end here, so a popup that is absent, closed or already
  // closing is left alone.
  if (socialLoadingPopup && socialLoadingPopup->IsOpen() && !socialLoadingPopup->IsClosing())
    socialLoadingPopup->Close();
}

void LevelsMapLayer::setFacebookVisibility(bool visible) {
  if (topMenu) topMenu->fadeSocialButton(visible);
}

bool LevelsMapLayer::getFacebookVisibility() {
  // Also false while there is no top menu.
  return topMenu && topMenu->isSocialButtonShown();
}

void LevelsMapLayer::FacebookReload() {
  // Hidden while the answer is awaited, and shown again only if the player turns out to be signed
  // out. The signed-in path relies on it being hidden, since showPeople loads nothing otherwise.
  setFacebookVisibility(false);
  client().fbIsLoggedIn([this](fbELoginStatus status) {
    if (status == fbELoginStatus::LoggedIn) return LoadUserLevels();
    removeFbUserDataFromMap();
    closeLoadingFaceBookPopUp();
    setFacebookVisibility(true);
  });
}

void LevelsMapLayer::LoadUserLevels() {
  if (FBUserDefault::getInstance()->getUser().empty()) {
    logDebug("Kelmo closeLoadingFaceBookPopUp 3");
    return failSync();
  }
  // The answer may come after the map is gone, so the callback holds it weakly and then does
  // nothing.
  client().buGetServersData([self = WeakPtr(this)](const buSMyLevelsData& server, fbEErrorCode code) {
    if (self) self->MergeServerProgress(server, code);
  });
}

void LevelsMapLayer::failSync() {
  openFaceBookFaildToLoadPopUp();
  closeLoadingFaceBookPopUp();
}

void LevelsMapLayer::MergeServerProgress(const buSMyLevelsData& server, fbEErrorCode code) {
  if (code != fbEErrorCode::Success) return failSync();
  // The merge happens even if another screen is up; only the redraw depends on this map showing.
  // ReloadMap ends in showPeople as well, so either branch closes the loading popup.
  const bool changed = mergeProgress(server, DownloadSaving::AtNextStart);
  if (isShowing()) changed ? ReloadMap() : showPeople();
}

bool LevelsMapLayer::isShowing() const {
  return Director::getInstance()->getRunningLayer<LevelsMapLayer>() == this;
}

void LevelsMapLayer::ReloadMap() {
  showProgress();
  updateDailyTimers();
  showPeople();
}

void LevelsMapLayer::showPeople() {
  // The backend's answer may have outlasted the login.
  if (!getFacebookVisibility()) {
    LoadFriendsLevels();
    LoadUserPicture();
  }
  closeLoadingFaceBookPopUp();
}

void LevelsMapLayer::LoadUserPicture() {
  const std::string& user = FBUserDefault::getInstance()->getUser();
  // The right portrait is already on the marker, so repeated reloads do not build it again.
  if (hatSprite->findByName(user)) return;
  Sprite* portrait = createPortrait(user, markersAcross(*hatSprite) / 16.45f);
  // For a marker 190 wide this puts the portrait at 100, 5 to the right of the middle.
  portrait->setPosition(hatSprite->getContentSize().width / kPortraitAcross, kPortraitLift);
  hatSprite->removeAllChildren();
  hatSprite->addChild(portrait, 1);
  // The portrait stands in for the marker's own picture, which is made transparent;
  // removeFbUserDataFromMap sets it back to 255.
  hatSprite->setOpacity(0);
}

void LevelsMapLayer::removeFbUserDataFromMap() {
  // Before set-up is done there may be no marker to reset.
  if (!setUpDone) return;
  hatSprite->removeAllChildren();
  hatSprite->setOpacity(255);
  if (friendsPanel) friendsPanel->clear();
  removeFriendsOnLevels();
}

void LevelsMapLayer::LoadFriendsLevels() {
  removeFriendsOnLevels();
  client().buGetFriendsLevels([self = WeakPtr(this)](const std::vector<buSFriendsLevels>& friends) {
    if (!self || !self->isShowing() || self->getFacebookVisibility()) return;
    // Cleared a second time because another request may have answered in the meantime, and its
    // friends would otherwise be listed twice.
    self->removeFriendsOnLevels();
    // Each friend is copied because the level is clamped: 0 becomes 1 and 500 becomes 398.
    for (buSFriendsLevels person : friends) {
      person.level = std::clamp(person.level, 1, kHighestFriendLevel);
      self->friendsOnLevels[person.level].push_back(person);
    }
    self->scrollViewDidScroll(nullptr);
  });
}

void LevelsMapLayer::removeFriendsOnLevels() {
  // Empties the table while walking its old contents. A level whose page was never in view has no
  // fan yet, and then there is nothing to remove by its tag.
  for (const auto& [level, friends] : std::exchange(friendsOnLevels, {})) {
    levelButtons[level - 1]->getParent()->removeChildByTag(kFriendsTagBase + level);
  }
}

void LevelsMapLayer::addFriendsToPage(const Page& page) {
  for (const auto& [level, friends] : friendsOnLevels) {
    const DefaultBubbleMenuItem& button = *levelButtons[level - 1];
    const int tag = kFriendsTagBase + level;
    // Keeps to buttons of this page and to levels without a fan. The tag makes repeated calls add
    // nothing: level 12 is looked up under 9013.
    if (button.getParent() != page.menu || page.menu->getChildByTag(tag)) continue;
    page.menu->addChild(createFriendsFan(friends, button, markersAcross(*hatSprite) / 21), kFriendsZ, tag);
  }
}

void LevelsMapLayer::InviteFriendsClicked() {
  client().fbInviteFriends();
}

}  // namespace puzzle
