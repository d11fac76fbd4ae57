/*
 * Turns room operations into JSON frames with an "op", and the service's frames into callbacks.
 * Connect opens the socket, OnOpened sends "hello", and "welcome" moves link_ to kOnMaster, the
 * state in which room operations are let through. Ask queues what an operation waits for in
 * answers_, and a reply has to match the front of that queue, so replies must come in the order
 * asked. Frames and pongs both go through Heard, which restarts the silence timer. A connection's
 * end passes through Reset before a callback hears of it, so that the callback may call Connect at
 * once.
 */
#include "platform/desktop/desktop_room_client.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <utility>

namespace korvel {
namespace {

constexpr char kPath[] = "/rooms";
constexpr int kFewestPingsInATimeOut = 3;  // So that one late pong is no silence.

Value ToValue(const QJsonValue& json) {
  switch (json.type()) {
    case QJsonValue::Bool:
      return json.toBool();
    case QJsonValue::Double: {
      const QVariant number = json.toVariant();
      if (number.typeId() == QMetaType::LongLong) return std::int64_t{number.toLongLong()};
      return json.toDouble();
    }
    case QJsonValue::String:
      return json.toString();
    case QJsonValue::Array: {
      Value::Array items;
      for (const QJsonValue& item : json.toArray()) items.push_back(ToValue(item));
      return items;
    }
    case QJsonValue::Object: {
      Value::Object members;
      const QJsonObject object = json.toObject();
      for (auto member = object.begin(); member != object.end(); ++member) {
        members.emplace_back(member.key(), ToValue(member.value()));
      }
      return members;
    }
    default:
      return {};
  }
}

// "host", "host:port", "[v6 host]" or "[v6 host]:port", as the ws:// or wss:// address of the
// service; empty when it is none of these.
QString ServiceAddress(const QString& address, int port) {
  QString host = address.trimmed();
  QString port_text;
  if (host.startsWith('[')) {
    // "[::1]:7000" has its "]" at 4, which leaves ":7000" as the rest, "7000" as the port and
    // "::1" as the host. Text after the bracket that is no port, as in "[::1]x", gives an empty
    // address.
    const qsizetype end = host.indexOf(']');
    if (end < 0) return {};
    const QString rest = host.mid(end + 1);
    if (!rest.isEmpty() && !rest.startsWith(':')) return {};
    port_text = rest.mid(1);
    host = host.mid(1, end - 1);
  } else if (host.count(':') == 1) {
    // Exactly one colon separates a port. A bare v6 address such as "::1" has more, so it stays
    // whole and takes the port argument.
    port_text = host.section(':', 1);
    host = host.section(':', 0, 0);
  }
  // "host:" leaves no port text and keeps the port argument, while "host:70x" fails the conversion
  // and gives an empty address.
  if (!port_text.isEmpty()) {
    bool is_number = false;
    port = port_text.toInt(&is_number);
    if (!is_number) return {};
  }
  if (host.isEmpty()) return {};
  return WebSocket::Address(host, port, kPath);
}

// Null both when the field is absent and when it is no text. The pointer reaches into frame, so it
// must not outlive it.
const QString* TextField(const Value& frame, QStringView name) {
  const Value* field = frame.Find(name);
  return field ? field->As<QString>() : nullptr;
}

std::optional<int> IntField(const Value& frame, QStringView name) {
  const Value* field = frame.Find(name);
  const std::int64_t* number = field ? field->As<std::int64_t>() : nullptr;
  // 3000000000 fits std::int64_t but not a 32-bit int, so it counts as missing instead of being
  // cut to another number.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

const char* KindName(RoomClient::LobbyKind kind) {
  return kind == RoomClient::LobbyKind::SqlFilter ? "sql" : "default";
}

// A copy, since a callback may replace the callbacks or destroy the client.
template <class Function, class... Args>
void Call(Function function, const Args&... args) {
  if (function) function(args...);
}

}  // namespace

DesktopRoomClient::DesktopRoomClient()
    : socket_(this, {.opened = [this] { OnOpened(); },
                     .received = [this](const QString& text) { OnReceived(text); },
                     .closed = [this](const QString& reason) { OnClosed(reason); }}) {
  silence_timer_.setSingleShot(true);
  // Qt's default coarse timer may be off by 5%, which is 500 ms of the default time-out, and could
  // end a connection early.
  silence_timer_.setTimerType(Qt::PreciseTimer);
  connect(&silence_timer_, &QTimer::timeout, this, &DesktopRoomClient::OnSilence);
  // A pong is as good a sign of life as a frame, so a service with nothing to say is not taken for
  // silent.
  connect(&ping_timer_, &QTimer::timeout, this, [this] { socket_.Ping([this](int) { Heard(); }); });
}

DesktopRoomClient::~DesktopRoomClient() = default;

void DesktopRoomClient::SetCustomAuthentication(const QString& type, AuthParameters parameters) {
  auth_type_ = type;
  auth_ = std::move(parameters);
}

void DesktopRoomClient::SetDefaultLobby(const QString& name, LobbyKind kind) {
  lobby_ = name;
  lobby_kind_ = kind;
}

// Zero and negative values leave the time-out as it was. During a connection, a new value reaches
// the silence timer at the next Heard, but the ping interval only at the next OnOpened.
void DesktopRoomClient::SetDisconnectTimeout(int milliseconds) {
  if (milliseconds <= 0) return;
  disconnect_timeout_ms_ = milliseconds;
}

void DesktopRoomClient::SetPlayerProperty(const QString& name, const QJsonValue& value) {
  const auto same_name = [&](const auto& property) { return property.first == name; };
  const auto found = std::ranges::find_if(properties_, same_name);
  if (found == properties_.end()) {
    properties_.emplace_back(name, ToValue(value));
  } else {
    found->second = ToValue(value);
  }
  // Before the greeting nothing needs sending, since the hello carries all of properties_. During
  // it only the name is queued, once, and OnWelcome looks up the value: a property set to 1 and
  // then to 2 goes out once, as 2.
  if (link_ == Link::kOnMaster) {
    Send({{"op", "set_property"}, {"name", name}, {"value", ToValue(value)}});
  } else if (link_ == Link::kGreeting && std::ranges::count(unsent_properties_, name) == 0) {
    unsent_properties_.push_back(name);  // The greeting went out without it.
  }
}

void DesktopRoomClient::Connect(const QString& address, int port, const QString& application_id) {
  if (link_ != Link::kOffline) {
    qWarning() << "The room service is connected or being connected to already";
    return;
  }
  ++session_;
  application_id_ = application_id;
  link_ = Link::kOpening;
  // Not hearing from the service for its time-out is the end of a connection, and of an open.
  const int deadline_seconds = std::max(1, (disconnect_timeout_ms_ + 999) / 1000);
  // The deadline is in whole seconds, rounded up: 1500 ms gives 2499 / 1000 = 2, and 10000 ms
  // gives 10.
  socket_.Open(ServiceAddress(address, port), deadline_seconds);
}

void DesktopRoomClient::Disconnect() {
  if (link_ == Link::kOffline) return;
  Reset();
  // Queued, so that the caller is not called back from inside Disconnect. With this as the
  // context, Qt drops the call if the client is destroyed first.
  QMetaObject::invokeMethod(
      this, [this] { Call(callbacks_.disconnected, DisconnectCause::ClientRequest); },
      Qt::QueuedConnection);
}

void DesktopRoomClient::JoinRoom(const QString& room) {
  if (MayAsk("join")) Ask(Answer::kJoin, {{"op", "join"}, {"room", room}});
}

void DesktopRoomClient::JoinRandomRoom(const QString& sql_filter) {
  if (!MayAsk("join_random")) return;
  Value::Object frame = LobbyFields();
  frame.insert(frame.begin(), {"op", "join_random"});
  frame.emplace_back("filter", sql_filter);
  Ask(Answer::kJoinRandom, std::move(frame));
}

void DesktopRoomClient::CreateRoom(const RoomOptions& options) {
  if (!MayAsk("create")) return;
  Value::Object properties;
  for (const auto& [name, value] : options.properties)
    properties.emplace_back(name, ToValue(value));
  Value::Array lobby_properties(options.lobby_properties.begin(), options.lobby_properties.end());
  Value::Object frame = LobbyFields();
  frame.insert(frame.begin(), {"op", "create"});
  frame.emplace_back("plugin", options.plugin);
  frame.emplace_back("properties", std::move(properties));
  frame.emplace_back("lobby_properties", std::move(lobby_properties));
  frame.emplace_back("empty_room_ttl_ms", options.empty_room_ttl_ms);
  Ask(Answer::kCreate, std::move(frame));
}

void DesktopRoomClient::LeaveRoom(bool keep_place) {
  if (MayAsk("leave")) Ask(Answer::kLeave, {{"op", "leave"}, {"keep_place", keep_place}});
}

void DesktopRoomClient::RaiseEvent(int code, const QString& content) {
  // room_ stays set until "left" arrives, so events still go out while a leave is unanswered.
  if (link_ != Link::kOnMaster || !room_) return;  // There is nobody to hear it.
  Send({{"op", "raise"}, {"code", code}, {"content", content}});
}

void DesktopRoomClient::OnOpened() {
  link_ = Link::kGreeting;
  Value::Object auth;
  for (const auto& [name, value] : auth_) auth.emplace_back(name, value);
  Send({{"op", "hello"},
        {"auth_type", auth_type_},
        {"auth", std::move(auth)},
        {"app", application_id_},
        {"properties", properties_}});
  // The hello has just carried every property, so the welcome has none of them left to send.
  unsent_properties_.clear();
  // The default time-out gives 10000 / 3 = 3333, capped at 1000 ms; a time-out of 900 gives a ping
  // every 300 ms. The lower bound of 1 matters for time-outs under 3 ms, where the division gives
  // 0 and the timer would fire without pause.
  ping_timer_.start(
      std::clamp(disconnect_timeout_ms_ / kFewestPingsInATimeOut, 1, kPingIntervalMs));
  Heard();
  UpdateAwaiting();
}

void DesktopRoomClient::OnReceived(const QString& text) {
  // Comes before the checks: even a frame that is then dropped shows that the service is there.
  Heard();
  const std::optional<Value> frame = ParseJson(text.toUtf8());
  const QString* op = frame ? TextField(*frame, u"op") : nullptr;
  QString dropped;
  if (!frame || !frame->As<Value::Object>()) {
    dropped = "not a JSON object";
  } else if (!op) {
    dropped = "no op";
  } else if (link_ == Link::kGreeting) {
    if (*op == "welcome") {
      dropped = OnWelcome(*frame);
    } else if (*op == "auth_failed") {
      dropped = OnAuthFailed(*frame);
    } else {
      dropped = *op + " before the welcome";
    }
  } else if (*op == "joined") {
    dropped = OnJoined(*frame);
  } else if (*op == "join_failed") {
    dropped = OnFailed(Answer::kJoin, *frame);
  } else if (*op == "join_random_failed") {
    dropped = OnFailed(Answer::kJoinRandom, *frame);
  } else if (*op == "create_failed") {
    dropped = OnFailed(Answer::kCreate, *frame);
  } else if (*op == "left") {
    dropped = OnLeft();
  } else if (*op == "event") {
    dropped = OnEvent(*frame);
  } else {
    dropped = "an unexpected op " + op->left(40);
  }
  // The client may be gone by now: only the local text is left to use.
  // Quoted, since the text may come from the service.
  if (!dropped.isEmpty()) qWarning() << "Dropped a frame of the room service:" << dropped;
}

QString DesktopRoomClient::OnWelcome(const Value&) {
  // Set before the callback, so that a join asked from inside it passes MayAsk.
  link_ = Link::kOnMaster;
  // These go out before the callback, and so ahead of any room operation it asks for. The lookup
  // finds each name, because SetPlayerProperty stores a property before queueing its name and
  // nothing removes one.
  for (const QString& name : std::exchange(unsent_properties_, {})) {
    const auto same_name = [&](const auto& property) { return property.first == name; };
    Send({{"op", "set_property"},
          {"name", name},
          {"value", std::ranges::find_if(properties_, same_name)->second}});
  }
  UpdateAwaiting();
  Call(callbacks_.connected_to_master);
  return {};
}

QString DesktopRoomClient::OnAuthFailed(const Value& frame) {
  const QString* text = TextField(frame, u"text");
  if (!text) return "auth_failed without its text";
  const QString refusal = *text;
  Reset();
  // The callback may destroy the client or call Connect. alive is tested first, so that session_
  // is not read from a destroyed client; a changed session_ means that a late "disconnected" would
  // be taken for the end of the new connection.
  const QPointer<DesktopRoomClient> alive(this);
  const int session = session_;
  Call(callbacks_.authentication_failed, refusal);
  // Unless the callback has already connected again.
  if (alive && session == session_) {
    Call(callbacks_.disconnected, DisconnectCause::AuthenticationRefused);
  }
  return {};
}

QString DesktopRoomClient::OnJoined(const Value& frame) {
  const QString* room = TextField(frame, u"room");
  if (!room || room->isEmpty()) return "joined without a room";
  // "joined" answers a join, a random join and a creation alike, so only an empty queue or a leave
  // at its front makes it unasked.
  if (answers_.empty() || answers_.front() == Answer::kLeave) return "joined unasked";
  // The state is brought up to date before the callback, which may ask for the next operation or
  // destroy the client.
  answers_.pop_front();
  room_ = *room;
  UpdateAwaiting();
  Call(callbacks_.joined_room, *room_);
  return {};
}

QString DesktopRoomClient::OnFailed(Answer answer, const Value& frame) {
  const std::optional<int> code = IntField(frame, u"code");
  const Value* message = frame.Find(u"message");
  if (!code) return "a failure without its code";
  if (message && !message->As<QString>()) return "a failure whose message is no text";
  // The checks all come before the pop, so a dropped frame leaves the queue as it was. With a
  // creation asked before a join, "join_failed" is dropped for as long as the creation is at the
  // front.
  if (answers_.empty() || answers_.front() != answer) return "a failure of nothing asked";
  answers_.pop_front();
  UpdateAwaiting();
  const QString text = message ? *message->As<QString>() : QString();
  switch (answer) {
    case Answer::kJoin:
      Call(callbacks_.join_room_failed, *code, text);
      break;
    case Answer::kJoinRandom:
      Call(callbacks_.join_random_failed, *code, text);
      break;
    case Answer::kCreate:
      Call(callbacks_.create_room_failed, *code, text);
      break;
    case Answer::kLeave:
      break;
  }
  return {};
}

QString DesktopRoomClient::OnLeft() {
  if (answers_.empty() || answers_.front() != Answer::kLeave) return "left unasked";
  answers_.pop_front();
  room_.reset();
  UpdateAwaiting();
  Call(callbacks_.left_room);
  return {};
}

QString DesktopRoomClient::OnEvent(const Value& frame) {
  const std::optional<int> code = IntField(frame, u"code");
  const QString* content = TextField(frame, u"content");
  if (!code || !content) return "an event without its code or content";
  if (!room_) return "an event outside a room";
  Call(callbacks_.event, *code, *content);
  return {};
}

void DesktopRoomClient::OnClosed(const QString& reason) {
  qInfo().noquote() << "The connection to the room service ended:" << reason;
  Reset();
  Call(callbacks_.disconnected, DisconnectCause::ConnectionLost);
}

void DesktopRoomClient::OnSilence() {
  qInfo() << "The room service fell silent for" << disconnect_timeout_ms_ << "ms";
  Reset();
  Call(callbacks_.disconnected, DisconnectCause::ServerTimeout);
}

void DesktopRoomClient::Send(Value::Object frame) { socket_.Send(WriteJson(std::move(frame))); }

void DesktopRoomClient::Ask(Answer answer, Value::Object frame) {
  // Replies are matched by order alone, so an operation that the service answers must be sent
  // through here. Frames that wait for no answer, "set_property" and "raise", use Send directly.
  answers_.push_back(answer);
  Send(std::move(frame));
  UpdateAwaiting();
}

// An operation refused here leaves a warning in the log and calls no failure callback.
bool DesktopRoomClient::MayAsk(const char* operation) const {
  if (link_ == Link::kOnMaster) return true;
  qWarning() << "Not connected to the room service: dropped" << operation;
  return false;
}

void DesktopRoomClient::Heard() { silence_timer_.start(disconnect_timeout_ms_); }

// Calls no callback itself; its callers do that afterwards. The authentication, the lobby and
// properties_ survive, so the next connection sends them again.
void DesktopRoomClient::Reset() {
  socket_.Close();
  ping_timer_.stop();
  silence_timer_.stop();
  link_ = Link::kOffline;
  answers_.clear();
  room_.reset();
  unsent_properties_.clear();
}

void DesktopRoomClient::UpdateAwaiting() {
  // True from the hello until its answer, and later while a room operation is unanswered. Has to
  // be called after a change to link_ or answers_ on a live connection.
  socket_.SetAwaiting(link_ == Link::kGreeting || !answers_.empty());
}

Value::Object DesktopRoomClient::LobbyFields() const {
  return {{"lobby", lobby_}, {"lobby_kind", KindName(lobby_kind_)}};
}

}  // namespace korvel
