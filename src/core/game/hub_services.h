#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace korvel {

struct MsgClass;

// What the core and the features may ask of the pieces that gather them: the main menu, the
// message queue, the start request and the start-up. The hub fills it in when the scene loads;
// until then every call does nothing and every question answers no.
struct HubServices {
  // The start request's outcome, as far as anyone but the hub reads it.
  struct StartOutcome {
    bool ok = false;
    bool new_account = false;  // The reply made an account for this player.
  };
  using StartWaiter = std::function<void(const StartOutcome&)>;

  std::function<void()> show_main_menu;
  std::function<bool()> main_menu_shown;
  // The main menu is on top: the messages that wait for the start may show now.
  std::function<void()> check_start_requests;
  // The first start's account questions are answered: check the version, then the main menu.
  std::function<void()> start_game;
  std::function<bool()> start_request_running;
  // A start reply has been taken in this run.
  std::function<bool()> start_reply_arrived;
  // False, with nothing done, unless a start request runs; otherwise `done` hears its end, unless
  // `owner` is gone by then. The waiter hides the loading panel.
  std::function<bool(bool show_loading, QObject* owner, StartWaiter done)> join_start_request;
  std::function<void(int coins, const QString& shaped_message)> add_gift_message;
  // Queues the popup behind those waiting, and shows what is due.
  std::function<void(const MsgClass& message)> add_popup_message;
  // Shows a server's message at once, outside the queue, in the common dialog: its button may lead
  // to a link or a menu. `on_close` follows.
  std::function<void(MsgClass message, std::function<void()> on_close)> show_server_message;
  std::function<void(bool gems)> show_shop;
  std::function<void()> show_special_offer;
  // A finished level ignores the top bar's buttons.
  std::function<bool()> level_finished;
  // The ads configuration has been applied in this run, or has failed to apply.
  std::function<bool()> ads_configured;
  // Asks the legacy server for the ads configuration, which applies it. `done` hears whether the
  // request succeeded and, when not, whether it found no connection.
  std::function<void(bool show_loading, std::function<void(bool ok, bool no_connection)> done)>
      fetch_ads_config;
};

HubServices& Hub();

// Calls a service that the hub may not have filled in.
template <class Result = void, class... Args>
Result AskHub(const std::function<Result(Args...)>& service, auto&&... args) {
  if (!service) return Result();
  return service(std::forward<decltype(args)>(args)...);
}

}  // namespace korvel
