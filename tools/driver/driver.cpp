/*
 * Drives a live session frame by frame and tells what is on its screen. A command line goes
 * through Run to Perform, which picks an action; the action sends mouse or key events straight to
 * the window. Each pointer event is followed by a StepFrame, which handles events, moves the
 * clock, deletes what is due and lays out the scene. Report then walks the visible items, relying
 * on that layout for their positions. Update requests are swallowed unless Draw sends them.
 */
#include "driver/driver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QThread>

#include "board/level/design_rules.h"
#include "board/level/level_manager.h"
#include "core/coins/coins_ingame_panel.h"
#include "core/menus/menu_manager.h"
#include "driver/finger.h"
#include "driver/swipe_plan.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "online/lobby/online_menu.h"

namespace korvel {
namespace {

constexpr int kDragSteps = 8;
constexpr int kFrameMs = 16;
constexpr double kLongestWait = 1e6;

struct Target {
  QString name;
  QPointF point;
};

FrameClock& Clock() { return Runtime::Get().Clock(); }

// Changes the options before they reach the session, which is built in the constructor's
// initializer list and so cannot be switched to stepping by the constructor's body.
SessionOptions Stepped(SessionOptions options) {
  options.runtime.stepped = true;
  return options;
}

std::vector<Target> ReachableButtons() {
  std::vector<Target> targets;
  for (Button* button : VisibleItems<Button>(Stage::Get().Scene())) {
    const auto point = button->IsInteractable() ? ReachablePoint(button) : std::nullopt;
    if (point) targets.push_back({button->Name(), *point});
  }
  return targets;
}

std::vector<Target> ReachableFields() {
  std::vector<Target> targets;
  for (InputField* field : VisibleItems<InputField>(Stage::Get().Scene())) {
    if (const auto point = ReachablePoint(field)) targets.push_back({field->objectName(), *point});
  }
  return targets;
}

std::vector<QString> NamesOf(const std::vector<Target>& targets) {
  std::vector<QString> names;
  for (const Target& target : targets) {
    // Keeps the first of each name in scene order, so A, B, A is reported as A, B.
    if (std::ranges::count(names, target.name) == 0) names.push_back(target.name);
  }
  return names;
}

std::optional<QPointF> PointOf(const std::vector<Target>& targets, const QString& name) {
  // When several targets share a name, the first in scene order is taken, so a later one cannot be
  // tapped by name.
  const auto found = std::ranges::find(targets, name, &Target::name);
  return found == targets.end() ? std::nullopt : std::optional(found->point);
}

int ShownGems() {
  const OnlineMenu* home = OnlineMenu::Instance;
  return home && home->GemLabel->isVisible() ? home->GemLabel->Text().toInt() : 0;
}

// A report asks the board only once it is made: asking would make it.
bool BoardIsOpen() { return LevelManager::Instance && Board().IsActive(); }

std::vector<QString> FoundLabelWords() {
  std::vector<QString> found;
  if (!LevelManager::Instance) return found;
  for (const QString& word : Board().Words().FoundAnswers()) {
    // WordCharReplacer is applied to each label only for the comparison. The label itself is
    // reported, so that it matches an entry in the report's words; an answer that has no label is
    // given as it is.
    const auto label = std::ranges::find(Board().Words().Labels(), word, WordCharReplacer);
    found.push_back(label == Board().Words().Labels().end() ? word : *label);
  }
  return found;
}

// Whether anything of it reaches the screen: the item and its ancestors neither transparent nor
// shrunk to nothing, and some of it inside the canvas and every clipping ancestor.
bool CanBeSeen(const QQuickItem* item, QRectF on_canvas) {
  const QQuickItem* canvas = Stage::Get().Canvas();
  on_canvas &= canvas->boundingRect();
  for (const QQuickItem* at = item; at && at != canvas; at = at->parentItem()) {
    if (at->opacity() <= 0 || at->scale() == 0) return false;
    // The rectangle shrinks at each clipping ancestor. A label at 500 to 540 in a view that shows
    // 0 to 400 keeps no height and so is not seen.
    if (at != item && at->clip()) on_canvas &= at->mapRectToItem(canvas, at->boundingRect());
  }
  return on_canvas.width() > 0 && on_canvas.height() > 0;
}

// The text as the player reads it: without the marks that keep Qt from reordering it.
QString AsDrawn(const Label& label) {
  QString text = label.DisplayText();
  text.remove(QChar(0x202D)).remove(QChar(0x202C));
  return text;
}

std::vector<QString> TextsOf(const MenuBase* menu) {
  struct Placed {
    QRectF rect;
    QString text;
  };
  std::vector<Placed> placed;
  QQuickItem* canvas = Stage::Get().Canvas();
  for (Label* label : VisibleItems<Label>(const_cast<MenuBase*>(menu))) {
    const QRectF rect = label->mapRectToItem(canvas, label->boundingRect());
    const QString text = AsDrawn(*label);
    // A label can also be hidden by a fully transparent colour while its opacity is above 0, which
    // CanBeSeen does not notice.
    if (text.isEmpty() || label->property("color").value<QColor>().alpha() == 0) continue;
    if (CanBeSeen(label, rect)) placed.push_back({rect, text});
  }
  std::ranges::stable_sort(placed, {}, [](const Placed& p) { return p.rect.top(); });
  // A label joins the line of the one above it when its middle lies within that one's height.
  std::vector<QString> texts;
  for (auto line = placed.begin(); line != placed.end();) {
    // This refers to a place in the vector, not to a label: the sort below may put another label
    // there, so it must not be used after that.
    const QRectF& first = line->rect;
    // If the first label spans 10 to 40, one from 20 to 50 has its middle at 35 and joins the
    // line, while one from 30 to 60 has it at 45 and starts the next. The first label always
    // passes its own test, so every round moves forward.
    const auto end = std::find_if(
        line, placed.end(), [&](const Placed& p) { return p.rect.center().y() > first.bottom(); });
    std::stable_sort(line, end, [](const Placed& a, const Placed& b) {
      return a.rect.right() > b.rect.right();
    });
    for (auto label = line; label != end; ++label) texts.push_back(label->text);
    line = end;
  }
  return texts;
}

// Drawing would do this, and the driver does not draw.
void LayOut(QQuickItem* item) {
  if (!item->isVisible()) return;
  // Children are polished before their parent, so a parent that arranges itself by their sizes
  // finds them settled.
  for (QQuickItem* child : item->childItems()) LayOut(child);
  item->ensurePolished();
}

}  // namespace

QString DrawnText(const QString& text) {
  Label label;
  label.SetText(text);
  return AsDrawn(label);
}

Driver::Driver(SessionOptions options) : session_(Stepped(std::move(options))) {
  // The filter is installed before the window is shown, so that even the first update request is
  // held back. The frame at the end lays out the scene, so a report can be asked for at once.
  QQuickWindow& window = Stage::Get().Window();
  window.installEventFilter(this);
  window.show();
  window.requestActivate();
  StepFrame();
}

// Frames are drawn only on demand: drawing each one would be slower than real time.
bool Driver::eventFilter(QObject*, QEvent* event) {
  // Returning true swallows the event. Every other event passes, and so does the request that Draw
  // sends while drawing_ is set.
  return event->type() == QEvent::UpdateRequest && !drawing_;
}

void Driver::Draw() {
  // sendEvent returns only when the event has been handled, so the flag covers the whole drawing
  // and falls back on leaving the scope.
  const QScopedValueRollback drawing(drawing_, true);
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Stage::Get().Window(), &request);
}

