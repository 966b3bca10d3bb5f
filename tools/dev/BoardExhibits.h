#pragma once

#include "tools/dev/Exhibits.h"

class BouncingLevelLayer;

namespace dev {

/// Opens the first level in the bouncing variant.
BouncingLevelLayer* enterBouncingLevel(Session& session);

/// What the level screen can show and no level of the catalogue does.
void addBoardExhibits(Exhibits& exhibits);

}  // namespace dev
