/*
 * Prepares a picture for the card and makes its smaller copies on demand. `upload` measures the
 * picture, premultiplies it and stores it at full size. `getCopy` then chooses a size for each
 * use, and makes a missing copy by reading back the last one and halving it.
 */
#include "engine/render/TextureStorage.h"

#include <algorithm>

namespace engine {

namespace {

constexpr size_t kReducedCopies = 3;
// Bilinear sampling stays smooth until about two texels fall on a pixel's side.
constexpr float kMostTexelsPerPixel = 1.95f * 1.95f;

// Rounds up, so 5 gives 3 and a side of 1 never becomes 0.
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
  // The bounds start inside out, so a wholly transparent picture leaves `right` at 0 and yields
  // the empty area.
  int left = image.getWidth(), right = 0, top = image.getHeight(), bottom = 0;
  for (int y = 0; y < image.getHeight(); ++y) {
    int first = 0, end = image.getWidth();
    while (first < end && image.at(first, y).a == 0) ++first;
    while (first < end && image.at(end - 1, y).a == 0) --end;
    if (first == end) continue;
    // In a row 10 wide with visible pixels 4 and 5, `first` is 4 and `end` is 6, which gives 2 to
    // 8 with the margin.
    left = std::min(left, std::max(first - kMargin, 0));
    right = std::max(right, std::min(end + kMargin, image.getWidth()));
    top = std::min(top, std::max(y - kMargin, 0));
    bottom = std::min(y + 1 + kMargin, image.getHeight());
  }
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Color average(Color p, Color q, Color r, Color s) {
  // Adding 2 rounds to the nearest value. The pixels are premultiplied by now, so transparent ones
  // add no colour of their own.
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
      // An odd side repeats its last pixel: with a width of 5, the third reduced pixel takes
      // column 4 twice.
      const int left = 2 * x, right = std::min(left + 1, image.getWidth() - 1);
      reduced[x] = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

}  // namespace

std::unique_ptr<TextureStorage> TextureStorage::upload(Image image) {
  auto storage = std::make_unique<TextureStorage>();
  storage->opaque_ = isOpaquePicture(image);
  storage->visibleArea_ = findVisibleArea(image);
  if (!storage->opaque_) premultiply(image);
  storage->copies_.push_back(PageSlot::store(image));
  return storage->copies_.front() ? std::move(storage) : nullptr;
}

// For 160000 pixels landing on 10000, the limit is 38025. The area falls to 40000 and then to
// 10000, so the copy is the one halved twice, with a scale of a quarter.
TextureStorage::Copy TextureStorage::getCopy(float sourceArea, float screenArea) {
  size_t halvings = 0;
  for (; halvings < kReducedCopies && sourceArea > screenArea * kMostTexelsPerPixel; ++halvings)
    sourceArea /= 4;
  while (copies_.size() <= halvings) copies_.push_back(PageSlot::store(reduce(copies_.back()->read())));
  return {*copies_[halvings], 1.0f / (1 << halvings)};
}

}  // namespace engine