DriverReport Driver::Run(const QString& line) {
  const QString trimmed = line.trimmed();
  // The command ends at the first space, so " tap  PlayGameBtn " gives "tap" and "PlayGameBtn".
  // The report is made afterwards even if the action failed, and so shows the screen as the action
  // left it.
  const QString error = Perform(trimmed.section(' ', 0, 0), trimmed.section(' ', 1).trimmed());
  DriverReport report = Report();
  report.error = error;
  return report;
}

QString Driver::Perform(const QString& command, const QString& argument) {
  bool is_number = false;
  const double number = argument.toDouble(&is_number);
  is_number = is_number && std::abs(number) <= kLongestWait;
  if (command == "shot") return Shot(argument);
  if (command == "pause" || command == "resume") {
    SetPaused(command == "pause");
    return {};
  }
  if (command == "wait") {
    if (!is_number || number < 0) return "wait needs a number of seconds";
    Wait(number);
    return {};
  }
  // The commands above work during a pause, those below do not. "resume" has to stay above this
  // line, or a pause could never be ended by a command.
  if (away_) return "the game is paused";
  if (command == "tap") return Tap(argument);
  // Only the first word names the field; "type NameField two words" enters "two words".
  if (command == "type") return Type(argument.section(' ', 0, 0), argument.section(' ', 1));
  if (command == "swipe") return Swipe(argument);
  if (command == "drag") {
    if (!is_number) return "drag needs a distance";
    Drag(number);
    return {};
  }
  if (command != "back") return "unknown command " + command;
  Back();
  return {};
}

