#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace korvel {

// A WebSocket client speaking text frames.
//
// Callbacks come between two frames or while the game is paused, in the order of the network,
// never from inside a call, and never after the socket or its owner is destroyed.
class WebSocket {
 public:
  struct Callbacks {
    std::function<void()> opened;
    std::function<void(const QString& text)> received;
    // Once, after a failed Open or when an open socket closes for any reason but Close().
    std::function<void(const QString& reason)> closed;
  };

  static constexpr qsizetype kMaxFrameBytes = 1 << 20;

  WebSocket(QObject* owner, Callbacks callbacks);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // ws:// only to loopback; wss:// anywhere, with certificates verified. Gives up after
  // `deadline_seconds` of real time.
  void Open(const QString& url, int deadline_seconds);
  // Ignored unless open. Text of more than kMaxFrameBytes closes the socket instead.
  void Send(const QString& text);
  // Closes without calling `closed`.
  void Close();
  bool IsOpen() const;

  // Sends a ping; `pong` is called with the round trip when it returns.
  void Ping(std::function<void(int milliseconds)> pong);

  // While an answer is awaited, a stepped clock keeps pace with real time, so that the answer can
  // come within the game's own time-outs. An open socket alone does not hold it.
  void SetAwaiting(bool awaiting);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel
