#pragma once

#include "core/requests/server_reply.h"
#include "engine/http/http.h"
#include "engine/scene/component.h"
#include "engine/scene/unique.h"
#include "hub/start/start_req_class.h"

namespace korvel {

using StartReply = ServerReply<StartReqClass>;

// Sends the start request, and hands its reply to the rest of the game.
class NetworkManager : public Unique<NetworkManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Does not send a second one while one runs.
  void StartRequest(bool show_loading);

  // False, with nothing done, unless a start request runs. Otherwise `handler`, a method of `owner`
  // or a lambda, will get the StartReply; a method gets it once however often it joins. The handler
  // hides the loading panel. It is not called when the reply ends the game or logs the player out.
  template <class Owner, class Handler>
  bool CheckStartRequesting(bool show_loading, Owner* owner, Handler handler) {
    if (!JoinRunningRequest(show_loading)) return false;
    if constexpr (std::is_member_function_pointer_v<Handler>) waiting_.Remove(owner, handler);
    waiting_.Add(owner, handler);
    return true;
  }

  // The same, with one waiter for each owner: joining again replaces its earlier handler.
  bool JoinOncePerOwner(bool show_loading, QObject* owner,
                        std::function<void(const StartReply&)> handler) {
    if (!JoinRunningRequest(show_loading)) return false;
    waiting_.RemoveAll(owner);
    waiting_.Add(owner, std::move(handler));
    return true;
  }

  // Asks the legacy server for the ads configuration. Only the latest caller is answered.
  void GetConfig(bool show_loading, std::function<void(const ResponseStatusClass&)> callback);

  bool StartRequestRecived = false;
  bool StartRequestIsRunning = false;
  bool ClientConfigInit = false;

 private:
  void OnCreate() override;
  bool JoinRunningRequest(bool show_loading);
  void OnStartRequestRecive(StartReply reply);
  void OnStartRequestFailed(const StartReply& reply);
  void ReportEmptyReply(const ResponseStatusClass& status) const;
  void Finish(const StartReply& reply);

  void InitClientConfig(const StartReqClass& config);
  void ApplyAccount(const StartReqClass& result);
  void OnGetConfigRecive(const StartReply& reply);

  HttpFields start_form_;
  Event<const StartReply&> waiting_;
  std::function<void(const ResponseStatusClass&)> get_config_callback_;
};

}  // namespace korvel
