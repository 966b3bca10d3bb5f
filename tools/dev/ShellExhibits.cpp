/*
 * Fills a table of named exhibits, each a function that brings a session to one popup, transition
 * or page of widgets and leaves it showing. Most enter the map first, which launches the game if
 * need be, then open their subject and let game time pass until it has settled. Some also change
 * singletons, such as the deployment's object ids or the source of levels, and these changes
 * remain after the exhibit returns.
 */
#include "tools/dev/ShellExhibits.h"

#include "Classes/gameplay/state/LevelsFactory.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/levels/LevelCase.h"
#include "Classes/levels/LevelInitializer.h"
#include "Classes/shell/app/LoadingTransition.h"
#include "Classes/shell/app/WelcomeScreen.h"
#include "Classes/shell/map/GoalInfo.h"
#include "Classes/shell/map/LevelsMapLayer.h"
#include "Classes/shell/popups/ElementsTutorialPopup.h"
#include "Classes/shell/popups/FacebookMessagesPopup.h"
#include "Classes/shell/popups/LevelFriendsPopup.h"
#include "Classes/shell/widgets/DefaultBubbleMenuItem.h"
#include "Classes/shell/widgets/FMTLabel.h"
#include "Classes/shell/widgets/richtext/UIRichElementDoubleImageFrame.h"
#include "Classes/shell/widgets/richtext/UIRichElementImage.h"
#include "Classes/shell/widgets/richtext/UIRichElementImageFrameWithFX.h"
#include "Classes/shell/widgets/richtext/UIRichElementNewLine.h"
#include "Classes/shell/widgets/richtext/UIRichElementText.h"
#include "Classes/shell/widgets/richtext/UIRichText.h"
#include "engine/actions/Actions.h"
#include "engine/host/Deployment.h"
#include "engine/particles/StockParticles.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Menu.h"
#include "tools/dev/Session.h"

using namespace bubbles_gui;
using namespace engine;

namespace dev {
namespace {

// Going to the map throws if it does not appear, so the layer is asked for only once the map is
// the current screen.
puzzle::LevelsMapLayer* enterMap(Session& session) {
  session.goToMap();
  return Director::getInstance()->getRunningLayer<puzzle::LevelsMapLayer>();
}

// Takes the result of a popup's Create as it is, so that a null is reported here instead of in
// each exhibit. The second of game time lets the popup come to rest before the caller fills it or
// taps on it.
void open(Session& session, BasePopUp* popup) {
  if (!popup) throw std::runtime_error("cannot read the popup's layout");
  popup->Open();
  session.wait(1);
}

void showCurtain(Session& session) {
  // The map gives the transition a scene to leave.
  session.goToMap();
  Director::getInstance()->replaceScene(
      LoadingTransition::create(1, classic::WelcomeScreen::createScene(false), false));
  session.wait(1);
}

void showInbox(Session& session) {
  Deployment& deployment = *Deployment::getInstance();
  // These ids are the same words that the requests below carry as their object, and they are set
  // before the popup is filled with them.
  deployment.giftObjectId = "gift";
  deployment.lifeObjectId = "life";
  deployment.ticketObjectId = "ticket";
  // One name fills three of the request's text fields, so a row needs only a name, a type and an
  // object.
  const auto from = [](const char* name, fbERequestType type, const char* object) {
    return fbSRequest{name, "me", name, "", "", name, object, type};
  };
  using enum fbERequestType;
  const auto inbox = puzzle::FacebookMessagesPopup::Create(enterMap(session));
  open(session, inbox);
  inbox->PopulatePopup({from("", Other, puzzle::FacebookMessagesPopup::kWelcomeObjectId),
                        from("Robin", Send, "gift"), from("Heather", AskFor, "life"),
                        from("Rowan", AskFor, "ticket"), from("Fern", Send, "life"),
                        from("Bryony", AskFor, "gift")});
  session.tap("checkbox_item");
}

void showLevelFriends(Session& session) {
  const auto popup = LevelFriendsPopup::Create(enterMap(session));
  open(session, popup);
  popup->PopulatePopup(12, {{"1", 12}, {"2", 12}, {"3", 12}, {"4", 12}});
}

void showElementTutorial(Session& session) {
  open(session,
       ElementsTutorialPopup::Create(enterMap(session), PopupDirection::Vertical, EElementType::Slime));
}

// `add` uses the table by reference, as it runs only within this function. The exhibit it stores
// runs later, so that one holds its kind and amounts by value. The name "bomb" becomes
// "map-gift-bomb".
void addGifts(Exhibits& exhibits) {
  const auto add = [&](const std::string& name, BoostTypes kind, puzzle::GiftAmounts amounts = {}) {
    exhibits["map-gift-" + name] = [kind, amounts](Session& session) {
      enterMap(session)->OpenBoostUnlockPopup({kind}, {}, amounts);
      session.wait(1.5f);
    };
  };
  add("tickets", BoostTypes::Bomb, {.isTicket = true, .tickets = 3});
  // The two coin gifts differ in their kind: this one passes kCoins itself, while the next passes
  // a bomb along with its amount of coins. Rows without amounts get a default GiftAmounts.
  add("coins-found", puzzle::PopupGift::kCoins, {.coins = 5});
  add("coins-earned", BoostTypes::Bomb, {.coins = 20});
  add("bomb", BoostTypes::Bomb);
  add("fireball", BoostTypes::Fireball);
  add("sniper", BoostTypes::Sniper);
  add("magic", BoostTypes::Magic);
  add("rainbow", BoostTypes::PreLevelMulticolor);
}

/// Level 1 lends itself to each goal in turn.
void showGoal(Session& session, EGoal goal) {
  puzzle::LevelsMapLayer* map = enterMap(session);
  // The source is replaced before the popup opens, so the level it shows has the wanted goal. The
  // factory keeps the lambda after this function returns, so the goal is captured by value.
  puzzle::LevelsFactory::getInstance()->SetLevelSource([goal](int level) {
    auto definition = LevelCase::getInstance()->GetLevelByIndex(level, 0);
    definition->goal = goal;
    // The score and the colour are set whatever the goal is, so one definition serves all four.
    definition->SetReachScore(500);
    definition->clearColor = puzzle::kDollColour;
    return definition;
  });
  map->OpenPreLevelCommon(1);
  session.wait(1);
  // The info button belongs to the popup opened above, which has had a second to settle.
  map->InfoClicked();
  session.wait(1);
}

void addGoals(Exhibits& exhibits) {
  using enum EGoal;
  // Only the first entry spells out std::pair; the type of the list is deduced from it, and the
  // braces that follow convert to that type.
  for (const auto& [name, goal] : {std::pair{"goal-score", kReachScore},
                                   {"goal-clear", kClearScreen},
                                   {"goal-ice", kClearIce},
                                   {"goal-dolls", kSaveDolls}}) {
    exhibits[name] = [goal](Session& session) { showGoal(session, goal); };
  }
}

UIRichText* makeRichText() {
  constexpr std::uint8_t kOpaque = 255;
  constexpr const char* kStar = "star.png";
  const auto text = [](const char* words, Color color) {
    return UIRichElementText::create(color, kOpaque, words,
                                     puzzle::SharedFiles::getInstance()->GetTutorialFont(), 40);
  };
  // The elements below refer to the star by a frame name, so the image is entered in the cache
  // under its file name before they are made.
  SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kStar), kStar);
  const UIRichElementImageFrame::Frame star{kStar, {0.7f, 0.7f}};
  // A function and not an action, so that each call makes a new one. It fades to 160 of 255 in
  // half a second and back in another half.
  const auto twinkle = [] { return act::sequence(act::fadeTo(0.5f, 160), act::fadeIn(0.5f)); };

