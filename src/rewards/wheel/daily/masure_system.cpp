/*
 * Turns mouse events into a drag of the wheel and, on release, into a spin. A press starts the
 * drag, moves feed it the pointer's angle, and each late frame turns the wheel after the pointer.
 * How far the wheel still lags at release chooses the speed passed to CallWheel.
 */
#include "rewards/wheel/daily/masure_system.h"

#include <QLineF>
#include <QMouseEvent>
#include <cmath>
#include <numbers>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "rewards/wheel/daily/wheel_rotate_manager.h"

namespace korvel {
namespace {

constexpr double kRetryAfter = 0.3;  // After a drag too slow to spin the wheel.
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

}  // namespace

void MasureSystem::Attach(WheelRotateManager* rotate_wheel, QQuickItem* wheel) {
  RotateWheel = rotate_wheel;
  wheelTransform = wheel;
  SetEnableToRool(true);
}

void MasureSystem::SetEnableToRool(bool enable) {
  EnableToRool = enable;
  // With no accepted button, presses pass by this item altogether.
  setAcceptedMouseButtons(enable ? Qt::LeftButton : Qt::NoButton);
  if (RotateWheel) RotateWheel->Changed();
}

bool MasureSystem::contains(const QPointF& point) const {
  // For a width of 200, a point 100 from the centre is inside, while the corner of the square,
  // about 141 away, is not.
  return QLineF(boundingRect().center(), point).length() <= width() / 2;
}

double MasureSystem::PointerAngle(QPointF in_window) const {
  const QPointF from_centre = WindowToWorld(in_window) - WorldPosition(wheelTransform);
  // The result runs from -180 to 180, so it jumps by a full turn where the two ends meet.
  return std::atan2(from_centre.y(), from_centre.x()) * kDegreesPerRadian;
}

void MasureSystem::mousePressEvent(QMouseEvent* event) {
  // Touch is set only past this check, so the frame handlers can use RotateWheel without testing
  // it.
  if (!EnableToRool || Touch || !RotateWheel) return event->ignore();
  Localangle = 0;
  angle = 0;
  Touch = true;
  startAngle = PointerAngle(event->scenePosition());
  drag_.Begin(Angle(wheelTransform), startAngle);
  RotateWheel->ForgetTickedSector();
  RotateWheel->Changed();
}

void MasureSystem::mouseMoveEvent(QMouseEvent* event) {
  if (!Touch) return;
  const double pointer = PointerAngle(event->scenePosition());
  Localangle = pointer;
  drag_.Move(Angle(wheelTransform), pointer);
  TurnRight = drag_.TurnRight();
}

void MasureSystem::OnFrame() {
  if (Touch) RotateWheel->TickOnNewSector();
}

void MasureSystem::OnLateFrame() {
  if (!Touch) return;
  const double seconds = Runtime::Get().Clock().DeltaTime();
  SetAngle(wheelTransform, drag_.Follow(Angle(wheelTransform), seconds));
  // Kept from the last late frame, since the release event itself measures nothing.
  angle = drag_.Lag();
}

void MasureSystem::EndDrag() {
  // Release and a lost grab both land here; the exchange lets only the first end the drag.
  if (!std::exchange(Touch, false)) return;
  SetEnableToRool(false);
  if (const std::optional<SpinSpeed> speed = SpeedOfFlick(angle)) {
    RotateWheel->CallWheel(NameOf(*speed), TurnRight);
  } else {
    // Until then IsIdle is false too, so the spin button also waits out the 0.3 seconds.
    Invoke(kRetryAfter, &MasureSystem::AllowDragging);
  }
}

// A popup that closes under the finger takes no flick with it.
void MasureSystem::OnDisable() {
  if (std::exchange(Touch, false)) AllowDragging();
}

}  // namespace korvel

#include "moc_masure_system.cpp"
