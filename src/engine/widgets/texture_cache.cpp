#include "engine/widgets/texture_cache.h"

#include <QFileInfo>
#include <QQuickWindow>
#include <QSGTexture>

#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/widgets/raster_store.h"

namespace korvel {
namespace {

constexpr qsizetype kUnusedPixelBudget = 1'000'000;

// Multiplies, so that a white drawing takes the colour and a coloured one keeps its shading.
void Tint(QImage& image, const QColor& tint) {
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  const QRgb by = qPremultiply(tint.rgba());
  const auto times = [](int a, int b) { return a * b / 255; };
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  std::for_each_n(pixels, image.width() * image.height(), [&](QRgb& pixel) {
    pixel = qRgba(times(qRed(pixel), qRed(by)), times(qGreen(pixel), qGreen(by)),
                  times(qBlue(pixel), qBlue(by)), times(qAlpha(pixel), qAlpha(by)));
  });
}

// Everything the pixels depend on; empty for a sprite that is not a drawing.
QString StoreKey(const TextureCache::Key& key) {
  const QFileInfo drawing(key.sprite.File());
  if (!drawing.exists()) return {};
  return QStringList{key.sprite.name,
                     QString::number(drawing.size()),
                     QString::number(drawing.lastModified().toMSecsSinceEpoch()),
                     QString::number(key.size.width()),
                     QString::number(key.size.height()),
                     QString::number(key.mode),
                     key.tint.name(QColor::HexArgb),
                     qVersion()}
      .join('|');
}

}  // namespace

QImage TextureCache::Rasterise(const Key& key) {
  const QString store_key = StoreKey(key);
  if (!store_key.isEmpty()) {
    if (QImage kept = RasterStore::Get().Find(store_key); !kept.isNull()) return kept;
  }
  QImage image = key.sprite.Render(key.size.toSize(), key.mode);
  if (image.isNull()) return image;
  if (key.tint != Qt::white) Tint(image, key.tint);
  if (!store_key.isEmpty()) RasterStore::Get().Keep(store_key, image);
  return image;
}

TextureCache& TextureCache::Get() { return Runtime::State<TextureCache>(); }

TextureCache::TextureCache() {
  connect(&Stage::Get().Window(), &QQuickWindow::sceneGraphInvalidated, this,
          [this] { entries_.clear(); });
}

std::shared_ptr<QSGTexture> TextureCache::Texture(Key key) {
  QQuickWindow& window = Stage::Get().Window();
  key.size = (key.size * Stage::Get().Canvas()->scale() * window.devicePixelRatio()).toSize();
  if (key.size.isEmpty()) return nullptr;

  if (const auto found = std::ranges::find(entries_, key, &Entry::key); found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
    return found->texture;
  }
  QImage image = Rasterise(key);
  if (image.isNull()) return nullptr;
  DropUnusedBeyond(kUnusedPixelBudget);
  const std::shared_ptr<QSGTexture> texture(
      window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  entries_.push_front({key, texture});
  return texture;
}

void TextureCache::DropUnused() { DropUnusedBeyond(0); }

TextureCache::Pixels TextureCache::Held() const {
  Pixels held;
  for (const Entry& entry : entries_) {
    const QSize size = entry.texture->textureSize();
    (entry.texture.use_count() > 1 ? held.shown : held.unused) += size.width() * size.height();
  }
  return held;
}

void TextureCache::DropUnusedBeyond(qsizetype pixel_budget) {
  qsizetype unused_pixels = 0;
  entries_.remove_if([&](const Entry& entry) {
    if (entry.texture.use_count() > 1) return false;
    const QSize size = entry.texture->textureSize();
    unused_pixels += size.width() * size.height();
    return unused_pixels > pixel_budget;
  });
}

}  // namespace korvel
