#include "platform/desktop/desktop_billing.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMessageAuthenticationCode>
#include <QQuickWindow>
#include <QUuid>

#include "engine/core/fatal_error.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace korvel {
namespace {

constexpr char kUnconsumedKey[] = "unconsumed";
// The sheet stands for another app in front of the game: whatever the game raises meanwhile, such
// as its loading panel or a dialog, stays behind it and out of the finger's way.
constexpr double kInFrontOfTheGame = 1e6;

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

DesktopBilling::DesktopBilling(QString template_name, const QString& ledger_file,
                               QString signing_key)
    : template_name_(std::move(template_name)),
      ledger_file_(ledger_file),
      signing_key_(std::move(signing_key)) {}

QString DesktopBilling::Signature(const QString& order_id, const QString& sku) const {
  const QByteArray order = (order_id + '\n' + sku).toUtf8();
  return QString::fromLatin1(
      QMessageAuthenticationCode::hash(order, signing_key_.toUtf8(), QCryptographicHash::Sha256)
          .toHex());
}

KeyValueStore* DesktopBilling::Ledger() {
  if (ledger_ || ledger_file_.isEmpty()) return ledger_.get();
  try {
    if (const std::optional<QString> damage = FindDamage(ledger_file_)) {
      set_aside_ = SetAsideDamaged(ledger_file_, Runtime::Get().Clock().UtcNow());
      qWarning().noquote() << "The store's ledger" << ledger_file_
                           << "is damaged (" + *damage + "); it is kept as" << set_aside_;
    }
    ledger_ = std::make_unique<KeyValueStore>(ledger_file_, PrefsFile::Journal::kRollback);
  } catch (const FatalError& error) {
    qWarning().noquote() << "The store cannot keep its orders:" << error.what();
  }
  return ledger_.get();
}

bool DesktopBilling::CanKeepOrders() {
  KeyValueStore* ledger = Ledger();
  if (!ledger) return false;
  // Written again as it is: a ledger that takes no write would lose the next order.
  ledger->Set(kUnconsumedKey, ledger->GetText(kUnconsumedKey).value_or("{}"));
  if (!ledger->IsBehind()) return true;
  ledger->DropUnsaved();
  return false;
}

QJsonObject DesktopBilling::Unconsumed() {
  KeyValueStore* ledger = Ledger();
  const std::optional<QString> text = ledger ? ledger->GetText(kUnconsumedKey) : std::nullopt;
  return QJsonDocument::fromJson(text.value_or("{}").toUtf8()).object();
}

DesktopBilling::~DesktopBilling() { RemoveView(); }

void DesktopBilling::Purchase(const Item& item, Kind, Done done) {
  // One sheet at a time, and none without a ledger to keep the order in.
  if (pending_ || !CanKeepOrders()) {
    const Result refusal = pending_ ? Result{.outcome = Outcome::Failed,
                                             .sku = item.sku,
                                             .message = "another payment is open"}
                                    : Result{.outcome = Outcome::Unavailable,
                                             .sku = item.sku,
                                             .message = "the ledger cannot keep the order"};
    Later([done, refusal] { done(refusal); });
    return;
  }
  pending_ = Pending{item, std::move(done)};
  Stage& stage = Stage::Get();
  view_ = Instantiate(stage.Template(template_name_), stage.Scene(),
                      {{"sheet", QVariant::fromValue<QObject*>(this)},
                       {"sku", item.sku},
                       {"title", item.title},
                       {"price", item.price}});
  if (view_) view_->setZ(kInFrontOfTheGame);
  stage.Window().installEventFilter(this);
  PauseGame(true);
}

void DesktopBilling::PayOk() {
  if (!pending_) return;
  const QString order_id = NewOrderId();
  // Paid only once the ledger holds it: from then on the store owes the item.
  if (!SetUnconsumed(order_id, pending_->item.sku)) {
    return Answer(Outcome::Unavailable, {}, "the ledger refused the order");
  }
  Answer(Outcome::Purchased, order_id);
}

void DesktopBilling::PayFail() { Answer(Outcome::Failed, {}, "the payment was declined"); }

void DesktopBilling::PayCancel() { Answer(Outcome::Cancelled); }

void DesktopBilling::Answer(Outcome outcome, const QString& order_id, const QString& message) {
  if (!pending_) return;
  const Pending pending = *std::exchange(pending_, std::nullopt);
  RemoveView();
  PauseGame(false);
  const QString signature =
      outcome == Outcome::Purchased ? Signature(order_id, pending.item.sku) : QString();
  const Result result{outcome, pending.item.sku, order_id, signature, message};
  pending.done(result);
  if (deliver_twice && outcome == Outcome::Purchased) pending.done(result);
}

void DesktopBilling::Consume(const QString& order_id) { SetUnconsumed(order_id, std::nullopt); }

void DesktopBilling::DeliverUnconsumed(Done deliver) {
  // Nothing was ever paid where no ledger was ever written.
  if (!QFile::exists(ledger_file_)) return;
  if (!Ledger()) {
    Later([deliver] {
      deliver({.outcome = Outcome::Unavailable, .message = "the ledger cannot be opened"});
    });
    return;
  }
  const QJsonObject orders = Unconsumed();
  if (!set_aside_.isEmpty()) {
    Later([deliver, aside = std::exchange(set_aside_, {})] {
      deliver({.outcome = Outcome::RecordSetAside, .message = "the ledger is kept as " + aside});
    });
  }
  if (orders.isEmpty()) return;
  Later([this, orders, deliver] {
    for (auto order = orders.begin(); order != orders.end(); ++order) {
      const QString sku = order.value().toString();
      deliver({.outcome = Outcome::Purchased,
               .sku = sku,
               .order_id = order.key(),
               .signature = Signature(order.key(), sku)});
    }
  });
}

bool DesktopBilling::SetUnconsumed(const QString& order_id, const std::optional<QString>& sku) {
  KeyValueStore* ledger = Ledger();
  if (!ledger) return false;
  QJsonObject orders = Unconsumed();
  if (sku) {
    orders[order_id] = *sku;
  } else if (!orders.contains(order_id)) {
    return true;
  } else {
    orders.remove(order_id);
  }
  ledger->Set(kUnconsumedKey,
              QString::fromUtf8(QJsonDocument(orders).toJson(QJsonDocument::Compact)));
  if (!ledger->IsBehind()) return true;
  // Not kept for later: the order must not land after the player was told it failed.
  ledger->DropUnsaved();
  return false;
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
