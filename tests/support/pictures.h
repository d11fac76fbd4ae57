#pragma once

#include <QBuffer>
#include <QImage>
#include <string>

namespace korvel {

inline std::string Encoded(const QImage& image, const char* format = "png") {
  QBuffer buffer;
  image.save(&buffer, format);
  return buffer.data().toStdString();
}

// The file of a plain picture that a test knows again by its size.
inline std::string PictureFile(int width, int height = 1, const char* format = "png") {
  QImage image(width, height, QImage::Format_Grayscale8);
  image.fill(Qt::gray);
  return Encoded(image, format);
}

}  // namespace korvel
