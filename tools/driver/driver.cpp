#include "driver/driver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QThread>

#include "board/coins/coins_ingame_panel.h"
#include "board/level/design_rules.h"
#include "board/level/level_manager.h"
#include "driver/finger.h"
#include "driver/swipe_plan.h"
#include "engine/core/frame_clock.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "shell/menus/menu_manager.h"
#include "shell/startup/linker.h"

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
    if (std::ranges::count(names, target.name) == 0) names.push_back(target.name);
  }
  return names;
}

std::optional<QPointF> PointOf(const std::vector<Target>& targets, const QString& name) {
  const auto found = std::ranges::find(targets, name, &Target::name);
  return found == targets.end() ? std::nullopt : std::optional(found->point);
}

std::vector<QString> FoundLabelWords() {
  std::vector<QString> found;
  for (const QString& word : Board().FoundWords) {
    const auto label = std::ranges::find(Board().LabelAnswerWords, word, WordCharReplacer);
    found.push_back(label == Board().LabelAnswerWords.end() ? word : *label);
  }
  return found;
}

// Drawing would do this, and the driver does not draw.
void LayOut(QQuickItem* item) {
  if (!item->isVisible()) return;
  for (QQuickItem* child : item->childItems()) LayOut(child);
  item->ensurePolished();
}

}  // namespace

Driver::Driver(SessionOptions options) : session_(Stepped(std::move(options))) {
  QQuickWindow& window = Stage::Get().Window();
  window.installEventFilter(this);
  window.show();
  window.requestActivate();
  StepFrame();
}

// Frames are drawn only on demand: drawing each one would be slower than real time.
bool Driver::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::UpdateRequest && !drawing_;
}

void Driver::Draw() {
  const QScopedValueRollback drawing(drawing_, true);
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Stage::Get().Window(), &request);
}

DriverReport Driver::Run(const QString& line) {
  const QString trimmed = line.trimmed();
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
  if (Clock().IsPaused()) return "the game is paused";
  if (command == "tap") return Tap(argument);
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
  const MenuBase* top = MenuManager::Instance->GetActiveMenu();
  return {.menu = top ? top->ClassName() : QString(),
          .buttons = NamesOf(ReachableButtons()),
          .fields = NamesOf(ReachableFields()),
          .coins = Linker::Link->Coin->coinCount->Text().toInt(),
          .words = Board().IsActive() ? Board().LabelAnswerWords : std::vector<QString>(),
          .found = FoundLabelWords()};
}

void Driver::Wait(double seconds) {
  const qint64 frames = std::llround(seconds / FrameClock::kFrameTime);
  for (qint64 i = 0; i < frames && !Runtime::Get().HasQuit(); ++i) {
    const QDeadlineTimer frame_end(kFrameMs, Qt::PreciseTimer);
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
  PressKey(Qt::Key_A, {}, Qt::ControlModifier);
  PressKey(Qt::Key_Backspace);
  for (const char32_t letter : text.toUcs4())
    PressKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
  StepFrame();
  return {};
}

QString Driver::Swipe(const QString& word) {
  const SwipePlan plan = PlanSwipe(word);
  if (!plan.error.isEmpty()) return plan.error;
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
  for (int step = 1; step <= kDragSteps; ++step) MoveTo(along(1.0 * step / kDragSteps));
  ReleaseAt(along(1));
}

void Driver::Back() {
  PressKey(Qt::Key_Escape);
  StepFrame();
}

void Driver::SetPaused(bool paused) { Clock().SetPaused(paused); }

QString Driver::Shot(const QString& file) {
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
  const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, point, window.mapToGlobal(point), changed, held, {});
  event.setTimestamp(static_cast<quint64>(Clock().RealTime() * 1000));
  QCoreApplication::sendEvent(&window, &event);
  StepFrame();
}

void Driver::TapAt(QPointF point) {
  PressAt(point);
  ReleaseAt(point);
}

}  // namespace korvel
