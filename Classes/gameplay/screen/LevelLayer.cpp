// The screen's life: set-up, the frame, and the way out.
#include "Classes/gameplay/screen/LevelLayer.h"

#include "Classes/effects/animation/MagicTime.h"
#include "Classes/gameplay/board/ArmorBubbleManager.h"
#include "Classes/gameplay/board/BallRopeManager.h"
#include "Classes/gameplay/board/DollsBubbleManager.h"
#include "Classes/gameplay/board/IPositioner.h"
#include "Classes/gameplay/board/TurnBubbleManager.h"
#include "Classes/gameplay/rules/BaseBubblesMode.h"
#include "Classes/gameplay/screen/FallingPool.h"
#include "Classes/gameplay/screen/ParticleBatches.h"
#include "Classes/gameplay/screen/PhysicsWorld.h"
#include "Classes/gameplay/screen/ScorePots.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace puzzle {
namespace {

constexpr int kColumnCount = 11;
constexpr int kSizingRowCount = 16;
constexpr Color kSideShade = kBlack.withAlpha(40);

// Builds a new map scene rather than going back to an existing one.
void returnToNewMap() {
  Director::getInstance()->replaceScene(LevelsMapLayer::createScene({}));
}

}  // namespace

LevelLayer* LevelLayer::create() {
  return makeInitialised<LevelLayer>();
}

Scene* LevelLayer::createScene() {
  return Scene::createWith(create());
}

// Fills the shared caches and needs no layer, so it can run before one exists. Single pictures are
// registered under their own file names, while the sheets bring the names of their frames with
// them.
void LevelLayer::PreloadCaching() {
  const SharedFiles& files = *SharedFiles::getInstance();
  SpriteFrameCache& frames = *SpriteFrameCache::getInstance();
  for (const char* image :
       {files.GetBubbleAuraImage(), files.GetBubblesHintImage(), BallRope::kTieImage, BallRope::kRopeImage}) {
    frames.addSpriteFrame(SpriteFrame::create(image), image);
  }
  for (const char* sheet : {"eyesight_sprite.plist", files.GetBubblesPlist(), "fireball_explosion.plist",
                            "bomb_explosion.plist", "explosion.plist", "fireball_to_shine.plist",
                            "fire_ball_shine.plist", "bomb_to_shine.plist", "bomb_shine.plist"}) {
    frames.addSpriteFramesWithFile(sheet);
  }
  for (const char* sound : {files.GetBallApearSound(), files.GetCottonExplodeSound(),
                            files.GetPowerupBombSound(), files.GetPowerupFireBallSound(),
                            files.GetStarSound(1), files.GetStarSound(2), files.GetStarSound(3)}) {
    Audio::getInstance()->preloadEffect(sound);
  }
}

LevelLayer::LevelLayer() : physics(std::make_unique<PhysicsWorld>()) {}

// The members are still alive while the destructor's body runs, so deleteAttempt can still reach
// the physics world and the rest.
LevelLayer::~LevelLayer() {
  logDebug("destructing LevelLayer S");
  deleteAttempt();
  logDebug("destructing LevelLayer E");
}

// Updates are scheduled before setScene has built anything, which is why update checks the
// optional parts for null.
bool LevelLayer::init() {
  scheduleUpdate();
  return Layer::init();
}

// The order matters. The body's height places the cannon, the cannon yields the ball width, and
// the bounds and side walls are computed from that width. The score label exists before the rules
// are adopted, because ScoreAdded writes to it without a check, and the rules are adopted before
// the board is loaded.
void LevelLayer::setScene() {
  classic::Settings::getInstance()->SetMode(classic::kPuzzleMode);
  TextureCache::getInstance()->setDefaultPixelFormat(PixelFormat::RGBA8888);
  Append_magictime2_ExportJson();
  setTouchEnabled(true);

  createBody();
  setCannonAndWoodenPart();
  initBoardBounds();
  setDistanceBetweenMyBallAndBoardStart();
  createBackground();
  particles = std::make_unique<ParticleBatches>(this, kEffectsZ);
  initWitchDots();
  createSides();
  createShooter();
  createScoreLabel();
  createTarget();
  createBanners();

  buildBoard();
  adoptRules(GetMode());
  loadBoard();
}

void LevelLayer::createBody() {
  bodySprite = Sprite::create("body.png");
  bodySprite->scaleToWidth(visibleSize().width);
  bodySprite->setAnchorPoint({0, 0});
  addChild(bodySprite, kBodyZ);
}

