#pragma once

#include "board/letters/main_char.h"

namespace korvel {

// Moves the board's letters: their entry, their tilt, the shuffle, and the swell under the finger.
class WheelAnimator : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fontSizeNorm MEMBER FontSizeNorm REQUIRED)
  Q_PROPERTY(double fontSizeHold MEMBER FontSizeHold REQUIRED)
  Q_PROPERTY(double sevenFontSizeNorm MEMBER SevenFontSizeNorm REQUIRED)
  Q_PROPERTY(double sevenfontSizeHold MEMBER SevenfontSizeHold REQUIRED)

 public:
  // The letters appear in the middle and, after `pause` seconds, fly to their places.
  void AnimationCharStart(double pause);
  void RotateMainChar() { Start(Tilt()); }
  // Raises the board's OnShuffleEnd when it is over. Ignored during a shuffle.
  void Shuffle();
  bool IsShuffling() const { return shuffling_; }

  void Hold(MainChar* letter) const;
  void Release(MainChar* letter) const;

  // A letter's scale at rest and when held; the second pair is for a crowded wheel.
  double FontSizeNorm = 1;
  double FontSizeHold = 1;
  double SevenFontSizeNorm = 1;
  double SevenfontSizeHold = 1;

 private:
  void OnEnable() override { shuffling_ = false; }
  Routine Tilt();
  Routine ShuffleAnim();

  double rest_scale_ = 1;
  double held_scale_ = 1;
  bool shuffling_ = false;
};

}  // namespace korvel
