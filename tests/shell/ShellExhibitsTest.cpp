/*
 * Builds the named exhibits of the shell, one per test and in a session of its own, and fails if
 * no quads are drawn or an asset can't be found.
 */
#include "tools/dev/ShellExhibits.h"

#include <gmock/gmock.h>

#include "engine/core/FileUtils.h"
#include "engine/render/Renderer.h"
#include "tools/dev/Session.h"

namespace {

class ShellExhibit : public testing::TestWithParam<const char*> {};

TEST_P(ShellExhibit, DrawsWithNoAssetMissing) {
  dev::Exhibits exhibits;
  dev::addShellExhibits(exhibits);
  // Drawing is not switched off here, since the renderer's quads are counted below.
  dev::Session session({.saves = false});
  exhibits.at(GetParam())(session);
  session.draw();
  EXPECT_GT(engine::Renderer::getInstance()->getStats().quads, 0);
  EXPECT_THAT(engine::FileUtils::getInstance()->getMissingAssets(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, ShellExhibit,
                         testing::Values("curtain", "inbox", "level-friends", "element-tutorial",
                                         "rich-text"));

}  // namespace
