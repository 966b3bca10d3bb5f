/*
 * Builds the popup that introduces one board element, and tells which level brings which element.
 * One table serves both: its levels answer the lookup, and its names pick the layout group to
 * show. The element is stored at creation and read on each Open(), so the groups are set again
 * before every showing.
 */
#include "Classes/shell/popups/ElementsTutorialPopup.h"

#include "Classes/gameplay/state/SharedFiles.h"
#include "Classes/gameplay/state/Sound.h"
#include "engine/core/Format.h"
#include "engine/ui/Lookup.h"

using namespace engine;

namespace {

// An entry without a level can be shown, but the lookup by level never finds it.
struct Introduction {
  EElementType element;
  const char* name;
  std::optional<int> level;
};

using enum EElementType;

constexpr Introduction kIntroductions[] = {
    {Stone, "stone", std::nullopt},
    {Chains, "chains", 13},
    {Slime, "slime", 44},
    {Diamond, "diamond", 68},
    {Water, "water", 97},
    {Ice, "ice", 193},
    {Snow, "snow", 233},
    {BlackHole, "black_hole", 282},
    {Cloud, "cloud", 395},
    {PaintBubble, "paint_bubble", 936},
    {RandomMine, "random_mine", 656},
    {BombBubble, "bomb_bubble", 525},
    {Shield, "shield", 798},
    {Wing, "wing", 1401},
    {FireBubble, "fire_bubble", 1101},
    {Laser, "laser", 1251},
};

}  // namespace

ElementsTutorialPopup* ElementsTutorialPopup::Create(Node* parent, PopupDirection direction,
                                                     EElementType element, Callback closeCallback,
                                                     RefPtr<BasePopUp>* ownerSlot) {
  auto* popup = makeAutoreleased<ElementsTutorialPopup>();
  if (!popup->BasePopUp::Create(parent, "tutorial_popup.json", direction, "x_btn", std::move(closeCallback),
                                {.ownerSlot = ownerSlot})) {
    return nullptr;
  }
  popup->element = element;
  ui::onClick(popup, "settings_btn", [popup] { popup->PlayButtonClicked(); });
  // From here on the parent holds the popup, which so far had only its autoreleased reference.
  parent->addChild(popup, kZOrder);
  return popup;
}

// Needs an exact match: 44 gives Slime, 45 gives nothing.
std::optional<EElementType> ElementsTutorialPopup::getElementTypeForLevel(int level) {
  for (const Introduction& introduction : kIntroductions) {
    if (introduction.level == level) return introduction.element;
  }
  return std::nullopt;
}

void ElementsTutorialPopup::Open(Callback onOpening) {
  for (const Introduction& introduction : kIntroductions) {
    // For Slime this shows "tutorial_slime" and hides the other fifteen groups.
    ui::setVisible(GetRoot(), format("tutorial_%s", introduction.name), introduction.element == element);
  }
  BasePopUp::Open(std::move(onOpening));
}

void ElementsTutorialPopup::PlayButtonClicked() {
  puzzle::playSound(puzzle::SharedFiles::getInstance()->GetMenuButtonSound());
  CloseWithPresetCallback();
}
