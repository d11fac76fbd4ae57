/*
 * Keeps the swipe line as a list of points and redraws the smoothed curve after each change to it.
 * A press seeds the list, pointer moves drag its last point, entering a letter pins that point,
 * and leaving the letter adds a new loose end. Finishing a word only plays the fade, so the points
 * stay until the next press or DisableLine.
 */
#include "board/letters/line_drawer.h"

#include "board/extra_words/extra_word_handler.h"
#include "board/letters/line_smoother.h"
#include "board/level/level_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "engine/scene/transform.h"

namespace korvel {

void LineDrawer::OnStart() {
  Board().OnCreatingWordStart.Add(this, &LineDrawer::OnCreatingWordStart);
  // The pointer started first, so it has moved by the time this runs.
  Board().OnCreatingWord.Add(this, [this](QPointF) { GetLinePoint(); });
  Board().OnCreatingWordFinish.Add(this, &LineDrawer::OnCreatingWordFinished);
  Board().OnExitChar.Add(this, &LineDrawer::OnExitChar);
  FollowResultColors();
}

void LineDrawer::FollowResultColors() {
  const WordLabel* colors = Board().AnimationAnduiHandler->wordLabel;
  const auto paint = [this, colors](const QColor& fresh, bool is_duplicate) {
    LineManager->SetColor(is_duplicate ? colors->WordDuplicatedColorLabel : fresh);
  };
  Board().OnWordFound.Add(this, [=](int, const TileRow&, bool is_duplicate) {
    paint(colors->WordFoundColorLabel, is_duplicate);
  });
  Board().OnWordNotFound.Add(this, [=] { paint(colors->WordNotFoundColorLabel, false); });
  ExtraWordHandler::Instance->OnExWordFound.Add(this, &LineDrawer::LineColorOnwordExtra);
}

void LineDrawer::LineColorOnwordExtra(bool is_duplicate) {
  const WordLabel* colors = Board().AnimationAnduiHandler->wordLabel;
  LineManager->SetColor(is_duplicate ? colors->WordDuplicatedColorLabel
                                     : colors->WordExtraColorLabel);
}

void LineDrawer::OnCreatingWordStart(MainChar* origin) {
  Anim->Stop();
  LineManager->setOpacity(1);
  LineManager->SetColor(Qt::white);
  DrawPaused = false;
  // Two copies of the origin: the first stays on the letter, the second is the loose end that
  // GetLinePoint overwrites.
  MainPoints.fill(LocalPosition(origin), 2);
  UpdateCurveLine();
}

void LineDrawer::GetLinePoint() {
  if (DrawPaused || MainPoints.empty()) return;
  MainPoints.back() = LocalPosition(Pointer);
  UpdateCurveLine();
}

void LineDrawer::OnEnterMainChar(MainChar* letter) {
  if (MainPoints.empty()) return;
  if (!Board().CharExistBefore(letter)) {
    // The loose end turns into the letter's fixed point: [A, loose] becomes [A, B], and DrawPaused
    // stops pointer moves from dragging B away.
    MainPoints.back() = LocalPosition(letter);
    DrawPaused = true;
    UpdateCurveLine();
  } else if (Board().UnSelectChar(letter)) {
    // One pop is enough, because the last letter's point becomes the loose end: [A, B, loose]
    // shrinks to [A, B], and the next move drags B.
    MainPoints.pop_back();
    UpdateCurveLine();
    Board().OnUnselectChar.Raise(letter);
  }
}

void LineDrawer::OnExitChar(MainChar* letter) {
  // Leaving the origin, or a letter gone back to, finds the flag false and adds no second loose
  // end.
  if (!std::exchange(DrawPaused, false)) return;
  MainPoints << LocalPosition(letter);
  UpdateCurveLine();
}

void LineDrawer::OnCreatingWordFinished() {
  DrawPaused = false;
  Anim->Play("Fade");
}

void LineDrawer::DisableLine() {
  MainPoints.clear();
  UpdateCurveLine();
}

void LineDrawer::UpdateCurveLine() {
  LineManager->SetPoints(LineSmoother::SmoothLine(MainPoints, LineSegmentSize));
}

}  // namespace korvel

#include "moc_line_drawer.cpp"
