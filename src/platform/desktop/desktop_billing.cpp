#include "platform/desktop/desktop_billing.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QUuid>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr char kUnconsumedKey[] = "unconsumed";

QString NewOrderId() { return "desk-" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The game under the sheet waits, as a phone's game does while its store is in front.
void PauseGame(bool paused) {
  FrameClock& clock = Runtime::Get().Clock();
  if (paused || Stage::Get().Window().windowState() != Qt::WindowMinimized) {
    clock.SetPaused(paused);
  }
}

}  // namespace

void DesktopBilling::Later(Action call) {
  Scheduler::Get().Delay(this, MethodId(call), 0, std::move(call));
}

DesktopBilling::DesktopBilling(QString template_name, const QString& ledger_file)
    : template_name_(std::move(template_name)), ledger_(ledger_file) {}

DesktopBilling::~DesktopBilling() { RemoveView(); }

void DesktopBilling::Purchase(const Item& item, Kind, Done done) {
  if (pending_) {  // One sheet at a time: the store refuses a second while the first is up.
    Later([sku = item.sku, done] {
      done({.outcome = Outcome::Failed, .sku = sku, .message = "another payment is open"});
    });
    return;
  }
  pending_ = Pending{item, std::move(done)};
  Stage& stage = Stage::Get();
  view_ = Instantiate(stage.Template(template_name_), stage.Scene(),
                      {{"sheet", QVariant::fromValue<QObject*>(this)},
                       {"sku", item.sku},
                       {"title", item.title},
                       {"price", item.price}});
  stage.Window().installEventFilter(this);
  PauseGame(true);
}

void DesktopBilling::PayOk() {
  if (!pending_) return;
  const QString order_id = NewOrderId();
  SetUnconsumed(order_id, pending_->item.sku);  // Paid: from here on the store owes the item.
  Answer(Outcome::Purchased, order_id);
}

void DesktopBilling::PayFail() { Answer(Outcome::Failed, {}, "the payment was declined"); }

void DesktopBilling::PayCancel() { Answer(Outcome::Cancelled); }

void DesktopBilling::Answer(Outcome outcome, const QString& order_id, const QString& message) {
  if (!pending_) return;
  const Pending pending = *std::exchange(pending_, std::nullopt);
  RemoveView();
  PauseGame(false);
  const Result result{outcome, pending.item.sku, order_id, message};
  pending.done(result);
  if (deliver_twice && outcome == Outcome::Purchased) pending.done(result);
}

void DesktopBilling::Consume(const QString& order_id) { SetUnconsumed(order_id, std::nullopt); }

void DesktopBilling::DeliverUnconsumed(Done deliver) {
  const QJsonObject orders =
      QJsonDocument::fromJson(ledger_.GetText(kUnconsumedKey).value_or("{}").toUtf8()).object();
  if (orders.isEmpty()) return;
  Later([orders, deliver] {
    for (auto order = orders.begin(); order != orders.end(); ++order) {
      deliver({.outcome = Outcome::Purchased,
               .sku = order.value().toString(),
               .order_id = order.key()});
    }
  });
}

void DesktopBilling::SetUnconsumed(const QString& order_id, const std::optional<QString>& sku) {
  QJsonObject orders =
      QJsonDocument::fromJson(ledger_.GetText(kUnconsumedKey).value_or("{}").toUtf8()).object();
  if (sku) {
    orders[order_id] = *sku;
  } else if (!orders.contains(order_id)) {
    return;
  } else {
    orders.remove(order_id);
  }
  ledger_.Set(kUnconsumedKey,
              QString::fromUtf8(QJsonDocument(orders).toJson(QJsonDocument::Compact)));
}

void DesktopBilling::RemoveView() {
  if (view_) Destroy(std::exchange(view_, nullptr));
}

// No key reaches the game under the sheet; the back key cancels.
bool DesktopBilling::eventFilter(QObject*, QEvent* event) {
  if (!view_ || event->type() != QEvent::KeyPress) return false;
  if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) PayCancel();
  return true;
}

}  // namespace korvel
