#include "rewards/shop/purchase/gem_booking.h"

#include <QDebug>
#include <set>

#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/requests/network_config.h"
#include "core/requests/new_server_access.h"
#include "engine/core/runtime.h"
#include "rewards/shop/purchase/purchase_log_class.h"

namespace korvel {
namespace {

constexpr int kTimeOut = 15;
constexpr int kRefused = 422;  // The server will never book it: another account's, or no pack.

// The server's gems after the booking.
struct GemBookingReply {
  int gem = 0;
  KORVEL_RECORD(GemBookingReply, gem)
};

// The orders whose report is on its way in this run.
struct BookingState {
  std::set<QString> sending;
};

BookingState& State() { return Runtime::State<BookingState>(); }

std::vector<UnbookedGemOrderClass>& Unbooked() {
  return CurrentProfile().Part<PurchaseLogClass>().UnbookedGems;
}

void Forget(const QString& order_id) {
  if (std::erase_if(Unbooked(), [&](const auto& order) { return order.order_id == order_id; }))
    ProfileHelper::SavePart<PurchaseLogClass>();
}

void Send(const UnbookedGemOrderClass& order) {
  if (!State().sending.insert(order.order_id).second) return;
  NewServerAccess::Instance->Request<GemBookingReply>(
      NewNetworkConfig::OnlineGameApiUrl() + "accounts/gems/purchase", kTimeOut,
      [order_id = order.order_id](const ServerReply<GemBookingReply>& reply) {
        State().sending.erase(order_id);
        if (!FindCurrentProfile()) return;
        if (reply.Ok()) return Forget(order_id);
        if (reply.status.ResponseCode == kRefused) {
          qInfo().noquote() << "The game server refused the gems of order" << order_id;
          Forget(order_id);
        }
        // Otherwise sent again at the next start.
      },
      /*show_loading=*/false,
      {{"order_id", order.order_id}, {"sku", order.sku}, {"signature", order.signature}});
}

}  // namespace

void GemBooking::SendUnbooked() {
  if (!FindCurrentProfile() || !CurrentProfile().NewOnline.IsRegister()) return;
  for (const UnbookedGemOrderClass& order : Unbooked()) Send(order);
}

}  // namespace korvel
