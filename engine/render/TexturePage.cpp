/*
 * Packs small pictures onto shared GL textures and gives the others a texture of their own.
 * `allocate` tries the living shared pages, then opens another shared one if the picture is small
 * enough, and at last makes a page of exactly the picture's size. The list of shared pages holds
 * weak pointers, so it is the places handed out that keep a page alive.
 */
#include "engine/render/TexturePage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/render/GlView.h"
#include "engine/render/OffscreenTarget.h"

namespace engine {

namespace {

// The first shared page has room for all the small pictures of a screen; others only take what overflows.
constexpr PixelRect kFirstPage{.width = 4096, .height = 2048};
constexpr PixelRect kOverflowPage{.width = 1024, .height = 1024};
// In pixels: 524288, so a picture of 1024 by 512 is just small.
constexpr int kLargestSmallArea = 1 << 19;
// A larger picture, such as a sprite sheet, may join a page too, but must leave it this much for small ones.
constexpr int kLargestSharedArea = 3 << 19;
// About 3.36 million pixels. That is more than a whole overflow page, so pictures that are not
// small can only join the first page.
constexpr int kAreaKeptForSmall = kFirstPage.width * kFirstPage.height * 2 / 5;
static_assert(kFirstPage.width <= AreaAllocator::kMaxWidth);

bool isSmall(int width, int height) {
  return width * height <= kLargestSmallArea;
}

/// A page opened for a picture of more than an eighth of its size would be left half empty by its like.
bool isWorthOpening(const PixelRect& page, int width, int height) {
  // The first page opens for up to 1048576 pixels and an overflow page for up to 131072, such as
  // 512 by 256. A 512 by 512 picture may therefore join an overflow page but not open one.
  return width <= page.width && height <= page.height && width * height <= page.width * page.height / 8;
}

int getMaxTextureSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

}  // namespace

std::optional<TexturePage::Place> TexturePage::allocate(int width, int height) {
  static std::vector<std::weak_ptr<TexturePage>> sharedPages;
  // Dropping dead pages first means that each `lock` below succeeds, and that the large first page
  // can open again once no shared page is left.
  std::erase_if(sharedPages, [](const auto& page) { return page.expired(); });
  for (const auto& handle : sharedPages) {
    const std::shared_ptr<TexturePage> page = handle.lock();
    if (const auto area = page->share(width, height)) return Place{page, *area};
  }
  const bool opensFirst = sharedPages.empty() && kFirstPage.width <= getMaxTextureSide();
  const PixelRect size = opensFirst ? kFirstPage : kOverflowPage;
  if (isSmall(width, height) && isWorthOpening(size, width, height)) {
    const auto page = std::make_shared<TexturePage>(size.width, size.height);
    sharedPages.push_back(page);
    // Only here does a page get a `sharedSpace_`, which is what marks it as shared. The picture
    // fits within the sides of the empty page, so the result is used unchecked.
    return Place{page, *page->sharedSpace_.emplace(size.width, size.height).allocate(width, height)};
  }
  if (std::max(width, height) > getMaxTextureSide()) return {};
  return Place{std::make_shared<TexturePage>(width, height), {0, 0, width, height}};
}

std::optional<PixelRect> TexturePage::share(int width, int height) {
  const int area = width * height;
  // On an empty first page, a 1024 by 1024 picture would leave 7340032 free pixels and may join.
  const bool leavesRoom =
      area <= kLargestSharedArea && sharedSpace_->getFreeArea() - area >= kAreaKeptForSmall;
  return isSmall(width, height) || leavesRoom ? sharedSpace_->allocate(width, height) : std::nullopt;
}

void TexturePage::release(const PixelRect& area) {
  // A page with a single picture has no space to manage; it just goes with its last owner.
  if (sharedSpace_) sharedSpace_->release(area);
}

TexturePage::TexturePage(int width, int height) : width_(width), height_(height) {
  glGenTextures(1, &glName_);
  glBindTexture(GL_TEXTURE_2D, glName_);
  // GL's default filter expects mipmaps, and the texture would be incomplete without them. ES 2
  // also demands clamping for sides that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

TexturePage::~TexturePage() {
  if (GlView::getCurrent()) glDeleteTextures(1, &glName_);
}

void TexturePage::write(const Image& pixels, int x, int y) {
  glBindTexture(GL_TEXTURE_2D, glName_);
  // The picture must lie wholly within the page, or GL rejects the call.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.getWidth(), pixels.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.getPixels().data());
}

Image TexturePage::read(const PixelRect& area) const {
  // GL ES 2 reads pixels from a framebuffer, not from a texture, so the target has to live until
  // the read is done.
  const OffscreenTarget target(*this);
  Image pixels(area.width, area.height);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.getPixels().data());
  return pixels;
}

}  // namespace engine
