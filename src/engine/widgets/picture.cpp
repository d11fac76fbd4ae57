#include "engine/widgets/picture.h"

#include <QSGTexture>

#include "engine/scene/stage.h"
#include "engine/widgets/sprite_node.h"
#include "engine/widgets/texture_cache.h"

namespace korvel {
namespace {

constexpr qreal kLeastDetail = 0.1;

}  // namespace

Picture::Picture() {
  setFlag(ItemHasContents);
  connect(Stage::Get().Canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

void Picture::SetSprite(const Sprite& sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  update();
  emit spriteChanged();
}

void Picture::SetTint(const QColor& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  update();
  emit tintChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  const Qt::AspectRatioMode mode = stretch_ ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
  const QSizeF rasterised = size() * std::clamp(detail_, kLeastDetail, 1.0);
  const auto texture = isVisible() && !sprite_.IsNull()
                           ? TextureCache::Get().Texture({sprite_, rasterised, mode, tint_})
                           : nullptr;
  if (!texture) {
    delete old_node;
    return nullptr;
  }
  QRectF rect({}, QSizeF(texture->textureSize()).scaled(size(), mode));
  rect.moveCenter(boundingRect().center());
  auto* node = old_node ? static_cast<SpriteNode*>(old_node) : new SpriteNode(*window());
  node->Show(texture, rect);
  return node;
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace korvel