/// The cannon that the player sees is part of the body's picture. This hidden one gives the aim its pivot,
/// and the board its room.
void LevelLayer::setCannonAndWoodenPart() {
  // The pivot lies at 80 percent of the scaled body's height: a body 300 high puts it at y = 240.
  cannonPosition = {visibleSize().width / 2, 0.8f * bodySprite->getBoundingBox().size.height};
  cannon = Sprite::create("cannon.png");
  cannon->setPosition(cannonPosition);
  cannon->setVisible(false);
  addChild(cannon, kEffectsZ);

  SharedMembers& shared = *SharedMembers::getInstance();
  shared.columnCount = kColumnCount;
  shared.sizingRowCount = kSizingRowCount;
  // The ball width is taken with the cannon at its natural size. Only then is the cannon scaled to
  // five balls, so a width of 40 makes it 200 high, and that scale is remembered as the initial
  // one.
  shared.ballWidth = IPositioner::getInstance()->GetBallWidth(cannon);
  cannon->scaleToHeight(5 * ballWidth());
  cannonInitialScale = cannon->getScale();
}

// The bounds are for the centres of bubbles, not their edges. The width needed is 11 columns plus
// half a ball, the room for shifted rows. In a window 500 wide with balls of 40, the board takes
// 460, the margin is 20, and the centres run from 40 to 460. The top row's line lies two balls
// below the window's top.
void LevelLayer::initBoardBounds() {
  SharedMembers& shared = *SharedMembers::getInstance();
  const Size window = visibleSize();
  const double ball = shared.ballWidth;
  const auto margin = static_cast<float>((window.width - ball * (shared.columnCount + 0.5)) / 2);
  shared.boardLeftX = static_cast<float>(margin + ball / 2);
  shared.boardRightX = static_cast<float>(window.width - margin - ball / 2);
  shared.boardTopY = window.height - 2 * ball;
}

void LevelLayer::createBackground() {
  background = Sprite::create(SharedFiles::getInstance()->GetLevelsTopImage());
  background->setAnchorPoint({0.5f, 0});
  fitBackground();
  addChild(background);
}

void LevelLayer::fitBackground() {
  // With the anchor at the middle of the bottom edge, whatever exceeds the window is cut off at
  // the top and the sides, and the bottom stays in view.
  background->scaleToCover(visibleSize());
  background->setPosition(visibleSize().at(0.5f, 0));
}

/// Walls at the board's edges, and a shade over what a wide window has beyond them.
void LevelLayer::createSides() {
  const SharedMembers& shared = *SharedMembers::getInstance();
  const Size window = visibleSize();
  // Half a ball turns the limits for centres back into the board's edges. With centres from 40 to
  // 460 and balls of 40, the walls stand at 20 and 480, so a bubble touches a wall just as its
  // centre reaches the limit.
  const float left = shared.boardLeftX - ballWidth() / 2;
  const float right = shared.boardRightX + ballWidth() / 2;
  for (const Rect& side :
       {Rect(0, 0, left, window.height), Rect(right, 0, window.width - right, window.height)}) {
    ColorLayer* shade = ColorLayer::create(kSideShade, side.size);
    shade->setPosition(side.origin);
    addChild(shade, kEffectsZ);
  }
  physics->addWall(left);
  physics->addWall(right);
}

// Only creates the label; it is not added to the layer here.
void LevelLayer::createScoreLabel() {
  scoreLabel = BitmapLabel::create("0", "score_font1.fnt");
  scoreLabel->setAnchorPoint({0, 0.5f});
}

// Without rules the test stops before hasEntered is set, so an entry that comes too early does not
// use up the one scroll-in.
void LevelLayer::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  setTouchEnabled(true);
  // The screen enters again after a scene that was pushed over it, and then the board must stay where it is.
  if (rules && !std::exchange(hasEntered, true)) scrollBoardIn();
}

void LevelLayer::onExit() {
  AdmobHelper::getInstance()->removeAds();
  Layer::onExit();
}

// Physics moves first, and what depends on positions follows: riders are placed on their ropes,
// the pots do their work after the step, and the pool reclaims last, judging bubbles by where they
// ended up in this frame.
void LevelLayer::update(float seconds) {
  PopUpManager::getInstance()->CheckPopups();
  physics->advance(seconds);
  if (ropeManager) ropeManager->PlaceRiders();
  if (pots) pots->afterStep();
  if (fallingPool) fallingPool->reclaimSpent();
}

// The caller receives ownership; setScene passes the rules straight on to adoptRules.
std::unique_ptr<BaseBubblesMode> LevelLayer::GetMode() {
  return std::make_unique<BaseBubblesMode>(this, nullptr);
}

// Shows the total it is given instead of adding up points, so a missed call cannot make the label
// drift. The rules may not be there yet, hence the check.
void LevelLayer::ScoreAdded(int /*points*/, int total) {
  if (rules) rules->LastScoreUpdate(0);
  scoreLabel->setString(std::to_string(total));
}

// A win leaves for the map at once. A loss is handed to the rules, which must exist by then, and
// the screen stays until OnGameOverAnimEnd.
void LevelLayer::OnGameEnd(bool won, EOnGameEndReason /*reason*/) {
  if (won) {
    returnToNewMap();
  } else {
    rules->GameIsOver();
  }
}

void LevelLayer::OnGameOverAnimEnd() {
  returnToNewMap();
}

}  // namespace puzzle
