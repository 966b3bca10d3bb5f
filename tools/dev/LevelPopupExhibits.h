#pragma once

#include "tools/dev/Exhibits.h"

namespace dev {

/// The popups of the level screen that no control of it opens.
void addLevelPopupExhibits(Exhibits& exhibits);

}  // namespace dev
