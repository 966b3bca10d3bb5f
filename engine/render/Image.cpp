/*
 * Decodes PNG, JPEG and TIFF pictures from memory and saves pictures as PNG. Decoding first looks
 * at the leading bytes: a PNG or JPEG must state acceptable dimensions in its header, and other
 * data must carry a TIFF signature, before SDL_image sees it. TIFF pixels then have their alpha
 * multiplication undone, so that callers get straight colours from each format.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>

#include "engine/render/SdlSurface.h"

namespace engine {

namespace {

using namespace std::string_view_literals;

constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto kJpegSignature = "\xff\xd8\xff"sv;
// The suffix keeps the zero byte in the view's length; as plain C strings these two signatures
// would be cut short.
constexpr auto kBigEndianTiffSignature = "MM\0*"sv;
constexpr auto kLittleEndianTiffSignature = "II*\0"sv;

struct Dimensions {
  uint32_t width;
  uint32_t height;

  bool isAcceptable() const {
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide;
  }
};

// The bytes 0x01 0x2c give 300. Taking them as unsigned keeps values from 0x80 up from turning
// negative.
uint32_t readBigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

std::optional<Dimensions> readPngHeader(std::string_view bytes) {
  // The signature takes 8 bytes, and the first chunk's length and type 8 more, so the width starts
  // at 16.
  constexpr size_t kWidthAt = 16, kHeightAt = 20;
  if (bytes.size() < kHeightAt + 4) return {};
  return Dimensions{readBigEndian(bytes.substr(kWidthAt, 4)), readBigEndian(bytes.substr(kHeightAt, 4))};
}

bool isStartOfFrame(unsigned char marker) {
  // These two share the high digit 0xc with the frame markers but introduce tables, which hold no
  // dimensions.
  constexpr unsigned char kHuffmanTable = 0xc4, kArithmeticTable = 0xcc;
  return (marker & 0xf0) == 0xc0 && marker != kHuffmanTable && marker != kArithmeticTable;
}

// A segment is 0xff, a marker and a length; that of a frame goes on with precision, height and width.
std::optional<Dimensions> readJpegHeader(std::string_view bytes) {
  // Starts after the two-byte start marker. Nine bytes must remain because a frame's width ends at
  // offset 9.
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    if (isStartOfFrame(bytes[at + 1])) {
      return Dimensions{readBigEndian(bytes.substr(at + 7, 2)), readBigEndian(bytes.substr(at + 5, 2))};
    }
    const bool isPadding = bytes[at + 1] == '\xff';
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    // Each round advances by at least one byte, so the loop ends.
    at += isPadding ? 1 : 2 + readBigEndian(bytes.substr(at + 2, 2));
  }
  return {};
}

bool isTiff(std::string_view bytes) {
  return bytes.starts_with(kBigEndianTiffSignature) || bytes.starts_with(kLittleEndianTiffSignature);
}

SdlSurface load(std::string_view bytes) {
  // The decoders start themselves on first use, but not safely from two threads.
  static std::once_flag started;
  std::call_once(started, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
  // The stream reads the caller's bytes in place, and SDL_TRUE has it closed whether or not
  // decoding succeeds.
  return SdlSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Reads the header without decoding. The result is empty for a TIFF too, whose dimensions are not
// looked up here.
std::optional<Size> Image::peekSize(std::string_view bytes) {
  std::optional<Dimensions> header;
  if (bytes.starts_with(kPngSignature)) header = readPngHeader(bytes);
  if (bytes.starts_with(kJpegSignature)) header = readJpegHeader(bytes);
  if (!header || !header->isAcceptable()) return {};
  return Size{header->width, header->height};
}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (!peekSize(bytes) && !isTiff(bytes)) return {};
  std::optional<Image> image = toImage(load(bytes));
  // The TIFF decoder, unlike the others, hands over colours that are multiplied by their alpha.
  if (image && isTiff(bytes)) image->unpremultiply();
  return image;
}

void Image::unpremultiply() {
  for (Color& pixel : pixels_) {
    // A fully transparent pixel has no colour to recover, and the division would be by zero.
    if (pixel.a == 0) continue;
    // Adding half the alpha rounds to the nearest value: 64 at alpha 128 becomes 128. The limit
    // catches a channel greater than its alpha.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
  }
}

bool Image::savePng(const std::string& path) const {
  const SdlSurface surface = viewAsSurface(*this);
  // False both when there is no surface and when the file cannot be written.
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
