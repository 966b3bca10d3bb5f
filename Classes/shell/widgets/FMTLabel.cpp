/*
 * Creates its label on the first `SetText` and swaps just the string after that, so repeated calls
 * reuse one child.
 */
#include "Classes/shell/widgets/FMTLabel.h"

#include "Classes/gameplay/state/SharedFiles.h"
#include "engine/text/TextLabel.h"

using namespace engine;

void FMTLabel::SetText(const std::string& text) {
  constexpr float kFontSize = 32;
  if (!label) {
    label = TextLabel::create("", puzzle::SharedFiles::getInstance()->GetTutorialFont(), kFontSize, {},
                              TextAlign::Center);
    addChild(label);
  }
  label->setString(text);
}
