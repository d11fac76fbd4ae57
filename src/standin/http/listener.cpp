#include "standin/http/listener.h"

#include <signal.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "standin/http/connection.h"
#include "standin/http/request.h"

namespace korvel::standin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kAnyPath[] = R"([\s\S]*)";
constexpr size_t kMaxHeaders = 64 << 10;
// What a worker gives one client, to read its request and to write the reply.
constexpr std::chrono::seconds kExchangeTime(30);
// Before accepting again, when the process is out of descriptors.
constexpr std::chrono::milliseconds kAcceptPause(10);
constexpr int kDrainedReads = 16;

// The library does not tell a handler which connection it is serving.
struct Exchange {
  Connection* connection = nullptr;
  std::chrono::milliseconds delay{};  // Of a reply held back.
};
thread_local Exchange current;

std::string ErrorBody(const std::string& error) {
  return R"({"error_message_code":0,"error":")" + error + R"("})";
}

std::string BusyReply() {
  const std::string body = ErrorBody("busy");
  return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A client that goes away while it is being written to must cost an error, not the process.
void IgnoreBrokenPipes() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// In place of the library's default, which would let two stand-ins share a port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string PathOf(const httplib::Request& raw) {
  return raw.target.substr(0, raw.target.find('?'));
}

Request ToRequest(const httplib::Request& raw, std::string body) {
  const size_t mark = raw.target.find('?');
  Request request;
  request.method = raw.method;
  request.path = PathOf(raw);
  request.headers.assign(raw.headers.begin(), raw.headers.end());
  if (mark != std::string::npos) request.query = ParseForm(raw.target.substr(mark + 1));
  if (raw.method == "GET") {
    request.fields = request.query;
  } else if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    request.fields = ParseForm(body);
  }
  request.body = std::move(body);
  return request;
}

void Deliver(const Outcome& outcome, httplib::Response& response) {
  const auto& [reply, delivery, delay] = outcome;
  if (delivery == Delivery::kNothing) return current.connection->HangUp();
  if (delay > 0ms) {
    current.connection->HoldBack();
    current.delay = delay;
  }

  response.status = reply.status;
  response.headers.insert(reply.headers.begin(), reply.headers.end());
  if (reply.body.empty()) return;

  const std::string type = response.has_header("Content-Type")
                               ? response.get_header_value("Content-Type")
                               : "application/json";
  response.headers.erase("Content-Type");
  const bool whole = delivery == Delivery::kWhole;
  response.set_content_provider(
      reply.body.size(), type,
      [body = reply.body, whole](size_t offset, size_t length, httplib::DataSink& sink) {
        const std::string part = body.substr(std::min(offset, body.size()), length);
        return sink.write(part.data(), whole ? part.size() : part.size() / 2) && whole &&
               !part.empty();
      });
}

void RefuseAsTooLarge(httplib::Response& response) {
  response.status = 413;
  response.set_content(ErrorBody("too large"), "application/json");
}

}  // namespace

class Listener::Server : public httplib::Server {
 public:
  Server(TlsContext tls, Listener::Handler handler, Listener::BodyLimit body_limit)
      : tls_(std::move(tls)), busy_reply_(BusyReply()) {
    set_socket_options(AllowQuickRestart);
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBody);

