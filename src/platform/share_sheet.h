#pragma once

#include <QString>

namespace korvel {

// Hands something to the app `package`, or to one of the player's choice when that is empty. The
// game has been paused and resumed by the time the player is back. Texts are unshaped.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void ShareText(const QString& text, const QString& package) = 0;

  // Both throw PlatformError.
  virtual bool CanReceive(const QString& package) const = 0;
  virtual void SharePicture(const QString& file, const QString& text, const QString& package) = 0;
};

}  // namespace korvel
