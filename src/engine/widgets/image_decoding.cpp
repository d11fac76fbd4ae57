#include "engine/widgets/image_decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace korvel {
namespace {

constexpr int kLongestDecodedSide = 4096;
constexpr int kLongestKeptSide = 1280;

int LongerSide(QSize size) { return std::max(size.width(), size.height()); }

// Told here and not left to Qt, which would offer the bytes to every decoder installed, among them
// one for SVG that reads local files.
const char* FormatOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return "png";
  if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
  return nullptr;
}

}  // namespace

QImage DecodeImage(QByteArray bytes) {
  const char* format = FormatOf(bytes);
  if (!format) return {};
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isEmpty() || LongerSide(size) > kLongestDecodedSide) return {};

  const QImage image = reader.read();
  if (LongerSide(image.size()) <= kLongestKeptSide) return image;
  return image.scaled(kLongestKeptSide, kLongestKeptSide, Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
}

}  // namespace korvel
