#include "standin/http/listener.h"

#include <future>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "standin/http/connection.h"
#include "standin/http/request.h"

namespace korvel::standin {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kAnyPath[] = R"([\s\S]*)";
constexpr size_t kMaxBodySize = 16 << 20;

// The library does not tell a handler which connection it is serving.
thread_local const Connection* current_connection = nullptr;

class ThreadPerTask : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    tasks_.remove_if([](const std::future<void>& running) {
      return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    tasks_.push_back(std::async(std::launch::async, std::move(task)));
  }

  void shutdown() override { tasks_.clear(); }

 private:
  std::list<std::future<void>> tasks_;
};

// In place of the library's default, which would let two stand-ins share a port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

Request ToRequest(const httplib::Request& raw, std::string body) {
  const size_t mark = raw.target.find('?');
  Request request;
  request.method = raw.method;
  request.path = raw.target.substr(0, mark);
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
  const auto& [reply, delivery] = outcome;
  if (delivery == Delivery::kNothing) return current_connection->HangUp();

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

}  // namespace

class Listener::Server : public httplib::Server {
 public:
  Server(TlsContext tls, Listener::Handler handler) : tls_(std::move(tls)) {
    new_task_queue = [] { return new ThreadPerTask; };
    set_socket_options(AllowQuickRestart);
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBodySize);

    Get(kAnyPath, [handler](const httplib::Request& raw, httplib::Response& response) {
      Deliver(handler(ToRequest(raw, "")), response);
    });
    // Read by hand, because the library refuses a form above 8 KB, and a backup is one.
    Post(kAnyPath, [handler](const httplib::Request& raw, httplib::Response& response,
                             const httplib::ContentReader& read) {
      std::string body;
      const auto append = [&](const char* data, size_t size) {
        return body.append(data, size).size() <= kMaxBodySize;
      };
      const bool has_body = raw.has_header("Content-Length") || raw.has_header("Transfer-Encoding");
      if (!has_body || read(append)) Deliver(handler(ToRequest(raw, std::move(body))), response);
    });
  }

  ~Server() override {
    if (!acceptor_.joinable()) return;
    // Not stop(), which does nothing if the accepting thread has not got going yet.
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(listening, SHUT_RDWR);
    HangUpOnAll();
    acceptor_.join();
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
    acceptor_ = std::thread([this] { listen_after_bind(); });
    return bound;
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    const bool served = Serve(socket);
    close(socket);
    return served;
  }

  bool Serve(socket_t socket) {
    Connection connection(socket, tls_);
    std::unique_lock lock(mutex_);
    if (svr_sock_ == INVALID_SOCKET) return false;
    connections_.insert(&connection);
    lock.unlock();

    current_connection = &connection;
    bool closed = false;
    const bool served = process_request(connection, /*close_connection=*/true, closed, nullptr);
    current_connection = nullptr;

    lock.lock();
    connections_.erase(&connection);
    return served;
  }

  void HangUpOnAll() {
    const std::lock_guard lock(mutex_);
    for (const Connection* connection : connections_) connection->HangUp();
  }

  TlsContext tls_;
  std::mutex mutex_;
  std::set<const Connection*> connections_;
  std::thread acceptor_;
};

Listener::Listener(const Options& options, Handler handler) {
  const bool secure = !options.tls_cert_file.empty() || !options.tls_key_file.empty();
  server_ = std::make_unique<Server>(
      secure ? LoadTlsContext(options.tls_cert_file, options.tls_key_file) : nullptr,
      std::move(handler));
  const int port = server_->Start(options.port);
  origin_ = std::string(secure ? "https://" : "http://") + kLoopback + ":" + std::to_string(port);
}

Listener::~Listener() = default;

}  // namespace korvel::standin
