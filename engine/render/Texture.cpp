/*
 * Creates textures that know their size but put off their pixels, which getStorage() fetches from
 * the source and uploads once a view exists.
 */
#include "engine/render/Texture.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/GlView.h"
#include "engine/render/TextureStorage.h"

namespace engine {

namespace {

std::optional<Image> decodeAsset(const std::string& file) {
  FileUtils* files = FileUtils::getInstance();
  std::optional<Image> image = Image::decode(files->readAsset(file).value_or(""));
  if (!image) files->reportDamaged(file);
  return image;
}

}  // namespace

Texture* Texture::createWithFile(const std::string& file, PixelFormat format) {
  const auto bytes = FileUtils::getInstance()->readAsset(file);
  if (!bytes) return nullptr;
  // The header is enough for the size. The source keeps only the file's name, not these bytes, so
  // the file is read again when the pixels are needed.
  if (const auto size = Image::peekSize(*bytes)) {
    const PixelSource source = [file] { return decodeAsset(file); };
    return makeAutoreleased<Texture>(*size, source, format);
  }
  // When the size cannot be told from the header, the picture is decoded at once.
  std::optional<Image> image = decodeAsset(file);
  return image ? createWithImage(std::move(*image), format) : nullptr;
}

Texture* Texture::createWithImage(Image image, PixelFormat format) {
  // Read before the image is moved into the source below, which in turn gives it away and so can
  // serve only one call.
  const Size size = image.getSize();
  return makeAutoreleased<Texture>(
      size, [image = std::move(image)]() mutable { return std::move(image); }, format);
}

Texture::Texture(Size size, PixelSource source, PixelFormat format)
    : size_(size), format_(format), source_(std::move(source)) {}

Texture::~Texture() = default;

TextureStorage* Texture::getStorage() {
  if (source_ && GlView::getCurrent()) {
    // Clears source_ before calling it, so a failure is not tried again at every draw. Without a
    // view the source is kept for later.
    std::optional<Image> image = std::exchange(source_, nullptr)();
    if (!image || image->getPixels().empty()) return nullptr;
    storage_ = TextureStorage::upload(std::move(*image));
    if (!storage_)
      logError("a picture of %g x %g is too large for the graphics card", size_.width, size_.height);
  }
  return storage_.get();
}

}  // namespace engine
