/*
 * Builds the scrolling level map and loads or attaches only what lies near the window. The trail
 * picture repeats up the map as lazily loaded images, and above them each page holds a node with a
 * menu of level buttons. Scrolling loads pictures and attaches pages that come into view, while
 * updateActiveNodes lets go of those that have left it. Pages, buttons and stars share the map
 * container's coordinates, with y growing upwards.
 */
#include <algorithm>

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/shell/map/LazyNodeMap.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePreloader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr const char* kTrailImage = "map_trail.jpg";
/// In pixels of the trail's picture, whose path is painted through them.
constexpr Vec2 kLevelPoints[] = {{330, 1197}, {125, 1160}, {151, 909},  {359, 829}, {588, 760},
                                 {657, 546},  {404, 461},  {151, 370},  {151, 159}, {359, 47},
                                 {588, -26},  {765, -161}, {751, -347}, {535, -395}};
/// The pictures lie this share of a page higher than the pages of buttons.
constexpr float kImageLift = 0.2f;
/// Stands in for a trail that cannot be loaded, so that the levels can still be reached.
constexpr Size kUsualTrailSize(1024, 1600);

constexpr int kPageMenuTag = 12345;
// Orders the menu inside its own page node, so it never competes with kStarsZ, which orders the
// star batch among the map container's children.
constexpr int kPageMenuZ = 40;
constexpr int kStarsZ = 30;

}  // namespace

void LevelsMapLayer::setMapScrollView() {
  TexturePreloader::getInstance()->add(kTrailImage);
  const Size loadedSize = Sprite::create(kTrailImage)->getContentSize();
  const bool hasTrail = loadedSize.width > 0;
  const Size imageSize = hasTrail ? loadedSize : kUsualTrailSize;
  // The trail covers the whole window, so anything behind it would be drawn for nothing.
  if (!hasTrail) addBackground();
  // Fits the picture to the window's width: a window 512 wide and a trail of 1024 by 1600 give a
  // scale of 0.5 and pages 800 high.
  mapScale = visibleSize().width / imageSize.width;
  pageHeight = imageSize.height * mapScale;
  SharedMembers::getInstance()->mapHeight = static_cast<int>(imageSize.height);

  mapContainer = Node::create();
  mapContainer->setContentSize({visibleSize().width, kPageCount * pageHeight});
  starBatch = SpriteBatchNode::create(SharedFiles::getInstance()->GetLevelStarImage());
  mapContainer->addChild(starBatch, kStarsZ);
  // Placing the buttons reads the scaled points and the pages and adds stars to the batch, so all
  // three must be ready before setUpLevelButtons.
  FillLevelsPlaceDictionary(mapScale);
  createPages();
  setUpLevelButtons(mapScale);
  addPageImages(imageSize);
  addComingSoonClouds();

  // The clouds may still raise the container's height, so the scroll view is built on it after
  // them.
  mapScrollView = ScrollView::create(visibleSize(), mapContainer, ScrollView::Direction::Vertical);
  mapScrollView->setBounceable(false);
  mapScrollView->setDelegate(this);
  addChild(mapScrollView);
}

void LevelsMapLayer::addBackground() {
  Sprite* backgroundSprite = Sprite::create(SharedFiles::getInstance()->GetMainBackgroundImage());
  backgroundSprite->stretchTo(visibleSize());
  // Taking the larger scale for both axes covers the window without distortion. A 1000 by 1000
  // picture in a 500 by 1000 window gets scales 0.5 and 1, uses 1, and overhangs on the right.
  backgroundSprite->setScale(std::max(backgroundSprite->getScaleX(), backgroundSprite->getScaleY()));
  backgroundSprite->setAnchorPoint({});
  addChild(backgroundSprite);
}

void LevelsMapLayer::FillLevelsPlaceDictionary(float scale) {
  std::ranges::transform(kLevelPoints, levelPoints.begin(), [scale](Vec2 point) { return point * scale; });
}

void LevelsMapLayer::createPages() {
  for (int i = 0; i < kPageCount; ++i) {
    // The node gets no position, so its menu's children are placed in map coordinates, not
    // relative to the page. It also stays unattached until scrollViewDidScroll finds the page in
    // view.
    const Page page{Rect(0, i * pageHeight, visibleSize().width, pageHeight), Node::create(),
                    Menu::createAtOrigin()};
    page.node->setContentSize(page.rect.size);
    // Lower pages are drawn over higher ones. A button reaching across a seam belongs to the lower
    // page, so the page above cannot cover it.
    page.node->setZOrder(kPageCount - i);
    page.node->addChild(page.menu, kPageMenuZ, kPageMenuTag);
    pages.push_back(page);
  }
}

