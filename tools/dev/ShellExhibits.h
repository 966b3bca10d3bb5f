#pragma once

#include "tools/dev/Exhibits.h"

namespace dev {

/// The popups, the transition and the text widgets that no screen opens, with something to show.
void addShellExhibits(Exhibits& exhibits);

}  // namespace dev
