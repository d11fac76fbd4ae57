/*
 * Draws a line through a list of points as scene graph geometry, or with QPainter when the window
 * uses the software backend. The setters store a value and ask for an update, which then flips the
 * points to y down, centres them in the item and thins them out. What remains becomes ribs, cuts
 * across the line, which are woven into one triangle strip. The node is reused between updates and
 * deleted once fewer than two points remain.
 */
#include "engine/widgets/polyline.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGVertexColorMaterial>
#include <numbers>

namespace korvel {
namespace {

constexpr double kFeather = 1.5;      // Over this width the edge fades to nothing.
// The cosine of the angle between two headings: 0.9 is a turn of about 26 degrees.
constexpr double kSharpCosine = 0.9;  // A turn sharper than this gets a round join.
constexpr double kShortestStep = 0.5;
constexpr int kCapSteps = 8;

QPointF Unit(QPointF vector) { return vector / std::hypot(vector.x(), vector.y()); }
QPointF Across(QPointF direction) { return {-direction.y(), direction.x()}; }

// One triangle strip per lane: a solid core between two edges that fade out. Gentle turns share
// their vertices, so that a fading line does not show its joints.
class Stroke {
 public:
  // Neighbouring points must differ, or Unit divides by zero; updatePaintNode thins them for that.
  // The first heading is null, so its product is 0 and the first point opens a run.
  Stroke(const QPolygonF& points, double thickness) : radius_(thickness / 2) {
    QPointF heading;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
      const QPointF next = Unit(points[i + 1] - points[i]);
      if (QPointF::dotProduct(heading, next) > kSharpCosine) {
        // Square to the mean of both headings but no longer than other ribs, so the line narrows
        // here by less than 3%.
        ribs_.push_back({points[i], Across(Unit(heading + next))});
      } else {
        if (i > 0) CloseRun(points[i], heading);
        OpenRun(points[i], next);
      }
      heading = next;
    }
    if (!ribs_.empty()) CloseRun(points.back(), heading);
  }

  void Fill(QSGGeometry& geometry, const QColor& color) const {
    const QRgb solid = qPremultiply(color.rgba());
    const std::pair<double, QRgb> rails[] = {
        {-radius_ - kFeather, 0}, {-radius_, solid}, {radius_, solid}, {radius_ + kFeather, 0}};
    const int lanes = std::size(rails) - 1;
    // Two points give 10 ribs at the opening and 9 at the close, so 3 * 2 * 19 = 114 vertices.
    geometry.allocate(lanes * 2 * static_cast<int>(ribs_.size()));
    QSGGeometry::ColoredPoint2D* vertex = geometry.vertexDataAsColoredPoint2D();
    for (int lane = 0; lane < lanes; ++lane) {
      // Back and forth, so that the lanes meet at the tips, where they have no width.
      for (std::size_t i = 0; i < ribs_.size(); ++i) {
        const Rib& rib = ribs_[lane % 2 == 0 ? i : ribs_.size() - 1 - i];
        for (const auto& [offset, rgb] : {rails[lane], rails[lane + 1]}) {
          // The shift along the line takes the size of the offset without its sign, so both ends
          // of a rib move the same way.
          const QPointF at = rib.centre + rib.across * offset + rib.along * std::abs(offset);
          (vertex++)->set(at.x(), at.y(), qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(rgb));
        }
      }
    }
  }

 private:
  // A cut across the line. In a round end it moves outwards and narrows.
  struct Rib {
    QPointF centre;
    QPointF across;
    QPointF along = {};
  };

  void AddCapRib(QPointF centre, QPointF heading, int step) {
    // Step 0 has the full width and either extreme is a tip. At radius 8, step 4 lies 5.7 ahead of
    // the centre and reaches 5.7 to each side, so the ends trace a circle.
    const double angle = std::numbers::pi / 2 * step / kCapSteps;
    ribs_.push_back({centre, Across(heading) * std::cos(angle), heading * std::sin(angle)});
  }
  void OpenRun(QPointF centre, QPointF heading) {
    AddCapRib(centre, heading, -kCapSteps);
    for (int step = -kCapSteps; step <= 0; ++step) AddCapRib(centre, heading, step);
  }
  void CloseRun(QPointF centre, QPointF heading) {
    for (int step = 0; step <= kCapSteps; ++step) AddCapRib(centre, heading, step);
  }

  double radius_;
  std::vector<Rib> ribs_;
};

QSGGeometryNode* NewStrokeNode() {
  auto* node = new QSGGeometryNode;
  node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
  node->setMaterial(new QSGVertexColorMaterial);
  node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
  return node;
}

// The software scene graph draws no triangles, but lends its painter.
struct PaintedStrokeNode : QSGRenderNode {
  void render(const RenderState*) override {
    auto* painter = static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    // A render node has to apply its own transform and opacity.
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->drawPolyline(points);
  }

  QQuickWindow* window = nullptr;
  QPolygonF points;
  QPen pen;
};

}  // namespace

Polyline::Polyline() { setFlag(ItemHasContents); }

void Polyline::SetPoints(QPolygonF points) {
  points_ = std::move(points);
  update();
}

void Polyline::SetColor(const QColor& color) {
  color_ = color;
  update();
}

QSGNode* Polyline::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  QPolygonF drawn;
  for (const QPointF point : points_) {
    const QPointF at = boundingRect().center() + QPointF(point.x(), -point.y());
    // Measured from the last point kept, so small steps add up: of x = 0, 0.3 and 0.6, only 0.3 is
    // dropped.
    if (drawn.empty() || QLineF(drawn.back(), at).length() > kShortestStep) drawn << at;
  }
  if (drawn.size() < 2) {
    delete old_node;
    return nullptr;
  }
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = old_node ? static_cast<PaintedStrokeNode*>(old_node) : new PaintedStrokeNode;
    node->window = window();
    node->points = drawn;
    node->pen = QPen(color_, thickness_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
  }
  auto* node = old_node ? static_cast<QSGGeometryNode*>(old_node) : NewStrokeNode();
  Stroke(drawn, thickness_).Fill(*node->geometry(), color_);
  node->markDirty(QSGNode::DirtyGeometry);
  return node;
}

}  // namespace korvel
