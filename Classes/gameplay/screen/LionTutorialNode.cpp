/*
 * Slides a mascot with a speech bubble in and out from above the screen, and changes what it says.
 * One root node carries the picture, the bubble and the texts, so slides run on the root while
 * text fades run on the label, and neither has to stop the other. `AddTo` puts the root into a
 * scene. After that `SetText` alone is enough, since it creates a missing label and brings a
 * hidden mascot in.
 */
#include "Classes/gameplay/screen/LionTutorialNode.h"

#include "Classes/gameplay/screen/TutorialScale.h"
#include "Classes/gameplay/state/SharedFiles.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace {

constexpr int kZOrder = 900;
constexpr float kDefaultFontSize = 20;
constexpr float kCrossFadeSeconds = 0.4f;
constexpr int kCrossFadeTag = 1;

Vec2 aboveScreen() {
  // Twice the screen's height, because the bubble hangs down from the root's position.
  return visibleSize().at(0, 2);
}

}  // namespace

LionTutorialNode::LionTutorialNode(float travelHeight)
    : travelHeight(travelHeight), root(Node::create()), bubble(Sprite::create("speech_bubble.png")) {
  bubble->setScale(0.33f * tutorialScale());
  // The root's origin is the bubble's top left corner, so everything inside the bubble lies at
  // negative heights.
  bubble->setAnchorPoint({0, 1});
  root->addChild(bubble);

  Sprite* mascot = Sprite::create("tutorial_lion.png");
  mascot->setScale(0.44f * tutorialScale());
  mascot->setAnchorPoint({0.7f, 0.7f});
  mascot->setPosition(visibleSize().width, -0.73f * bubble->getBoundingBox().size.height);
  root->addChild(mascot);

  root->setPosition(aboveScreen());
  root->setVisible(false);
}

LionTutorialNode::~LionTutorialNode() {
  root->removeFromParent();  // Which also stops the call-backs that point here.
}

void LionTutorialNode::AddTo(Node* parent) {
  parent->addChild(root, kZOrder);
}

void LionTutorialNode::Show() {
  root->setPosition(aboveScreen());
  slideIn();
}

void LionTutorialNode::slideIn() {
  root->stopAllActions();
  root->setVisible(true);
  // Overshoots downwards and then rises to rest. With a travel height of 1000 it goes down to 500
  // and settles at 800.
  root->runAction(act::sequence(act::moveTo(0.3f, {0, 0.5f * travelHeight}),
                                act::moveTo(0.3f, {0, 0.8f * travelHeight})));
}

void LionTutorialNode::Hide() {
  // Hiding twice has no effect. The root counts as visible until the slide out has ended.
  if (!root->isVisible()) return;
  root->stopAllActions();
  root->runAction(act::sequence(act::moveTo(0.3f, {0, 0.7f * travelHeight}),
                                act::moveTo(0.15f, aboveScreen()), act::hide()));
}

void LionTutorialNode::AddText(const std::string& text, float yFactor, float fontSize,
                               LionTutorialColor color) {
  const Size box = bubble->getBoundingBox().size;
  // In a bubble 200 wide and 100 high, the text is 180 wide, starts 5 from the left edge and, for
  // a `yFactor` of 0.5, is centred 50 below the top.
  label = TextLabel::create(text, puzzle::SharedFiles::getInstance()->GetTutorialFont(),
                            fontSize * tutorialScale(), {0.9f * box.width, 0}, TextAlign::Center);
  label->setColor(color == LionTutorialColor::kGold ? Color{252, 223, 127} : Color{250, 250, 250});
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(box.at(0.025f, -yFactor));
  root->addChild(label);
}

void LionTutorialNode::ClearText() {
  // With the pointer cleared, the next `SetText` builds a new label.
  root->removeChild(std::exchange(label, nullptr));
}

void LionTutorialNode::SetText(const std::string& text) {
  if (!label) {
    AddText(text, 0.5f, kDefaultFontSize, LionTutorialColor::kGold);
    Show();
  } else if (!root->isVisible()) {
    label->setString(text);
    slideIn();
  } else {
    // A mascot caught on its way in or out would otherwise hang wherever it is.
    if (root->hasRunningActions()) slideIn();
    // Stops only an earlier cross-fade. A wait started by `SetTextDelay` runs on the same label
    // and must survive.
    label->stopActionByTag(kCrossFadeTag);
    // Holds the label that is being faded, as `AddText` may make another one current before the
    // swap.
    const auto replaceText = [shown = label, text] { shown->setString(text); };
    label->runAction(act::sequence(act::fadeOut(kCrossFadeSeconds), act::call(replaceText),
                                   act::fadeIn(kCrossFadeSeconds)),
                     kCrossFadeTag);
  }
}

void LionTutorialNode::SetTextDelay(const std::string& text, float seconds) {
  if (label) label->runAction(act::sequence(act::delay(seconds), act::call([this, text] { SetText(text); })));
}
