#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/data/key_value_store.h"
#include "platform/billing.h"

namespace korvel {

// A payment sheet over the scene, in place of a phone's store. It names the item and its price and
// answers as the player presses: pay, a payment that fails, or cancel (also the back key). The
// store's own ledger, beside the game's save, keeps each paid order until the game consumes it.
// Each paid order comes signed with the key that the store shares with the game server.
class DesktopBilling : public QObject, public Billing {
  Q_OBJECT

 public:
  // The template gets the properties `sheet` (this object), `sku`, `title` and `price`.
  DesktopBilling(QString template_name, const QString& ledger_file, QString signing_key);
  ~DesktopBilling() override;

  void Purchase(const Item& item, Kind kind, Done done) override;
  void Consume(const QString& order_id) override;
  void DeliverUnconsumed(Done deliver) override;

  Q_INVOKABLE void PayOk();
  Q_INVOKABLE void PayFail();
  Q_INVOKABLE void PayCancel();

  // As a store that, once in a while, reports the same payment twice.
  bool deliver_twice = false;

 private:
  struct Pending {
    Item item;
    Done done;
  };

  // On a later frame, as a store's answers come.
  void Later(Action call);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Answer(Outcome outcome, const QString& order_id = {}, const QString& message = {});
  void RemoveView();
  // Whether the ledger holds the change now.
  bool SetUnconsumed(const QString& order_id, const std::optional<QString>& sku);
  // Opened at the first need, so that a folder the store cannot write in refuses payments only. A
  // damaged one is first set aside whole, before SQLite opens it. Nothing when none can be kept.
  KeyValueStore* Ledger();
  // Whether the ledger can take a write now; a payment is taken only then.
  bool CanKeepOrders();
  QJsonObject Unconsumed();

  // Hexadecimal HMAC-SHA256 of the order's id and item, as the game server checks it.
  QString Signature(const QString& order_id, const QString& sku) const;

  QString template_name_;
  QString ledger_file_;
  QString signing_key_;
  std::unique_ptr<KeyValueStore> ledger_;
  QString set_aside_;  // Where a damaged ledger went, until the game has heard of it.
  QPointer<QQuickItem> view_;
  std::optional<Pending> pending_;
};

}  // namespace korvel
