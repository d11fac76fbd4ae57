#include "board/letters/letter_sprites.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace korvel {
namespace {

constexpr int kSide = 192;
constexpr int kFontPixels = 168;
constexpr double kExtraWeight = 4;  // Hairlines would vanish on the smallest tiles.
constexpr double kLargestInk = 0.8 * kSide;
constexpr double kLineMiddle = -0.2 * kFontPixels;  // Of a line of text, from its baseline.
// On a common baseline Persian letters hang far apart; centred by their ink alone, a row of them
// no longer reads as a word.
constexpr double kInkWeight = 0.85;

QImage Draw(const QString& letter, const QString& family) {
  QFont font(family);
  font.setPixelSize(kFontPixels);
  font.setBold(true);
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  outline.addText({}, font, letter);
  const QRectF ink = outline.boundingRect();
  const double fit = kLargestInk / std::max({kLargestInk, ink.width(), ink.height()});

  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kSide / 2.0, kSide / 2.0);
  painter.scale(fit, fit);
  painter.translate(-ink.center().x(), -std::lerp(kLineMiddle, ink.center().y(), kInkWeight));
  painter.fillPath(outline, Qt::white);
  painter.strokePath(outline,
                     QPen(Qt::white, kExtraWeight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  return image;
}

}  // namespace

Sprite LetterSprites::operator[](const QString& letter) {
  Sprite& sprite = drawn_[letter];
  if (sprite.IsNull()) sprite = Draw(letter, family_);
  return sprite;
}

}  // namespace korvel
