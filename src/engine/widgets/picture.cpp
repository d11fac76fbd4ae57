#include "engine/widgets/picture.h"

#include <QQuickWindow>
#include <QSGTexture>

#include "engine/scene/stage.h"
#include "engine/widgets/sprite_node.h"

namespace korvel {
namespace {

constexpr qreal kLeastDetail = 0.1;
// How near the window a slice is drawn ahead, in canvas units: as far as a swipe moves in a few
// frames.
constexpr qreal kSliceAheadMargin = 360;

}  // namespace

Picture::Picture() {
  setFlag(ItemHasContents);
  connect(Stage::Get().Canvas(), &QQuickItem::scaleChanged, this, &Picture::Redraw);
}

void Picture::SetSprite(const Sprite& sprite) {
  if (sprite == sprite_) return;
  sprite_ = sprite;
  Redraw();
  emit spriteChanged();
}

void Picture::SetTint(const QColor& tint) {
  if (tint == tint_) return;
  tint_ = tint;
  Redraw();
  emit tintChanged();
}

// The pixels are asked for in the polish, which comes before any picture's paint node is made, so
// that all the pictures that change in a frame are drawn at once.
void Picture::Redraw() {
  unprepared_ = true;
  update();
  polish();
}

// Only after a change: whoever lays the scene out may polish every item in every frame, and a
// picture that shows what it showed has nothing to ask for.
void Picture::updatePolish() {
  if (isVisible() && std::exchange(unprepared_, false)) Prepare();
}

TextureCache::Key Picture::KeyOf(Slice slice) const {
  const bool fills = stretch_ || IsSliced();
  return {sprite_, size() * std::clamp(detail_, kLeastDetail, 1.0),
          fills ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio, tint_, slice};
}

void Picture::Prepare() {
  if (sprite_.IsNull() || size().isEmpty()) return;
  if (!IsSliced()) return TextureCache::Get().Prepare(KeyOf());
  for (const int index : SlicesWithin(kSliceAheadMargin)) {
    TextureCache::Get().Prepare(KeyOf({index, slices_}));
  }
}

QRectF Picture::AreaOf(Slice slice) const {
  const int whole = TextureCache::InPixels(KeyOf().size).width();
  const auto [first, end] = slice.Columns(whole);
  return {first * width() / whole, 0, (end - first) * width() / whole, height()};
}

std::vector<int> Picture::SlicesWithin(qreal margin) const {
  QQuickItem* canvas = Stage::Get().Canvas();
  const QRectF near = QRectF({}, canvas->size()).adjusted(-margin, -margin, margin, margin);
  std::vector<int> within;
  for (int index = 0; index < slices_; ++index) {
    if (mapRectToItem(canvas, AreaOf({index, slices_})).intersects(near)) within.push_back(index);
  }
  return within;
}

// Each frame while it shows, since it moves with whatever holds it.
void Picture::FollowSlices() {
  if (!isVisible() || sprite_.IsNull()) return;
  if (SlicesWithin(0) != slices_shown_) update();
  Prepare();
}

QSGNode* Picture::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  if (IsSliced()) return UpdateSlices(old_node);
  const auto texture =
      isVisible() && !sprite_.IsNull() ? TextureCache::Get().Texture(KeyOf()) : nullptr;
  if (!texture) {
    delete old_node;
    return nullptr;
  }
  const Qt::AspectRatioMode mode = stretch_ ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
  QRectF rect({}, QSizeF(texture->textureSize()).scaled(size(), mode));
  rect.moveCenter(boundingRect().center());
  auto* node = old_node ? static_cast<SpriteNode*>(old_node) : new SpriteNode(*window());
  node->Show(texture, rect);
  return node;
}

QSGNode* Picture::UpdateSlices(QSGNode* old_node) {
  if (!std::exchange(follows_frames_, true)) {
    // Before the nodes are updated, in grabs of the window too.
    connect(window(), &QQuickWindow::beforeSynchronizing, this, &Picture::FollowSlices,
            Qt::DirectConnection);
  }
  slices_shown_.clear();
  if (isVisible() && !sprite_.IsNull() && !size().isEmpty()) slices_shown_ = SlicesWithin(0);

  // The new nodes hold their textures before the old ones let go, so that none is dropped between.
  const int whole = TextureCache::InPixels(KeyOf().size).width();
  std::vector<SpriteNode*> nodes;
  for (const int index : slices_shown_) {
    const Slice slice{index, slices_};
    const auto texture = TextureCache::Get().Texture(KeyOf(slice));
    if (!texture) continue;
    const auto [first, end] = slice.Columns(whole);
    const int drawn_from = slice.DrawnColumns(whole).first;
    auto* node = new SpriteNode(*window());
    node->Show(texture, AreaOf(slice),
               QRect(first - drawn_from, 0, end - first, texture->textureSize().height()));
    nodes.push_back(node);
  }
  QSGNode* root = old_node ? old_node : new QSGNode;
  while (QSGNode* child = root->firstChild()) delete child;
  for (SpriteNode* node : nodes) root->appendChildNode(node);
  return root;
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemVisibleHasChanged) return;
  // At once, for a screen that shows while the start is still under way.
  if (data.boolValue) Prepare();
  Redraw();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Redraw();
}

void PreparePictures(QQuickItem* root) {
  if (auto* picture = qobject_cast<Picture*>(root)) picture->Prepare();
  for (QQuickItem* child : root->childItems()) PreparePictures(child);
}

}  // namespace korvel
