// Setting the screen up, and starting and ending an attempt on it.

#include "Classes/gameplay/screen/ArcadeLevelLayer.h"

#include <algorithm>

#include "Classes/gameplay/screen/LevelProgress.h"
#include "Classes/gameplay/screen/LevelScreenOrder.h"
#include "Classes/gameplay/screen/hud/InGameMenu.h"
#include "Classes/gameplay/screen/hud/Lantern.h"
#include "Classes/gameplay/screen/hud/PictureButton.h"
#include "Classes/gameplay/screen/hud/TopBar.h"
#include "Classes/gameplay/state/EaseLevels.h"
#include "Classes/gameplay/state/EaseMechanism.h"
#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/SharedMembers.h"
#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/services/bridges/Analytics.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/shell/popups/PopUpManager.h"
#include "Classes/shell/wallet/Boost.h"
#include "Classes/shell/wallet/Wallet.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace puzzle {
namespace {

// addAttemptEffect puts this tag on its nodes and endAttempt removes children until none carries
// it, so another child given the same number would vanish on a replay.
constexpr int kAttemptEffectTag = 70001;
constexpr int kSwapArrowTag = 909912;
// A floor for levelRowCount in GetMode: a level of 6 rows is counted as 9, one of 12 keeps its 12.
constexpr int kFewestLaidOutRows = 9;

// With music switched off the track is still started, then paused at once; a track that is already
// playing is not restarted from its beginning.
void startLevelMusic() {
  auto* audio = Audio::getInstance();
  if (!audio->isMusicPlaying()) audio->playMusic(SharedFiles::getInstance()->GetLevelBackgroundMusic());
  if (!SharedMembers::getInstance()->GetIfMusic()) audio->pauseMusic();
}

}  // namespace

Scene* ArcadeLevelLayer::createScene(const SExtraArcadePowerups& powerups, Node* map) {
  return Scene::createWith(makeInitialised<ArcadeLevelLayer>(powerups, map));
}