    Get(kAnyPath, [handler](const httplib::Request& raw, httplib::Response& response) {
      Deliver(handler(ToRequest(raw, "")), response);
    });
    // Read by hand, because the library refuses a form above 8 KB, and a backup is one.
    Post(kAnyPath, [handler, body_limit](const httplib::Request& raw, httplib::Response& response,
                                         const httplib::ContentReader& read) {
      const size_t limit = std::min(kMaxBody, body_limit(PathOf(raw)));
      if (raw.get_header_value<uint64_t>("Content-Length") > limit) {
        // Read and dropped, so that the client is still listening when the refusal comes; the
        // library stops at its own limit.
        read([](const char*, size_t) { return true; });
        return RefuseAsTooLarge(response);
      }
      std::string body;
      bool too_large = false;
      const auto append = [&](const char* data, size_t size) {
        too_large = body.size() + size > limit;
        if (!too_large) body.append(data, size);
        return !too_large;
      };
      const bool has_body = raw.has_header("Content-Length") || raw.has_header("Transfer-Encoding");
      if (has_body && !read(append)) {
        if (too_large) RefuseAsTooLarge(response);
        return;
      }
      Deliver(handler(ToRequest(raw, std::move(body))), response);
    });
  }

  ~Server() override {
    if (!acceptor_.joinable()) return;
    // Not stop(), which does nothing if the accepting thread has not got going yet.
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(listening, SHUT_RDWR);
    acceptor_.join();
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      for (const Connection* connection : connections_) connection->HangUp();
    }
    work_to_do_.notify_all();
    held_changed_.notify_all();
    if (timekeeper_.joinable()) timekeeper_.join();
    for (std::thread& worker : workers_) worker.join();
    close(listening);
  }

  // Returns the port it got.
  int Start(int port) {
    const int bound =
        port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) {
      throw std::runtime_error("cannot listen on port " + std::to_string(port) + ": " +
                               std::generic_category().message(errno));
    }
    ::listen(svr_sock_, SOMAXCONN);  // The library's backlog of five stalls a burst for a second.
    acceptor_ = std::thread([this] { Accept(); });
    return bound;
  }

  void ReleaseHeldReplies() {
    const std::lock_guard lock(mutex_);
    ++releases_;
    for (Held& held : held_) held.due = Clock::now();
    held_changed_.notify_one();
  }

 private:
  // A connection to serve, or one whose held reply is due.
  struct Job {
    std::unique_ptr<Connection> connection;
    bool is_reply = false;
  };
  struct Held {
    SteadyTime due;
    std::unique_ptr<Connection> connection;
  };

  void Accept() {
    IgnoreBrokenPipes();
    for (;;) {
      const socket_t socket = accept(svr_sock_, nullptr, nullptr);
      if (socket == INVALID_SOCKET) {
        if (svr_sock_ == INVALID_SOCKET) return;
        if (errno != EINTR && errno != ECONNABORTED) std::this_thread::sleep_for(kAcceptPause);
        continue;
      }
      std::unique_lock lock(mutex_);
      // Counted from the accept on, so that a burst is cut at the same number however soon the
      // workers take up what it brings.
      if (admitted_ >= kWorkers + kQueued) {
        lock.unlock();
        Refuse(socket);
        continue;
      }
      ++admitted_;
      Queue({std::make_unique<Connection>(socket, tls_, kMaxBody + kMaxHeaders)});
    }
  }

  // A plain client reads the refusal; the handshake of a TLS one would cost a worker.
  void Refuse(socket_t socket) const {
    if (!tls_) {
      send(socket, busy_reply_.data(), busy_reply_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      shutdown(socket, SHUT_WR);
      // What is left unread when it closes would make it reset the connection before the client
      // has read the refusal.
      char unread[4096];
      for (int i = 0; i < kDrainedReads && recv(socket, unread, sizeof unread, MSG_DONTWAIT) > 0;
           ++i) {
      }
    }
    close(socket);
  }

  // Called with the lock held. Workers start as the queue needs them, up to their number.
  void Queue(Job job) {
    jobs_.push_back(std::move(job));
    if (jobs_.size() > static_cast<size_t>(idle_) && workers_.size() < kWorkers) {
      workers_.emplace_back([this] { Work(); });
    }
    work_to_do_.notify_one();
  }

  void Work() {
    IgnoreBrokenPipes();
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      work_to_do_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (stopping_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job.connection->SetDeadline(Clock::now() + kExchangeTime);
      job.is_reply ? SendHeldReply(std::move(job.connection)) : Serve(std::move(job.connection));
      lock.lock();
      if (!job.is_reply) --admitted_;
    }
  }

  void Serve(std::unique_ptr<Connection> connection) {
    int releases = 0;
    if (!Track(connection.get(), releases)) return;
    current = Exchange{.connection = connection.get()};
    bool closed = false;
    process_request(*connection, /*close_connection=*/true, closed, nullptr);
    const std::chrono::milliseconds delay = current.delay;
    current = Exchange{};

    std::unique_lock lock(mutex_);
    connections_.erase(connection.get());
    if (!connection->IsHolding() || stopping_) return;
    if (held_.size() >= kHeld) {
      lock.unlock();
      return SendHeldReply(std::move(connection));
    }
    // Released while it was being served.
    const SteadyTime due = Clock::now() + (releases == releases_ ? delay : 0ms);
    held_.push_back({due, std::move(connection)});
    if (!timekeeper_.joinable()) timekeeper_ = std::thread([this] { KeepTime(); });
    held_changed_.notify_one();
  }

  void SendHeldReply(std::unique_ptr<Connection> connection) {
    int releases = 0;
    if (!Track(connection.get(), releases)) return;
    connection->Flush();
    const std::lock_guard lock(mutex_);
    connections_.erase(connection.get());
  }

  // False when the listener is stopping, and the client is to be hung up on.
  bool Track(const Connection* connection, int& releases) {
    const std::lock_guard lock(mutex_);
    if (stopping_) return false;
    connections_.insert(connection);
    releases = releases_;
    return true;
  }

  // Hands each held reply to the workers when it is due.
  void KeepTime() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      SteadyTime next = SteadyTime::max();
      const SteadyTime now = Clock::now();
      std::erase_if(held_, [&](Held& held) {
        if (held.due > now) {
          next = std::min(next, held.due);
          return false;
        }
        Queue({std::move(held.connection), /*is_reply=*/true});
        return true;
      });
      if (next == SteadyTime::max()) {
        held_changed_.wait(lock);
      } else {
        held_changed_.wait_until(lock, next);
      }
    }
  }

  const TlsContext tls_;
  const std::string busy_reply_;
  std::thread acceptor_;

  std::mutex mutex_;
  bool stopping_ = false;
  std::deque<Job> jobs_;
  int admitted_ = 0;  // New connections waiting or being served.
  std::vector<std::thread> workers_;
  int idle_ = 0;
  std::condition_variable work_to_do_;
  std::set<const Connection*> connections_;  // Those that a worker is reading or writing.
  std::vector<Held> held_;
  int releases_ = 0;
  std::condition_variable held_changed_;
  std::thread timekeeper_;
};

Listener::Listener(const Options& options, Handler handler, BodyLimit body_limit) {
  const bool secure = !options.tls_cert_file.empty() || !options.tls_key_file.empty();
  server_ = std::make_unique<Server>(
      secure ? LoadTlsContext(options.tls_cert_file, options.tls_key_file) : nullptr,
      std::move(handler), std::move(body_limit));
  const int port = server_->Start(options.port);
  origin_ = std::string(secure ? "https://" : "http://") + kLoopback + ":" + std::to_string(port);
}

Listener::~Listener() = default;

void Listener::ReleaseHeldReplies() { server_->ReleaseHeldReplies(); }

}  // namespace korvel::standin
