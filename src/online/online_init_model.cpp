#include "online/online_init_model.h"

#include <algorithm>

#include "online/rooms/match_make_filter.h"

namespace korvel {

QString OnlineInitModel::GetIgnoreOpponents() const {
  QStringList ids(lo.begin(), lo.end());
  for (const FinishedMatchInfo& match : finished_matches) {
    // A match that ended before anyone joined has no opponent to avoid.
    if (!match.opponent_id.isEmpty() && std::ranges::count(lo, match.opponent_id) == 0) {
      ids << match.opponent_id;
    }
  }
  return match_make_filter::FilterList(ids);
}

bool OnlineInitModel::InCurRooms(const QString& room_id) const {
  return std::ranges::count(cur_rooms, room_id, &CurRoomModel::RoomId) > 0;
}

}  // namespace korvel