  UIRichText* rich = UIRichText::create();
  // The elements have different classes, so the list's type is written out. Their order here is
  // the order in which they are read.
  for (UIRichElement* element : std::initializer_list<UIRichElement*>{
           text("Win a level to find coins", kWhite),
           UIRichElementImage::create(kOpaque, "mapui_coin.png", {0.45f, 0.45f}, {10, 0}, {}),
           UIRichElementNewLine::create(),
           text("and play it well for stars, which are counted on the map ", {255, 218, 0}),
           UIRichElementImageFrame::create(kOpaque, star),
           UIRichElementDoubleImageFrame::create(kOpaque, star, {kStar, 20, 0.5f}),
           UIRichElementImageFrameWithFX::create(
               kOpaque, star, {.particles = stockParticles::galaxy(), .makeAnimation = twinkle})}) {
    rich->pushBackElement(element);
  }
  // Turns off sizing to the content so that the size set next holds: in a view of 1000 by 600 that
  // is 850 by 180. formatText comes last because the line breaks depend on both the elements and
  // the width.
  rich->ignoreContentAdaptWithSize(false);
  rich->setContentSize({0.85f * visibleSize().width, 0.3f * visibleSize().height});
  rich->formatText();
  return rich;
}

void showTextWidgets(Session& session) {
  // Going to the map makes sure that the game is running before makeRichText asks the shared files
  // for a font.
  session.goToMap();
  Node* page = ColorLayer::create({36, 24, 64});
  UIRichText* rich = makeRichText();
  // The three widgets are centred one below the other, at 0.7, 0.5 and 0.3 of the height.
  rich->setPosition(visibleSize().at(0.5f, 0.7f));
  page->addChild(rich);

  FMTLabel* label = FMTLabel::create();
  label->SetText("Aim for the keys\nand set them free");
  label->setPosition(visibleSize().center());
  page->addChild(label);

  MenuItem* button = puzzle::DefaultBubbleMenuItem::menuWithText("Play", "star.png", 0.8f, 0.8f, {});
  button->setPosition(visibleSize().at(0.5f, 0.3f));
  page->addChild(Menu::createAtOrigin({button}));

  Director::getInstance()->replaceScene(Scene::createWith(page));
  session.wait(1);
}

}  // namespace

// Only registers the exhibits; no session is touched until one of them is called.
void addShellExhibits(Exhibits& exhibits) {
  exhibits["curtain"] = showCurtain;
  exhibits["inbox"] = showInbox;
  exhibits["level-friends"] = showLevelFriends;
  exhibits["element-tutorial"] = showElementTutorial;
  exhibits["rich-text"] = showTextWidgets;
  addGifts(exhibits);
  addGoals(exhibits);
}

}  // namespace dev
