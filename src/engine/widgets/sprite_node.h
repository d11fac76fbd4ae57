#pragma once

#include <QSGNode>
#include <memory>

class QQuickWindow;
class QSGImageNode;
class QSGTexture;

namespace korvel {

// A textured rectangle that keeps its texture alive, with a transform and an opacity of its own.
class SpriteNode : public QSGTransformNode {
 public:
  explicit SpriteNode(QQuickWindow& window);
  ~SpriteNode() override;

  void Show(std::shared_ptr<QSGTexture> texture, const QRectF& rect);
  // Only the part `source` of the texture, in its pixels.
  void Show(std::shared_ptr<QSGTexture> texture, const QRectF& rect, const QRectF& source);
  void SetOpacity(double opacity) { fade_->setOpacity(opacity); }

 private:
  std::shared_ptr<QSGTexture> texture_;
  QSGOpacityNode* fade_;
  QSGImageNode* image_;
};

}  // namespace korvel
