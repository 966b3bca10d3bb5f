#include "engine/render/TextureStorage.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kReducedCopies = 3;
// Bilinear sampling stays smooth until about two texels fall on a pixel's side.
constexpr float kMostTexelsPerPixel = 1.8f * 1.8f;
// An opaque picture of this many pixels is a backdrop, which is never drawn much smaller than the screen.
constexpr int kBackdropPixels = 1 << 20;
// Each copy is ringed by its own edge pixels, so that sampling at its edge never reaches a neighbour.
constexpr int kBorder = 1;

int halve(int side) {
  return (side + 1) / 2;
}

bool isOpaquePicture(const Image& image) {
  return std::ranges::all_of(image.getPixels(), [](Color pixel) { return pixel.a == 255; });
}

void premultiply(Image& image) {
  for (Color& pixel : image.getPixels()) {
    if (pixel.a < 255) pixel = multiply(pixel, {pixel.a, pixel.a, pixel.a, 255});
  }
}

/// With a margin, for the filter spreads an edge pixel outwards.
PixelRect findVisibleArea(const Image& image) {
  constexpr int kMargin = 2;
  int left = image.getWidth(), right = 0, top = image.getHeight(), bottom = 0;
  for (int y = 0; y < image.getHeight(); ++y) {
    int first = 0, end = image.getWidth();
    while (first < end && image.at(first, y).a == 0) ++first;
    while (first < end && image.at(end - 1, y).a == 0) --end;
    if (first == end) continue;
    left = std::min(left, std::max(first - kMargin, 0));
    right = std::max(right, std::min(end + kMargin, image.getWidth()));
    top = std::min(top, std::max(y - kMargin, 0));
    bottom = std::min(y + 1 + kMargin, image.getHeight());
  }
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Color average(Color p, Color q, Color r, Color s) {
  const auto mean = [&](uint8_t Color::*channel) {
    return static_cast<uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
  };
  return {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
}

Image reduce(const Image& image) {
  Image half(halve(image.getWidth()), halve(image.getHeight()));
  for (int y = 0; y < half.getHeight(); ++y) {
    const Color* upper = &image.at(0, 2 * y);
    const Color* lower = &image.at(0, std::min(2 * y + 1, image.getHeight() - 1));
    Color* reduced = &half.at(0, y);
    for (int x = 0; x < half.getWidth(); ++x) {
      const int left = 2 * x, right = std::min(left + 1, image.getWidth() - 1);
      reduced[x] = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

/// The picture, and its reduced copies in a column on its right.
struct Arrangement {
  Arrangement(const Image& image, int reducedCopies) {
    PixelRect copy{kBorder, kBorder, image.getWidth(), image.getHeight()};
    add(copy);
    copy.x += copy.width + 2 * kBorder;
    for (int i = 0; i < reducedCopies; ++i) {
      copy.width = halve(copy.width);
      copy.height = halve(copy.height);
      add(copy);
      copy.y += copy.height + 2 * kBorder;
    }
  }

  void add(const PixelRect& copy) {
    copies.push_back(copy);
    width = std::max(width, copy.x + copy.width + kBorder);
    height = std::max(height, copy.y + copy.height + kBorder);
  }

  std::vector<PixelRect> copies;
  int width = 0;
  int height = 0;
};

}  // namespace

std::unique_ptr<TextureStorage> TextureStorage::upload(Image image) {
  const bool opaque = isOpaquePicture(image);
  const bool isBackdrop = opaque && image.getWidth() * image.getHeight() >= kBackdropPixels;
  const Arrangement arrangement(image, isBackdrop ? 0 : kReducedCopies);
  const auto place = TexturePage::allocate(arrangement.width, arrangement.height);
  if (!place) return nullptr;

  auto storage = std::make_unique<TextureStorage>(*place);
  storage->opaque_ = opaque;
  storage->visibleArea_ = findVisibleArea(image);
  if (!opaque) premultiply(image);
  for (PixelRect copy : arrangement.copies) {
    if (!storage->copies_.empty()) image = reduce(image);
    copy.x += place->area.x;
    copy.y += place->area.y;
    storage->writeWithBorder(image, copy);
    storage->copies_.push_back(copy);
  }
  return storage;
}

void TextureStorage::writeWithBorder(const Image& image, const PixelRect& area) {
  // In bands, so that a large picture is never in memory twice.
  constexpr int kBandRows = 128;
  for (int top = -kBorder; top < area.height + kBorder; top += kBandRows) {
    Image band(area.width + 2 * kBorder, std::min(kBandRows, area.height + kBorder - top));
    for (int y = 0; y < band.getHeight(); ++y) {
      const Color* row = &image.at(0, std::clamp(top + y, 0, area.height - 1));
      Color* out = std::fill_n(&band.at(0, y), kBorder, row[0]);
      out = std::copy_n(row, area.width, out);
      std::fill_n(out, kBorder, row[area.width - 1]);
    }
    place_.page->write(band, area.x - kBorder, area.y + top);
  }
}

int TextureStorage::chooseCopy(float sourceArea, float screenArea) const {
  int copy = 0;
  while (copy + 1 < static_cast<int>(copies_.size()) && sourceArea > screenArea * kMostTexelsPerPixel) {
    sourceArea /= 4;
    ++copy;
  }
  return copy;
}

Vec2 TextureStorage::getTexCoord(int copy, Vec2 pixel) const {
  const float scale = 1.0f / (1 << copy);
  return place_.page->toTexCoord({copies_[copy].x + pixel.x * scale, copies_[copy].y + pixel.y * scale});
}

}  // namespace engine
