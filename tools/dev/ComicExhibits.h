#pragma once

#include "tools/dev/Exhibits.h"

namespace dev {

/// The cut-scene's ten scenes as "comic-N", and the two comics of the map.
void addComicExhibits(Exhibits& exhibits);

}  // namespace dev
