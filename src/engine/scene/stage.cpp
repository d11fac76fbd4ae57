#include "engine/scene/stage.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "engine/core/fatal_error.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/core/system_memory.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transform.h"
#include "engine/widgets/texture_cache.h"

namespace korvel {
namespace {

constexpr QLatin1StringView kModuleRoot(":/qml");
// How long a closed window's run waits for the requests that its pause sent, such as a backup.
constexpr int kLongestFarewellMs = 10'000;
constexpr int kFarewellPollMs = 20;

}  // namespace

Stage& Stage::Get() { return Runtime::State<Stage>(); }

Stage::Stage()
    : qml_(std::make_unique<QQmlEngine>()),
      window_(std::make_unique<QQuickWindow>()),
      canvas_(new QQuickItem(window_->contentItem())) {
  qml_->addImportPath(kModuleRoot);
  canvas_->setSize({kCanvasWidth, kCanvasHeight});
  window_->resize(canvas_->size().toSize());
  window_->installEventFilter(this);
  connect(window_.get(), &QWindow::widthChanged, this, &Stage::FitCanvas);
  connect(window_.get(), &QWindow::heightChanged, this, &Stage::FitCanvas);
  connect(window_.get(), &QWindow::windowStateChanged, this, [](Qt::WindowState state) {
    Runtime::Get().Clock().SetPaused(state == Qt::WindowMinimized);
  });
  // Ahead of the scheduler, so that a new scene's start hooks run in the frame that loads it.
  Runtime::Get().Clock().OnFrame.Add(this, [this](double) {
    if (std::exchange(reload_pending_, false)) LoadScene(scene_name_);
  });
  // After the frame, outside the renderer's work.
  connect(
      window_.get(), &QQuickWindow::afterRendering, this,
      [this] {
        const Release what = std::exchange(release_pending_, Release::None);
        if (what == Release::None) return;
        QMetaObject::invokeMethod(
            this, [this, what] { ReleaseNow(what); }, Qt::QueuedConnection);
      },
      Qt::DirectConnection);
  Scheduler::Get();
}

Stage::~Stage() { window_->disconnect(this); }

void Stage::AddTemplateModule(const QString& uri) {
  template_folders_.append(kModuleRoot + '/' + QString(uri).replace('.', '/') + '/');
}

// The first folder's when no module has it, so that the error names a path.
QString Stage::TemplatePath(const QString& name) const {
  for (const QString& folder : template_folders_) {
    if (QFile::exists(folder + name + ".qml")) return folder + name + ".qml";
  }
  return template_folders_.value(0) + name + ".qml";
}

bool Stage::HasTemplate(const QString& name) const { return QFile::exists(TemplatePath(name)); }

QQmlComponent* Stage::Template(const QString& name) {
  QQmlComponent*& found = templates_[name];
  if (!found) found = new QQmlComponent(qml_.get(), QUrl("qrc" + TemplatePath(name)), qml_.get());
  return found;
}

void Stage::SetBackdrop(const QString& template_name) {
  backdrop_ = Instantiate(Template(template_name), window_->contentItem(),
                          {{"z", -1}, {"transformOrigin", QQuickItem::TopLeft}});
  FitCanvas();
}

void Stage::LoadScene(const QString& template_name) {
  UnloadScene();
  scene_name_ = template_name;
  scene_ = Instantiate(Template(scene_name_), canvas_);
  if (!scene_) throw FatalError("cannot build the scene " + scene_name_);
}

void Stage::ReloadScene() { reload_pending_ = true; }

void Stage::ChangeScene(const QString& template_name) {
  scene_name_ = template_name;
  reload_pending_ = true;
}

void Stage::ReleaseSpareMemory() {
  release_pending_ = Release::All;
  window_->update();
}

void Stage::ReleaseSparePictures() {
  if (release_pending_ == Release::None) release_pending_ = Release::Pictures;
  window_->update();
}

void Stage::ReleaseNow(Release what) {
  TextureCache::Get().DropUnused();
  if (what == Release::All) window_->releaseResources();
  ReturnFreeHeapPages();
}

void Stage::UnloadScene() {
  if (!scene_) return;
  OnSceneUnload.Raise();
  Retire(scene_);
  delete scene_;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Close) {
    event->ignore();
    LeaveByClosing();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  if (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back) return false;
  if (!press->isAutoRepeat()) OnBackKey.Raise();
  return true;
}

// A window closed by its frame is the game left, as a phone's player leaves it: the game pauses
// first, and sends what it sends then, and the run ends once those requests are done.
void Stage::LeaveByClosing() {
  if (std::exchange(leaving_, true)) return;
  window_->hide();
  FrameClock& clock = Runtime::Get().Clock();
  clock.SetPaused(true);
  auto* farewell = new QTimer(this);
  connect(farewell, &QTimer::timeout, this,
          [farewell, &clock, deadline = QDeadlineTimer(kLongestFarewellMs)] {
            if (clock.IsHeldToRealTime() && !deadline.hasExpired()) return;
            farewell->stop();
            Runtime::Get().Quit();
          });
  farewell->start(kFarewellPollMs);
}

void Stage::FitCanvas() {
  const QSizeF room = window_->size();
  if (room.isEmpty()) return;
  const double scale = std::min(room.width() / kCanvasWidth, room.height() / kCanvasHeight);
  canvas_->setScale(scale);
  canvas_->setPosition({(room.width() - kCanvasWidth) / 2, (room.height() - kCanvasHeight) / 2});
  // What lies off the canvas shows only where the window has room beside it. Elsewhere a clip
  // would only put every node of the scene under a scissor.
  constexpr double kLeastRoom = 0.5;  // Pixels.
  canvas_->setClip(room.width() - kCanvasWidth * scale > kLeastRoom ||
                   room.height() - kCanvasHeight * scale > kLeastRoom);
  if (!backdrop_) return;
  backdrop_->setScale(canvas_->scale());
  backdrop_->setSize(room / canvas_->scale());
}

QQuickItem* Instantiate(QQmlComponent* from, QQuickItem* parent, const QVariantMap& properties) {
  QQmlContext* context = from->creationContext();
  if (!context) context = from->engine()->rootContext();
  std::unique_ptr<QObject> object(from->isReady() ? from->beginCreate(context) : nullptr);
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (object) {
    from->setInitialProperties(object.get(), properties);
    // Built under a hidden holder, so that no hook runs before the whole copy stands.
    QQuickItem holder;
    holder.setVisible(false);
    holder.setSize(parent->size());
    if (item) item->setParentItem(&holder);
    from->completeCreate();
    if (item && !from->isError()) {
      object.release()->setParent(parent);
      item->setParentItem(parent);
      return item;
    }
  }
  qCritical().noquote() << "Cannot build" << from->url().fileName() << from->errorString();
  return nullptr;
}

}  // namespace korvel
