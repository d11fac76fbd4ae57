#include "standin/catalogue/catalogue_server.h"

#include "standin/clock.h"

namespace korvel::standin {

CatalogueServer::CatalogueServer(Router& router) {
  router.Get("/myket/storeCache/", [this](const Request&) {
    Json reply = {{"StoreVersion", Version()},     {"Timestamp", UtcNow()},
                  {"CoinShop", Json::array()},     {"GemShop", Json::array()},
                  {"OneTimeOffer", Json::array()}, {"DiscountEndTimestamp", 0}};
    reply.update(catalogue_);
    return JsonReply(reply);
  });
}

}  // namespace korvel::standin
