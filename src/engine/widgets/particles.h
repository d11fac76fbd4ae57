#pragma once

#include <QColor>

#include "engine/scene/component.h"

namespace korvel {

// Throws sprites from random points within its bounds: `count` of them at each Play(), or, when
// `looping`, `count` a second until Stop(). They turn, shrink and fade. Idle, it costs nothing.
class Particles : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source MEMBER source_)
  Q_PROPERTY(QList<QColor> colors MEMBER colors_)
  Q_PROPERTY(int count MEMBER count_)
  Q_PROPERTY(bool looping MEMBER looping_)
  Q_PROPERTY(double size MEMBER size_)
  Q_PROPERTY(double lifeTime MEMBER life_time_)
  Q_PROPERTY(double speed MEMBER speed_)
  Q_PROPERTY(double direction MEMBER direction_)  // Degrees counter-clockwise from the right.
  Q_PROPERTY(double spread MEMBER spread_)
  Q_PROPERTY(double gravity MEMBER gravity_)
  // Redrawn at the ambient rate, as whatever goes on for as long as its screen stays: a looping
  // stream always is, and so is a burst that a loop plays again and again.
  Q_PROPERTY(bool ambient MEMBER ambient_)

 public:
  Particles();

  // A looping one goes on whenever it is shown again.
  Q_INVOKABLE void Play();
  // One burst from within another item, so that many items can share one effect.
  void PlayOver(const QQuickItem* item);
  Q_INVOKABLE void Stop() { emitting_ = false; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

 private:
  struct Particle {
    QPointF position;
    QPointF velocity;
    QColor color;
    double angle;
    double spin;
    double scale;
    double life_time;
    double age = 0;
  };

  void OnFrame() override;
  void OnDisable() override;
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
  void Burst(const QRectF& from);
  void Emit(const QRectF& from);

  QString source_ = "particles/spark";
  QList<QColor> colors_;
  int count_ = 12;
  bool looping_ = false;
  double size_ = 32;
  double life_time_ = 0.8;
  double speed_ = 200;
  double direction_ = 90;
  double spread_ = 360;
  double gravity_ = 0;
  bool ambient_ = false;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  double due_ = 0;
};

}  // namespace korvel