void LevelsMapLayer::addPageImages(Size imageSize) {
  // One more than there are pages: the first fills the gap that the lift leaves at the bottom.
  for (int i = -1; i < kPageCount; ++i) {
    LazyNodeMap* image = LazyNodeMap::create(kTrailImage);
    image->setContentSize(imageSize);
    image->setScale(mapScale);
    image->setPosition(0, (static_cast<float>(i) + kImageLift) * pageHeight);
    mapContainer->addChild(image);
    lazyPages.push_back(image);
  }
}

void LevelsMapLayer::addComingSoonClouds() {
  Sprite* cloudsSprite = Sprite::create("coming_soon_clouds.png");
  Size container = mapContainer->getContentSize();
  cloudsSprite->scaleToWidth(container.width);
  const float height = cloudsSprite->getBoundingBox().size.height;
  // The point's y is the last level's distance below its page's top. Clouds 400 high over a point
  // at 200 would hide that level, so the map grows by 356 and they reach only 44 below the old
  // top.
  const bool cloudsExtendMap = height > levelPoints[getCorrectPointsIndex(LevelCase::kLevelCount - 1)].y;
  if (cloudsExtendMap) container.height += 0.89f * height;
  mapContainer->setContentSize(container);
  cloudsSprite->setAnchorPoint({0.5f, 1});
  cloudsSprite->setPosition(container.at(0.5f, 1));
  mapContainer->addChild(cloudsSprite);
}

void LevelsMapLayer::addToPage(DefaultBubbleMenuItem* button) {
  const Rect box = button->getBoundingBox();
  // The search runs upwards, so a button on a seam goes to the lower page. One that touches no
  // page goes to the last.
  const auto page = std::ranges::find_if(pages, [&](const Page& each) { return each.rect.intersects(box); });
  (page == pages.end() ? pages.back() : *page).menu->addChild(button);
}

Rect LevelsMapLayer::getViewRect() const {
  // A button on a seam reaches out of its page.
  const float margin = buttonWidth;
  return {0, -mapContainer->getPositionY() - margin, visibleSize().width, visibleSize().height + 2 * margin};
}

void LevelsMapLayer::ScrollToHeight(float y) {
  // The offset is zero at the bottom of the map and negative further up. With a window 1000 high
  // and pages 10000 in total, y 300 gives 0, y 5000 gives -4500 and y 9900 stops at -9000.
  const float lowest = visibleSize().height - kPageCount * pageHeight;
  mapScrollView->setContentOffset({0, std::max(std::min(visibleSize().height / 2 - y, 0.0f), lowest)});
}

void LevelsMapLayer::scrollViewDidScroll(ScrollView* view) {
  lastScrollTime = Clock::getFrameTime();
  // LoadFriendsLevels passes null to refresh the pages in view without hiding the menu.
  if (view) {
    if (!popupOpen) menuHiddenByScroll = true;
    HideMenu();
  }
  const Rect inView = getViewRect();
  for (ILazyNode* image : lazyPages) {
    if (!image->isLoaded() && image->getBoundingBox().intersects(inView)) image->forceLoad();
  }
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  for (const Page& page : pages) {
    if (!page.rect.intersects(inView)) continue;
    // Fans of portraits are made only for pages in view; addFriendsToPage skips those already
    // there, so repeating this on every scroll is harmless.
    addFriendsToPage(page);
    if (!page.node->getParent()) mapContainer->addChild(page.node);
  }
}

void LevelsMapLayer::updateActiveNodes() {
  const Rect inView = getViewRect();
  for (const Page& page : pages) {
    if (!page.rect.intersects(inView)) page.node->removeFromParent(Cleanup::Pause);
  }
  for (ILazyNode* image : lazyPages) {
    if (!image->getBoundingBox().intersects(inView)) image->releaseViewLoad();
  }
}

// Works in unscaled picture pixels, as mapHeight does, and flips y over the height of all pages
// together.
int LevelsMapLayer::GetReversedY(int y) const {
  return SharedMembers::getInstance()->mapHeight * kPageCount - y;
}

}  // namespace puzzle
