#include "engine/render/Texture.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/GlView.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/TextureStorage.h"

namespace engine {

namespace {

std::optional<Image> reportIfDamaged(std::optional<Image> image, const std::string& file) {
  if (!image) FileUtils::getInstance()->reportDamaged(file);
  return image;
}

Texture::PixelSource decodeAhead(const std::string& file, std::string bytes) {
  return [file, job = ImageLoader::getInstance()->decode(std::move(bytes))] {
    return reportIfDamaged(job->take(), file);
  };
}

Texture::PixelSource decodeIfEverDrawn(const std::string& file) {
  return [file] {
    return reportIfDamaged(Image::decode(FileUtils::getInstance()->readAsset(file).value_or("")), file);
  };
}

}  // namespace

Texture* Texture::createWithFile(const std::string& file, PixelFormat format) {
  auto bytes = FileUtils::getInstance()->readAsset(file);
  if (!bytes) return nullptr;
  if (const auto size = Image::peekSize(*bytes)) {
    PixelSource source =
        GlView::getCurrent() ? decodeAhead(file, std::move(*bytes)) : decodeIfEverDrawn(file);
    return makeAutoreleased<Texture>(*size, std::move(source), format);
  }
  std::optional<Image> image = reportIfDamaged(Image::decode(*bytes), file);
  return image ? createWithImage(std::move(*image), format) : nullptr;
}

Texture* Texture::createWithImage(Image image, PixelFormat format) {
  const Size size = image.getSize();
  return makeAutoreleased<Texture>(
      size, [image = std::move(image)]() mutable { return std::move(image); }, format);
}

Texture::Texture(Size size, PixelSource source, PixelFormat format)
    : size_(size), format_(format), source_(std::move(source)) {}

Texture::~Texture() = default;

TextureStorage* Texture::getStorage() {
  if (source_ && GlView::getCurrent()) {
    std::optional<Image> image = std::exchange(source_, nullptr)();
    if (!image || image->getPixels().empty()) return nullptr;
    storage_ = TextureStorage::upload(std::move(*image));
    if (!storage_)
      logError("a picture of %g x %g is too large for the graphics card", size_.width, size_.height);
  }
  return storage_.get();
}

}  // namespace engine
