#include "engine/widgets/texture_cache.h"

#include <QFileInfo>
#include <QQuickWindow>
#include <QSGTexture>
#include <condition_variable>
#include <mutex>

#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/widgets/raster_store.h"

namespace korvel {
namespace {

constexpr qsizetype kUnusedPixelBudget = 1'000'000;
// About what a panel shows.
constexpr qsizetype kDrawnAheadPixelBudget = 1'500'000;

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

// A drawing that covers all of its rectangle, such as a background, loses its alpha channel, so
// that the renderer draws it without blending and skips whatever it hides.
QImage WithoutAlphaWhereOpaque(QImage image) {
  if (!image.hasAlphaChannel()) return image;
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
      return image;
    }
  }
  image.convertTo(QImage::Format_RGB32);
  return image;
}

// Everything the pixels depend on; empty for a sprite that is not a drawing.
QString StoreKey(const TextureCache::Key& key) {
  const QFileInfo drawing(key.sprite.File());
  if (!drawing.exists()) return {};
  QStringList parts{key.sprite.name,
                    QString::number(drawing.size()),
                    QString::number(drawing.lastModified().toMSecsSinceEpoch()),
                    QString::number(key.size.width()),
                    QString::number(key.size.height()),
                    QString::number(key.mode),
                    key.tint.name(QColor::HexArgb),
                    qVersion()};
  if (!key.slice.IsWhole()) {
    parts << QString("slice %1 of %2").arg(key.slice.index).arg(key.slice.count);
  }
  return parts.join('|');
}

qsizetype PixelsOf(const TextureCache::Key& key) {
  const auto whole = static_cast<qsizetype>(key.size.width() * key.size.height());
  return whole / std::max(1, key.slice.count);
}

}  // namespace

// Pixels being drawn by a worker, or drawn and waiting for their texture. Whichever thread comes
// first draws them, so that the game thread never waits behind other work.
class TextureCache::Drawing {
 public:
  Drawing(Key key, const RasterStore& store) : key_(std::move(key)), store_(store) {}

  const Key& GetKey() const { return key_; }

  // On a worker.
  void Run() {
    if (Claim()) Finish(Rasterise(key_, store_));
  }

  QImage Take() {
    if (Claim()) return Rasterise(key_, store_);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return state_ == State::kDone; });
    return std::exchange(image_, {});
  }

  // A worker that has not begun leaves it.
  void Cancel() {
    const std::scoped_lock lock(mutex_);
    if (state_ == State::kQueued) state_ = State::kCancelled;
  }

 private:
  enum class State { kQueued, kDrawing, kDone, kCancelled };

  bool Claim() {
    const std::scoped_lock lock(mutex_);
    if (state_ != State::kQueued) return false;
    state_ = State::kDrawing;
    return true;
  }

  void Finish(QImage image) {
    {
      const std::scoped_lock lock(mutex_);
      image_ = std::move(image);
      state_ = State::kDone;
    }
    done_.notify_all();
  }

  const Key key_;
  const RasterStore& store_;
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::kQueued;
  QImage image_;
};

QImage TextureCache::Rasterise(const Key& key) { return Rasterise(key, RasterStore::Get()); }

QImage TextureCache::Rasterise(const Key& key, const RasterStore& store) {
  return WithoutAlphaWhereOpaque(RasteriseWithAlpha(key, store));
}

QImage TextureCache::RasteriseWithAlpha(const Key& key, const RasterStore& store) {
  const QString store_key = StoreKey(key);
  if (!store_key.isEmpty()) {
    if (QImage kept = store.Find(store_key); !kept.isNull()) return kept;
  }
  if (!key.slice.IsWhole()) return RasteriseSlices(key, store);
  QImage image = key.sprite.Render(key.size.toSize(), key.mode);
  if (image.isNull()) return image;
  if (key.tint != Qt::white) Tint(image, key.tint);
  if (!store_key.isEmpty()) store.Keep(store_key, image);
  return image;
}

