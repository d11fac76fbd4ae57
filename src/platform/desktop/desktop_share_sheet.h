#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

#include "platform/desktop/round_trip.h"
#include "platform/share_sheet.h"

namespace korvel {

// A sheet over the scene that shows what is shared and can copy its text. The player is back from
// sharing on closing it, or on returning to a window that was minimised with the sheet open.
class DesktopShareSheet : public QObject, public ShareSheet {
  Q_OBJECT

 public:
  struct Share {
    QString text;
    QString picture_file;
    QString package;
  };

  // The template gets the properties `sheet` (this object), `text` and `picture` (a URL).
  explicit DesktopShareSheet(QString template_name);

  void ShareText(const QString& text, const QString& package) override;
  bool CanReceive(const QString& package) const override;
  void SharePicture(const QString& file, const QString& text, const QString& package) override;

  Q_INVOKABLE void CopyShareText();
  Q_INVOKABLE void CloseShareSheet();

  std::vector<Share> shares;

 signals:
  void copied();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Open(const Share& share);
  void RemoveView();

  QString template_name_;
  QPointer<QQuickItem> view_;
  RoundTrip round_trip_;
};

}  // namespace korvel
