#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/session.h"
#include "engine/data/record.h"

namespace korvel {

// What a player would see now.
struct DriverReport {
  QString error;
  QString menu;
  std::vector<QString> buttons;
  std::vector<QString> fields;
  int coins = 0;
  int gems = 0;  // What the online home's gem label shows; 0 while it is not shown.
  std::vector<QString> words;
  std::vector<QString> found;
  // The labels of the top menu that can be seen, as drawn, in reading order: top to bottom, and
  // right to left along a line.
  std::vector<QString> texts;

  KORVEL_RECORD(DriverReport, error, menu, buttons, fields, coins, gems, words, found, texts)
};

// `text`, already shaped, as a label draws it and the report gives it.
QString DrawnText(const QString& text);

// Plays the real game on the stepped clock, through real pointer and key events. An action returns
// why it could not be done, or an empty text.
class Driver : public QObject {
 public:
  explicit Driver(SessionOptions options);

  // One line of the command language.
  DriverReport Run(const QString& line);
  DriverReport Report() const;

  // While a request is in flight, keeps pace with real time.
  void Wait(double seconds);
  QString Tap(const QString& button);
  // Where a finger would land on the button now; nothing when it cannot be pressed.
  std::optional<QPointF> ButtonPoint(const QString& button) const;
  QString Type(const QString& field, const QString& text);
  QString Swipe(const QString& word);
  // From the middle of the canvas, by `dx` canvas units to the right.
  void Drag(double dx);
  void Back();
  void SetPaused(bool paused);
  QString Shot(const QString& file);

  // Each takes a frame. Points are in the window.
  void PressAt(QPointF point) { SendPointer(QEvent::MouseButtonPress, point); }
  void MoveTo(QPointF point) { SendPointer(QEvent::MouseMove, point); }
  void ReleaseAt(QPointF point) { SendPointer(QEvent::MouseButtonRelease, point); }
  void PressKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {});
  void StepFrame();
  void Draw();  // Into the window, as play does after every frame.

  standin::StandIn* StandIn() { return session_.StandIn(); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QString Perform(const QString& command, const QString& argument);
  void SendPointer(QEvent::Type type, QPointF point);
  void TapAt(QPointF point);

  Session session_;
  bool drawing_ = false;
  // The player has left the game. A sheet of the phone's own, such as the store's or an ad's,
  // also pauses the game, but stays under the finger.
  bool away_ = false;
};

}  // namespace korvel
