#include "standin/standin.h"

#include <iostream>
#include <stdexcept>

#include "standin/account/account_server.h"
#include "standin/catalogue/catalogue_server.h"
#include "standin/clock.h"
#include "standin/game/game_server.h"
#include "standin/http/faults.h"
#include "standin/http/listener.h"
#include "standin/http/recorder.h"
#include "standin/legacy/legacy_server.h"
#include "standin/storage/schema.h"

namespace korvel::standin {
namespace {

Json ParseObject(const std::string& text) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw std::runtime_error("not a JSON object: " + text);
  return json;
}

}  // namespace

// The router and the servers are touched only inside a transaction, which is thus their lock too.
struct StandIn::Servers {
  explicit Servers(const Options& options)
      : database(options.data_dir / "standin.db"),
        router(options.application_id),
        catalogue(router),
        account(router, database, options, catalogue),
        game(router, account.tokens),
        legacy(router, options) {
    database.Transact([this] {
      CreateTables(database);
      account.gifts.AddDefault();
    });
    listener.emplace(
        options,
        [this](const Request& request) {
          recorder.Note(request);
          return faults.Apply(request.path, [&] { return Serve(request); });
        },
        [this](const std::string& path) { return router.BodyLimit(path); });
  }

  Reply Serve(const Request& request) {
    try {
      Reply reply;
      database.Transact([&] { reply = router.Answer(request); });
      return reply;
    } catch (const std::exception& failure) {
      std::cerr << "stand-in: " + std::string(failure.what()) + "\n";
      return {kServerError};
    }
  }

  Database database;
  Router router;
  CatalogueServer catalogue;
  AccountServer account;
  GameServer game;
  LegacyServer legacy;
  Recorder recorder;
  Faults faults;
  std::optional<Listener> listener;  // Last, so that it stops before the rest goes.
};

StandIn::StandIn(const Options& options) : servers_(std::make_unique<Servers>(options)) {}

StandIn::~StandIn() = default;

std::string StandIn::Origin() const { return servers_->listener->Origin(); }

void StandIn::Answer(std::string path_prefix, Reply reply, int times) {
  servers_->faults.Add(std::move(path_prefix), {.reply = std::move(reply)}, times);
}

void StandIn::AnswerLate(std::string path_prefix, std::chrono::milliseconds delay, int times) {
  servers_->faults.Add(std::move(path_prefix), {.delay = delay}, times);
}

void StandIn::DropConnection(std::string path_prefix, int times) {
  servers_->faults.Add(std::move(path_prefix), {.reply = Reply{}, .delivery = Delivery::kNothing},
                       times);
}

void StandIn::CutBodyShort(std::string path_prefix, int times) {
  servers_->faults.Add(std::move(path_prefix), {.delivery = Delivery::kHalfTheBody}, times);
}

void StandIn::FailAtRandom(unsigned seed, double share) {
  servers_->faults.FailAtRandom(seed, share);
}

void StandIn::ClearFaults() {
  servers_->faults.Clear();
  servers_->listener->ReleaseHeldReplies();
}

void StandIn::RecordRequests() { servers_->recorder.Start(); }

std::vector<Request> StandIn::Requests(std::string_view path_prefix) const {
  return servers_->recorder.Under(path_prefix);
}

void StandIn::PatchStartReply(const std::string& json) {
  servers_->database.Transact([&] { servers_->account.start.SetPatch(ParseObject(json)); });
}

std::string StandIn::Serve(const std::string& path, std::string bytes, std::string content_type) {
  const Reply reply{kOk, std::move(bytes), {{"Content-Type", std::move(content_type)}}};
  servers_->database.Transact(
      [&] { servers_->router.Open("GET", path, [reply](const Request&) { return reply; }); });
  return Origin() + path;
}

std::string StandIn::LastMailedCode(const std::string& email_address) const {
  std::string code;
  servers_->database.Transact(
      [&] { code = servers_->account.mailed_codes.LastMailedTo(email_address); });
  return code;
}

void StandIn::ExpireMailedCodes() {
  servers_->database.Transact([&] { servers_->account.mailed_codes.ExpireAll(); });
}

void StandIn::ExpireToken(const std::string& token) {
  servers_->database.Transact([&] { servers_->account.tokens.Expire(token); });
}

void StandIn::SetTokenLifetime(std::chrono::seconds lifetime) {
  servers_->database.Transact([&] { servers_->account.tokens.SetLifetime(lifetime); });
}

void StandIn::AddGiftCode(const std::string& code, int coins, const std::string& message,
                          const std::string& app_version) {
  servers_->database.Transact(
      [&] { servers_->account.gifts.Add(code, coins, message, app_version); });
}

void StandIn::SetDiscount(int percent, std::chrono::seconds lasting) {
  servers_->database.Transact(
      [&] { servers_->catalogue.SetDiscount(percent, UtcNow() + lasting.count()); });
}

void StandIn::SetCatalogue(const std::string& json) {
  servers_->database.Transact([&] { servers_->catalogue.Set(ParseObject(json)); });
}

void StandIn::SetDailyChallenge(const std::string& json) {
  std::optional<Json> day;
  if (!json.empty()) day = ParseObject(json);
  servers_->database.Transact([&] { servers_->legacy.daily.SetDay(std::move(day)); });
}

}  // namespace korvel::standin
