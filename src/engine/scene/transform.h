#pragma once

#include <QPointF>

class QQuickItem;

// Game code places an item by its centre, with y up and angles counter-clockwise. These convert
// to Qt's top-left, y-down terms. An item that is placed this way must not be anchored.
namespace korvel {

inline constexpr double kCanvasWidth = 720;
inline constexpr double kCanvasHeight = 1280;
inline constexpr double kCanvasUnitsPerWorldUnit = 128;

// In canvas units from the centre of the item's parent.
QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);

// In world units from the centre of the canvas.
QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);

// Between the world and the local space that the children of `parent` are placed in.
QPointF WorldToLocal(const QQuickItem* parent, QPointF world);
QPointF LocalToWorld(const QQuickItem* parent, QPointF local);
// From a pointer event's scenePosition().
QPointF WindowToWorld(QPointF in_window);

double Angle(const QQuickItem* item);
void SetAngle(QQuickItem* item, double degrees);

void BringToFront(QQuickItem* item);  // Of its siblings.

// Whether the renderer draws it: shown, and neither it nor what holds it wholly transparent.
bool IsDrawn(const QQuickItem* item);

}  // namespace korvel
