/*
 * Simulates short-lived sprites on the game's clock and draws them through the scene graph. A
 * burst adds its particles at once, while a looping Play only turns on a stream that OnFrame
 * feeds. OnFrame also moves, ages and removes particles and asks for repaints, in which
 * updatePaintNode brings the nodes into line with the list.
 */
#include "engine/widgets/particles.h"

#include <QLineF>
#include <random>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/transform.h"
#include "engine/widgets/sprite_node.h"
#include "engine/widgets/texture_cache.h"

namespace korvel {
namespace {

constexpr double kFastestSpin = 240;  // Degrees a second.
constexpr double kSlowestShare = 0.35;
constexpr double kSmallestShare = 0.55;
constexpr double kShortestShare = 0.7;
constexpr double kGrowingUntil = 0.12;  // Shares of a life.
constexpr double kFadingFrom = 0.6;

// Apart from the game's chance, so that a change of decoration does not change a seeded play.
struct DecorationChance {
  std::minstd_rand generator;
};

double Between(double low, double high) {
  return std::uniform_real_distribution(low, high)(Runtime::State<DecorationChance>().generator);
}

}  // namespace

Particles::Particles() { setFlag(ItemHasContents); }

void Particles::Play() {
  emitting_ = looping_;
  if (!looping_) Burst(boundingRect());
}

void Particles::PlayOver(const QQuickItem* item) {
  Burst(mapRectFromItem(item, item->boundingRect()));
}

void Particles::Burst(const QRectF& from) {
  if (!IsActive()) return;
  for (int i = 0; i < count_; ++i) Emit(from);
}

void Particles::Emit(const QRectF& from) {
  // QLineF angles run counter-clockwise with y down, so the default heading of 90 degrees gives a
  // negative y velocity, which is upwards, and positive gravity pulls back down.
  const double heading = direction_ + Between(-spread_ / 2, spread_ / 2);
  // An empty list gives index 0, for which value() falls back to white.
  const auto color_index = static_cast<qsizetype>(Between(0, static_cast<double>(colors_.size())));
  particles_.push_back({
      .position = {Between(from.left(), from.right()), Between(from.top(), from.bottom())},
      .velocity = QLineF::fromPolar(speed_ * Between(kSlowestShare, 1), heading).p2(),
      .color = colors_.value(color_index, Qt::white),
      .angle = Between(0, 360),
      .spin = Between(-kFastestSpin, kFastestSpin),
      .scale = Between(kSmallestShare, 1),
      .life_time = life_time_ * Between(kShortestShare, 1),
  });
}

void Particles::OnFrame() {
  if (!IsPlaying()) return;
  const double seconds = Runtime::Get().Clock().DeltaTime();
  if (emitting_) {
    // The fraction is carried over, so the rate does not depend on frame length: from zero, 12 a
    // second over 0.1 s makes 1.2, which emits one and leaves 0.2.
    for (due_ += count_ * seconds; due_ >= 1; --due_) Emit(boundingRect());
  }
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.ry() += gravity_ * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life_time; });
  // A plain burst repaints in every frame, including the one that erased its last particle, so
  // that no sprite stays behind.
  if (!(looping_ || ambient_)) {
    update();
  } else if (Runtime::Get().Clock().IsAmbientFrame() && IsDrawn(this)) {
    update();
  }
}

void Particles::OnDisable() {
  if (particles_.empty()) return;
  // emitting_ is left alone, so that a stream can resume.
  particles_.clear();
  update();
}

QSGNode* Particles::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) {
  QSGNode* root = old_node ? old_node : new QSGNode;
  QSGNode* next = root->firstChild();
  // Nodes match particles by place in the list, which shifts as particles die, so each node is set
  // up in full every time.
  for (const Particle& particle : particles_) {
    const auto texture =
        TextureCache::Get().Texture({source_, {size_, size_}, Qt::KeepAspectRatio, particle.color});
    if (!texture) break;
    auto* node = next ? static_cast<SpriteNode*>(next) : new SpriteNode(*window());
    node->Show(texture, {-size_ / 2, -size_ / 2, size_, size_});

    const double lived = particle.age / particle.life_time;
    // Stays 1 until 0.6 of the life, then falls to 0: at 0.8 it is 0.2 / 0.4 = 0.5, and the scale
    // below is 0.75 of the particle's own.
    const double left = std::min(1.0, (1 - lived) / (1 - kFadingFrom));
    const double scale = particle.scale * std::min(lived / kGrowingUntil, (1 + left) / 2);
    node->setMatrix(QTransform::fromTranslate(particle.position.x(), particle.position.y())
                        .rotate(particle.angle)
                        .scale(scale, scale));
    node->SetOpacity(left);
    if (!next) root->appendChildNode(node);
    next = node->nextSibling();
  }
  while (next) delete std::exchange(next, next->nextSibling());
  return root;
}

}  // namespace korvel