void ArcadeLevelLayer::PreloadCaching() {
  const auto* files = SharedFiles::getInstance();
  Audio::getInstance()->preloadMusic(files->GetLevelBackgroundMusic());
  Audio::getInstance()->preloadEffect(files->GetSurpriseSound());
  for (const char* sheet : {"bubble_blast_particle.plist", "color_bomb_explosion.plist", "fireball.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
}

ArcadeLevelLayer::ArcadeLevelLayer() {
  Wallet::getInstance()->AddDelegate(this);
}

ArcadeLevelLayer::~ArcadeLevelLayer() {
  logDebug("destructing ArcadeLevelLayer S");
  // The rules point at the definition and the boosts, which go before the base class does.
  rules.reset();
  Lantern::forgetDueHints();
  VideoAds::getInstance()->RemoveObserver(this);
  Wallet::getInstance()->RemoveDelegate(this);
  logDebug("destructing ArcadeLevelLayer E");
}

bool ArcadeLevelLayer::init(const SExtraArcadePowerups& powerups, Node* /*map*/) {
  if (!LevelLayer::init()) return false;
  setKeyEnabled(true);
  extraPowerups = powerups;
  fillGiftTable();
  return true;
}

void ArcadeLevelLayer::setScene() {
  // The queue keeps these after the screen is gone.
  PopUpManager::getInstance()->SetStartCallbackManager(ELayersType::Level, [self = WeakPtr(this)] {
    if (self) self->OnPopUpOpened();
  });
  PopUpManager::getInstance()->SetEndCallbackManager(ELayersType::Level, [self = WeakPtr(this)] {
    if (self) self->OnPopUpClosed();
  });
  auto* shared = SharedMembers::getInstance();
  shared->inLevel = true;
  shared->replayRequested = shared->nextRequested = false;

  // Has to come first: the steps below read levelDefinition, which GetMode fills for the new
  // board, as well as the base's bodySprite, nextBallHome and scoreLabel.
  LevelLayer::setScene();
  loadBoostsWithoutLantern();
  createMovesCounter();
  createSwapArrow();
  initTopBar();
  initExtraSoots();
  CreatePostlevelPopup();
  HandlePowerups(extraPowerups);
  startAttempt();

  progress::recordStart(LevelsFactory::getInstance()->GetCurrentLevel());
  progress::resendCurrentAchieves();
  // Four checks a second for the life of the screen. endAttempt unschedules "levelTime" alone, so
  // a replay finds this one running and startAttempt need not add it.
  schedule("updateTarget", 0.25f, [this](float) { UpdateTarget(); });
}

void ArcadeLevelLayer::onEnterTransitionDidFinish() {
  PopUpManager::getInstance()->SetCurrentLayer(this, ELayersType::Level);
  LevelLayer::onEnterTransitionDidFinish();
  startLevelMusic();
}

// Runs for the first board and again for each replay. The caller gets ownership of the rules,
// while arcadeMode keeps a plain pointer that endAttempt clears before the next call.
std::unique_ptr<BaseBubblesMode> ArcadeLevelLayer::GetMode() {
  // The previous attempt's definition dies with this assignment, and with it the seconds that
  // AddMovesOrTime added to its time. Its rules were given a plain pointer to it, so endAttempt
  // must have run before.
  levelDefinition = LevelsFactory::getInstance()->GetSelectedLevel();
  SharedMembers::getInstance()->levelRowCount = std::max(levelDefinition->rows, kFewestLaidOutRows);
  SetTarget();
  // The menu is still null on the first call; a replay finds it in place and keeps its lanterns.
  if (!controlsMenu) initLanternForLevel();
  std::unique_ptr<ArcadeBubblesMode> mode = createRules(emptyBoostsInHand());
  arcadeMode = mode.get();
  return mode;
}

std::unique_ptr<ArcadeBubblesMode> ArcadeLevelLayer::createRules(ArcadeBubblesMode::BoostMap boosts) {
  return std::make_unique<ArcadeBubblesMode>(this, this, levelDefinition.get(), std::move(boosts));
}

void ArcadeLevelLayer::SetTarget() {
  levelDefinition->target = levelDefinition->GetDollCount();
}

int ArcadeLevelLayer::GravityPercent() const {
  return levelDefinition->GetGravityPercent();
}

void ArcadeLevelLayer::LoadBalls() {
  EaseMechanism::getInstance()->SetLevel(levelDefinition.get(), this);
  EaseLevels::getInstance()->MakeEasier(this, LevelsFactory::getInstance()->GetCurrentLevel());
  // IsEmpty serves as the projection and false as the value sought, so this is the number of balls
  // that are not empty.
  const auto bubbles = std::ranges::count(GetAllBubbles(), false, &Ball::IsEmpty);
  logDebug("total gift bubbles: %d", static_cast<int>(bubbles));
  settlePhysics();
}

void ArcadeLevelLayer::createMovesCounter() {
  if (levelDefinition->limitType == ELimitType::kNone) return;
  const Size body = bodySprite->getBoundingBox().size;
  auto* hole = Sprite::create("hole.png");
  hole->scaleToWidth(0.13f * body.width);
  // Measured from the bottom centre of the screen in fractions of the body: on a screen 640 wide,
  // a body of 200 by 100 puts the hole at (320 + 30, 48).
  hole->setPosition(Vec2(visibleSize().width / 2, 0) + body.at(0.15f, 0.48f));
  addChild(hole, kMovesCounterZ);

  // Two digits set the scale, whatever the label shows later.
  movesLabel = BitmapLabel::create("00", "moves_font.fnt");
  movesLabel->stretchTo(hole->getContentSize() * 0.42f);
  movesLabel->setPosition(hole->getContentSize().center());
  hole->addChild(movesLabel);
}

void ArcadeLevelLayer::createSwapArrow() {
  auto* arrow = createPictureButton(
      "swap_arrow.png", ballWidth(), [this](MenuItem*) { DoSwap(); }, Pulse::kOn);
  arrow->setClickSound(false);
  arrow->setPosition(nextBallHome);
  arrow->runAction(act::forever(act::rotateBy(4, 360)));
  arrow->runAction(Lantern::createBreathing());
  controlsMenu->addChild(arrow, 3, kSwapArrowTag);
  swapArrow = arrow;
}

void ArcadeLevelLayer::initTopBar() {
  topBar = makeAutoreleased<TopBar>(scoreLabel);
  addChild(topBar, kTopBarZ);
  CreateInGameMenu();
}

// Brings the counters, flags and display to their starting values, for the first board and for
// replays alike. The score and moves go through the calls that the rules use later, so the display
// has one way of being updated.
void ArcadeLevelLayer::startAttempt() {
  const int level = LevelsFactory::getInstance()->GetCurrentLevel();
  isLastLevel = level == LevelsFactory::kLastLevel;
  currentStars = lastDollsFreedShown = videosWatched = 0;
  messageShown = targetFinalUpdateDone = levelWon = false;
  aimDotColour = Ball::GetColor(myBall);  // As the dots were tinted when the colours were dealt.
  Lantern::forgetDueHints();
  repositionLanterns();
  showExtraShotsButton(false);
  topBar->startLevel(*levelDefinition);
  ScoreAdded(0, 0);
  MovesChanged(levelDefinition->moves);
  if (levelDefinition->limitType == ELimitType::kTime) {
    TimeChanged(0);
    inputBlocked = true;  // The clock stands until the goal has been shown.
    schedule("levelTime", 1, [this](float) { levelTime(); });
  }
  ShowInfo();
  Analytics::getInstance()->trackScreen(format("Level %d", level));
  AdmobHelper::getInstance()->loadFullScreenAdPopup();
}

// Stops what could still call into the attempt before the board and the rules go: the layer's
// actions, the clock and the tagged effects.
void ArcadeLevelLayer::endAttempt() {
  // Among these is the delayed step of handOverWin, which would otherwise open the result over the
  // new attempt.
  stopAllActions();
  unschedule("levelTime");
  while (Node* effect = getChildByTag(kAttemptEffectTag)) effect->removeFromParent();
  // A lit lantern stands for a free use, which must not pass into the next attempt.
  for (BoostTypes kind : Lantern::kKinds) LanternUpCommon(kind, false);
  tearDownBoard();
  arcadeMode = nullptr;
  auto* shared = SharedMembers::getInstance();
  shared->superSwapPicked = shared->superAimPicked = false;
}

void ArcadeLevelLayer::addAttemptEffect(Node* effect, int zOrder) {
  addChild(effect, zOrder, kAttemptEffectTag);
}

void ArcadeLevelLayer::newGameButtonClicked() {
  if (boardMoving) return;
  endAttempt();
  fitBackground();
  buildBoard();
  // GetMode replaces the level definition that LoadBalls reads, so the balls are loaded after it.
  adoptRules(GetMode());
  loadBoard();
  EnableAllGameFeatures(true);
  unlockControls();
  setTouchEnabled(true);
  // Set before the scroll starts, so that the check at the top turns away further clicks.
  boardMoving = true;
  scrollBoardIn();
  // Last, because on a timed level it sets inputBlocked, which has to hold once the controls are
  // back.
  startAttempt();
}

}  // namespace puzzle
