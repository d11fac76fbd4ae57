#pragma once

#include "board/letters/main_char.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/polyline.h"

namespace korvel {

// The swipe line. It shares its space with the letters' parent, its polyline and the pointer.
class LineDrawer : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double lineSegmentSize MEMBER LineSegmentSize REQUIRED)
  Q_PROPERTY(korvel::Polyline* lineManager MEMBER LineManager REQUIRED)
  Q_PROPERTY(QQuickItem* pointerHelper MEMBER Pointer REQUIRED)
  Q_PROPERTY(korvel::ClipPlayer* anim MEMBER Anim REQUIRED)

 public:
  // Must run before the board takes the letter.
  void OnEnterMainChar(MainChar* letter);
  // Colours the line for an extra word, as each mode's extra words call for.
  void LineColorOnwordExtra(bool is_duplicate);
  void DisableLine();

  double LineSegmentSize = 0;
  Polyline* LineManager = nullptr;
  QQuickItem* Pointer = nullptr;
  ClipPlayer* Anim = nullptr;
  QPolygonF MainPoints;     // One for each chosen letter and, unless paused, the loose end.
  bool DrawPaused = false;  // The end is pinned on the letter under the finger.

 private:
  void OnStart() override;
  void OnDisable() override { DisableLine(); }

  void OnCreatingWordStart(MainChar* origin);
  void GetLinePoint();
  void OnExitChar(MainChar* letter);
  void OnCreatingWordFinished();
  void UpdateCurveLine();
  void FollowResultColors();
};

}  // namespace korvel
