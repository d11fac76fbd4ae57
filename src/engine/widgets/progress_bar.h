#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <algorithm>

namespace korvel {

// How much of something is done. The kit's ProgressBar draws it.
class ProgressBar : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(ProgressBarBase)
  Q_PROPERTY(double share READ Share NOTIFY shareChanged)

 public:
  double Share() const { return share_; }  // From 0 to 1.
  void SetProgress(double value, double maximum) {
    share_ = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 1;
    emit shareChanged();
  }

 signals:
  void shareChanged();

 private:
  double share_ = 0;
};

}  // namespace korvel
