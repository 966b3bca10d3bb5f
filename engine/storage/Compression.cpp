/*
 * Packs a buffer into a zlib stream in one call, and unpacks zlib or gzip data chunk by chunk so
 * that the size of the output can be capped on the way. Both report failure as an empty optional.
 */
#include "engine/storage/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Added to the window size, this makes zlib tell gzip from zlib by the header.
constexpr int kDetectHeader = 32;

}  // namespace

std::optional<std::string> compressBuffer(std::string_view bytes) {
  // `size` goes in as the worst case, so one call is enough, and comes back as the length written.
  uLongf size = compressBound(bytes.size());
  std::string compressed(size, '\0');
  const int status = compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
                              reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  if (status != Z_OK) {
    logError("Compression failed: %s", zError(status));
    return std::nullopt;
  }
  compressed.resize(size);
  return compressed;
}

std::optional<std::string> inflateBuffer(std::string_view compressed, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK) return std::nullopt;
  // Declared after `stream`, so it is destroyed first and frees zlib's state on each return below.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> endOnReturn(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
  stream.avail_in = compressed.size();

  std::string bytes;
  std::array<char, 16 << 10> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    // Input that is empty or ends early gives Z_BUF_ERROR here, which ends the loop.
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk, so at most 16 KiB beyond `maxSize` is ever held.
    if (bytes.size() > maxSize) return std::nullopt;
  }
  if (status != Z_STREAM_END) return std::nullopt;
  return bytes;
}

}  // namespace engine
