#pragma once

#include <QStringList>
#include <QtGlobal>

namespace korvel {

// Collects the warnings and errors logged while it lives.
class ErrorLog {
 public:
  ErrorLog() : outer_(qInstallMessageHandler(&Collect)) { lines_.clear(); }
  ~ErrorLog() { qInstallMessageHandler(outer_); }
  Q_DISABLE_COPY_MOVE(ErrorLog)

  const QStringList& Lines() const { return lines_; }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext&, const QString& line) {
    if (type != QtDebugMsg && type != QtInfoMsg) lines_.append(line);
  }

  static inline QStringList lines_;  // Qt's handler takes no context.
  QtMessageHandler outer_;
};

}  // namespace korvel
