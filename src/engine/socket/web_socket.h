#pragma once

#include <QString>
#include <functional>
#include <memory>

class QObject;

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

  // Of UTF-8, both ways. A larger frame from the peer closes the socket.
  static constexpr qsizetype kMaxFrameBytes = 1 << 20;

  // The address of `path` at `host`: ws:// for a loopback host, wss:// for any other. Empty when
  // `port` is no port.
  static QString Address(const QString& host, int port, const QString& path);

  WebSocket(QObject* owner, Callbacks callbacks);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // ws:// only to loopback; wss:// anywhere, with certificates verified. Gives up after
  // `deadline_seconds` of real time (0 for no limit). A connection already made or being made is
  // first closed as by Close().
  void Open(const QString& url, int deadline_seconds);
  // Ignored unless open. Text of more than kMaxFrameBytes closes the socket instead.
  void Send(const QString& text);
  // Closes without calling `closed`, and drops every callback still to come.
  void Close();
  bool IsOpen() const;

  // Sends a ping; `pong` is called with the round trip when it returns. Ignored unless open.
  void Ping(std::function<void(int milliseconds)> pong);

  // While an answer is awaited, a stepped clock keeps pace with real time, so that the answer can
  // come within the game's own time-outs. An open socket alone does not hold it; one being opened
  // does. Closing ends the hold.
  void SetAwaiting(bool awaiting);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvel
