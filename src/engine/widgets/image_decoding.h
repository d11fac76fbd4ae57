#pragma once

#include <QByteArray>
#include <QImage>

namespace korvel {

// Decodes a PNG or JPEG that came from outside the game, shrunk to what the canvas can show. Null
// for anything else, and for a picture so large that decoding it could exhaust the memory.
QImage DecodeImage(QByteArray bytes);

}  // namespace korvel
