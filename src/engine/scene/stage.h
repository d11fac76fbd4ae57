#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "engine/core/event.h"

class QQmlComponent;
class QQmlEngine;

namespace korvel {

// The window, the canvas fitted into it, and the one scene on the canvas.
class Stage : public QObject {
 public:
  static Stage& Get();
  Stage();
  ~Stage() override;

  QQuickWindow& Window() { return *window_; }
  QQuickItem* Canvas() { return canvas_; }
  QQuickItem* Scene() { return scene_; }

  // Templates are the QML files of the modules added here, known by their file names without the
  // ending. A name is looked up in the modules in the order they were added.
  void AddTemplateModule(const QString& uri);
  bool HasTemplate(const QString& name) const;
  QQmlComponent* Template(const QString& name);

  // What fills the window around the canvas. It is sized in canvas units.
  void SetBackdrop(const QString& template_name);

  // Throws FatalError when the template does not build.
  void LoadScene(const QString& template_name);
  // Between this frame and the next, destroys the scene and loads it anew.
  void ReloadScene();
  // The same, with another template in its place.
  void ChangeScene(const QString& template_name);
  void UnloadScene();

  // Gives back what screens that have left no longer hold: unused textures, pixels drawn ahead for
  // nothing, the renderer's spare buffers and the free pages of the heap. Call it at each change of
  // screen. It waits until the frame under way has been drawn, since that is when a screen that has
  // just left lets go of its textures. All the memory that the game gives back goes through here,
  // so that a platform with an allocator of its own has one place to say how.
  void ReleaseSpareMemory();
  // The same for a screen that stays, less the renderer's buffers and pipelines, which its next
  // frame would only make again, at the price of a frame that stalls.
  void ReleaseSparePictures();

  Event<> OnBackKey;
  Event<> OnSceneUnload;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void LeaveByClosing();
  void FitCanvas();
  enum class Release { None, Pictures, All };
  void ReleaseNow(Release what);
  QString TemplatePath(const QString& name) const;

  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* canvas_;
  QQuickItem* backdrop_ = nullptr;
  QPointer<QQuickItem> scene_;
  QString scene_name_;
  QStringList template_folders_;
  QHash<QString, QQmlComponent*> templates_;
  bool reload_pending_ = false;
  Release release_pending_ = Release::None;
  bool leaving_ = false;
};

// A copy of a template as the last child of `parent`, with its hooks run; null, and an error in the
// log, when it does not build.
QQuickItem* Instantiate(QQmlComponent* from, QQuickItem* parent,
                        const QVariantMap& properties = {});

template <class T>
T* Instantiate(QQmlComponent* from, QQuickItem* parent, const QVariantMap& properties = {}) {
  return qobject_cast<T*>(Instantiate(from, parent, properties));
}

}  // namespace korvel
