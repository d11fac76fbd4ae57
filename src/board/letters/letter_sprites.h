#pragma once

#include <QHash>

#include "engine/widgets/sprite.h"

namespace korvel {

// Pictures of single letters: white, to be tinted, and centred in a square. Each is drawn from the
// font when first asked for, so no letter is ever without one.
class LetterSprites {
 public:
  void SetFontFamily(const QString& family) { family_ = family; }

  Sprite operator[](const QString& letter);

 private:
  QString family_;
  QHash<QString, Sprite> drawn_;
};

}  // namespace korvel
