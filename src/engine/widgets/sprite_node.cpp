/*
 * Shows a texture in a rectangle through nested nodes: the outer one carries the transform, its
 * child the opacity, and the innermost the image.
 */
#include "engine/widgets/sprite_node.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace korvel {

SpriteNode::SpriteNode(QQuickWindow& window)
    : fade_(new QSGOpacityNode), image_(window.createImageNode()) {
  image_->setFiltering(QSGTexture::Linear);
  appendChildNode(fade_);
  fade_->appendChildNode(image_);
}

SpriteNode::~SpriteNode() { delete fade_; }  // Before the texture it refers to.

void SpriteNode::Show(std::shared_ptr<QSGTexture> texture, const QRectF& rect) {
  const QRectF whole({}, texture->textureSize());
  Show(std::move(texture), rect, whole);
}

void SpriteNode::Show(std::shared_ptr<QSGTexture> texture, const QRectF& rect,
                      const QRectF& source) {
  if (texture != texture_) {
    // The image node holds a bare pointer, so it moves to the new texture before the old one may
    // be released.
    image_->setTexture(texture.get());
    texture_ = std::move(texture);
  }
  image_->setSourceRect(source);
  image_->setRect(rect);
}

}  // namespace korvel
