/*
 * Starts a call and ends it, with the connecting panel shown between the two when asked for.
 */
#include "core/requests/server_call.h"

#include "core/requests/alternate_origin.h"
#include "core/requests/connecting_panel.h"

namespace korvel {

void ServerCall::Send(QObject* owner, Server server,
                      const std::function<void(const HttpResponse&)>& on_answer) const {
  if (show_loading) ShowConnectingPanel();
  if (server == Server::kOurs) {
    SendWithAlternateOrigin(owner, request, on_answer);
  } else {
    SendHttp(owner, request, on_answer);
  }
}

void ServerCall::Deliver(const RequestOutcome& outcome) const {
  // Hidden before the caller is told, so that a panel its callback opens for a next request stays
  // up.
  if (show_loading) LoadingPanel::Instance->Hide();
  deliver(outcome);
}

}  // namespace korvel