DriverReport Driver::Report() const {
  // Without an active menu the menu name and texts are empty, but buttons and fields are still
  // gathered, since they come from the whole scene.
  const MenuBase* top = MenuManager::Instance->GetActiveMenu();
  return {.menu = top ? top->ClassName() : QString(),
          .buttons = NamesOf(ReachableButtons()),
          .fields = NamesOf(ReachableFields()),
          .coins = CoinsIngamePanel::Instance
                       ? CoinsIngamePanel::Instance->coinCount->Text().toInt()
                       : 0,
          .gems = ShownGems(),
          .words = BoardIsOpen() ? Board().Words().Labels() : std::vector<QString>(),
          .found = FoundLabelWords(),
          .texts = top ? TextsOf(top) : std::vector<QString>()};
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames, so a wait of less than half a frame runs none.
  const qint64 frames = std::llround(seconds / FrameClock::kFrameTime);
  for (qint64 i = 0; i < frames && !Runtime::Get().HasQuit(); ++i) {
    const QDeadlineTimer frame_end(kFrameMs, Qt::PreciseTimer);
    // Spends up to 16 ms of real time on events before the frame. The clock is asked on each turn,
    // so the pacing ends as soon as it is no longer held.
    while (Clock().IsHeldToRealTime() && !frame_end.hasExpired()) {
      QCoreApplication::processEvents();
      QThread::usleep(200);
    }
    StepFrame();
  }
}

void Driver::StepFrame() {
  QCoreApplication::processEvents();
  Clock().Step();
  // With no event loop running, processEvents leaves objects given to deleteLater alive. They are
  // deleted before the layout, which would otherwise still count them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  LayOut(Stage::Get().Canvas());
}

std::optional<QPointF> Driver::ButtonPoint(const QString& button) const {
  return PointOf(ReachableButtons(), button);
}

QString Driver::Tap(const QString& button) {
  const std::optional<QPointF> point = ButtonPoint(button);
  if (!point) return "no button " + button + " can be pressed now";
  TapAt(*point);
  return {};
}

QString Driver::Type(const QString& field, const QString& text) {
  const std::optional<QPointF> point = PointOf(ReachableFields(), field);
  if (!point) return "no field " + field + " can be reached now";
  TapAt(*point);
  // Selecting everything and erasing it makes the new text replace the old instead of joining it.
  // The tap comes first, to give the field the focus that the keys go to.
  PressKey(Qt::Key_A, {}, Qt::ControlModifier);
  PressKey(Qt::Key_Backspace);
  // Goes by code points, so that a character that takes two QChars arrives in one key press and
  // not as two halves. The keys take no frames of their own; one follows them all.
  for (const char32_t letter : text.toUcs4())
    PressKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
  StepFrame();
  return {};
}

QString Driver::Swipe(const QString& word) {
  const SwipePlan plan = PlanSwipe(word);
  if (!plan.error.isEmpty()) return plan.error;
  // Needs a path of at least one point. A path of n points takes n + 1 frames: the press, n - 1
  // moves and the release.
  PressAt(plan.path.front());
  for (const QPointF point : plan.path.sliced(1)) MoveTo(point);
  ReleaseAt(plan.path.back());
  return {};
}

void Driver::Drag(double dx) {
  const QQuickItem* canvas = Stage::Get().Canvas();
  const auto along = [&](double share) {
    return canvas->mapToScene(canvas->boundingRect().center() + QPointF(dx * share, 0));
  };
  PressAt(along(0));
  // For a dx of 80 the moves land 10, 20 and so on to 80 units from the centre. The factor 1.0
  // keeps the share from being an integer division, which would give 0 until the last step.
  for (int step = 1; step <= kDragSteps; ++step) MoveTo(along(1.0 * step / kDragSteps));
  ReleaseAt(along(1));
}

void Driver::Back() {
  PressKey(Qt::Key_Escape);
  StepFrame();
}

void Driver::SetPaused(bool paused) {
  away_ = paused;
  Clock().SetPaused(paused);
}

QString Driver::Shot(const QString& file) {
  // grabWindow renders the scene itself, so a shot needs no Draw before it.
  return Stage::Get().Window().grabWindow().save(file, "PNG") ? QString() : "cannot write " + file;
}

void Driver::PressKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Stage::Get().Window(), &event);
  }
}

void Driver::SendPointer(QEvent::Type type, QPointF point) {
  QQuickWindow& window = Stage::Get().Window();
  // Qt wants the button that changed and those held afterwards: left and left for a press, none
  // and left for a move, left and none for a release.
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, point, window.mapToGlobal(point), changed, held, {});
  // Qt counts in milliseconds, so 1.5 on the clock becomes 1500. Stamped this way, the times
  // between events follow the frame clock and not how fast the driver happens to run.
  event.setTimestamp(static_cast<quint64>(Clock().RealTime() * 1000));
  QCoreApplication::sendEvent(&window, &event);
  StepFrame();
}

void Driver::TapAt(QPointF point) {
  PressAt(point);
  ReleaseAt(point);
}

}  // namespace korvel