// A drawing cut from one raster of the whole, which is drawn once for all its slices and kept in
// parts: drawn in parts, it would differ at the joins, where each part would restart its dashes.
QImage TextureCache::RasteriseSlices(const Key& key, const RasterStore& store) {
  static std::mutex one_whole_at_a_time;  // For the memory, and so that the others find theirs.
  const std::scoped_lock lock(one_whole_at_a_time);
  if (QImage kept = store.Find(StoreKey(key)); !kept.isNull()) return kept;
  QImage whole = key.sprite.Render(key.size.toSize(), key.mode);
  if (whole.isNull()) return whole;
  if (key.tint != Qt::white) Tint(whole, key.tint);
  QImage asked;
  for (Key part = key; part.slice.index < key.slice.count; ++part.slice.index) {
    const auto [first, end] = part.slice.DrawnColumns(whole.width());
    const QImage pixels = whole.copy(first, 0, end - first, whole.height());
    if (const QString store_key = StoreKey(part); !store_key.isEmpty()) {
      store.Keep(store_key, pixels);
    }
    if (part.slice == key.slice) asked = pixels;
  }
  return asked;
}

TextureCache& TextureCache::Get() { return Runtime::State<TextureCache>(); }

// The store and the stage are made first, so that they outlive the drawing under way.
TextureCache::TextureCache() : store_(RasterStore::Get()) {
  connect(&Stage::Get().Window(), &QQuickWindow::sceneGraphInvalidated, this,
          [this] { entries_.clear(); });
}

TextureCache::~TextureCache() {
  for (const auto& drawing : drawings_) drawing->Cancel();
  workers_.waitForDone();
}

QSize TextureCache::InPixels(const QSizeF& size) {
  return (size * Stage::Get().Canvas()->scale() * Stage::Get().Window().devicePixelRatio())
      .toSize();
}

TextureCache::Key TextureCache::InPixels(Key key) {
  key.size = InPixels(key.size);
  return key;
}

void TextureCache::Prepare(Key key) {
  key = InPixels(std::move(key));
  if (key.size.isEmpty() || key.sprite.IsNull()) return;
  if (std::ranges::find(entries_, key, &Entry::key) != entries_.end()) return;
  if (std::ranges::find(drawings_, key, &Drawing::GetKey) != drawings_.end()) return;
  const auto drawing = std::make_shared<Drawing>(std::move(key), store_);
  drawings_.push_back(drawing);
  workers_.start([drawing] { drawing->Run(); });
  DropDrawnAheadBeyond(kDrawnAheadPixelBudget);
}

std::shared_ptr<QSGTexture> TextureCache::Texture(Key key) {
  key = InPixels(std::move(key));
  if (key.size.isEmpty()) return nullptr;

  if (const auto found = std::ranges::find(entries_, key, &Entry::key); found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
    return found->texture;
  }
  QImage image;
  if (const auto ahead = std::ranges::find(drawings_, key, &Drawing::GetKey);
      ahead != drawings_.end()) {
    const std::shared_ptr<Drawing> drawing = *ahead;
    drawings_.erase(ahead);
    image = drawing->Take();
  } else {
    image = Rasterise(key, store_);
  }
  if (image.isNull()) return nullptr;
  DropUnusedBeyond(kUnusedPixelBudget);
  const std::shared_ptr<QSGTexture> texture(
      Stage::Get().Window().createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
  entries_.push_front({key, texture});
  return texture;
}

void TextureCache::DropUnused() {
  DropUnusedBeyond(0);
  DropDrawnAheadBeyond(0);
}

TextureCache::Pixels TextureCache::Held() const {
  Pixels held;
  for (const Entry& entry : entries_) {
    const QSize size = entry.texture->textureSize();
    (entry.texture.use_count() > 1 ? held.shown : held.unused) += size.width() * size.height();
  }
  for (const auto& drawing : drawings_) held.drawn_ahead += PixelsOf(drawing->GetKey());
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

// The newest are kept, since they are for the screen that comes next.
void TextureCache::DropDrawnAheadBeyond(qsizetype pixel_budget) {
  qsizetype pixels = 0;
  const auto kept = std::find_if(drawings_.rbegin(), drawings_.rend(), [&](const auto& drawing) {
    pixels += PixelsOf(drawing->GetKey());
    return pixels > pixel_budget;
  });
  for (auto dropped = kept; dropped != drawings_.rend(); ++dropped) (*dropped)->Cancel();
  drawings_.erase(drawings_.begin(), kept.base());
}

}  // namespace korvel
