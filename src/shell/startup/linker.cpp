/*
 * Publishes the scene's Linker through the static Link as soon as it is constructed, and compiles
 * the property code that lets QML fill in its pointers. The header only declares the manager
 * classes, so a property of a new type needs a declaration there and its full definition here.
 */
#include "shell/startup/linker.h"

// The generated property code at the end of this file needs every type whole.
#include "board/coins/coins_ingame_panel.h"
#include "board/curtain/cloud_handler.h"
#include "board/extra_words/extra_word_handler.h"
#include "board/level/level_manager.h"
#include "board/level_select/level_menu.h"
#include "board/map/map_handler.h"
#include "board/tutorial/learn_manager.h"
#include "modes/campaign/campaign_level_manager.h"
#include "modes/campaign/campaign_manager.h"
#include "modes/challenge/challenge_level_manager.h"
#include "modes/challenge/dc_manager.h"
#include "modes/crossword/crossy_level_manager.h"
#include "modes/crossword/crossy_manager.h"
#include "online/online_manager.h"
#include "online/round/online_level_manager_new.h"
#include "rewards/ads/ad_banner_manager.h"
#include "rewards/ads/video_ads_manager.h"
#include "rewards/daily/daily_reward_helper.h"
#include "rewards/hats/point_manager.h"
#include "rewards/offers/special_offer_manager.h"
#include "rewards/offerwall/offerwall_manager.h"
#include "rewards/prompts/start_level_alarm_manager.h"
#include "server/requests/new_server_access.h"
#include "server/requests/server_access.h"
#include "server/start/network_manager.h"
#include "shell/backup/backup_handler.h"
#include "shell/chrome/loading_panel.h"
#include "shell/chrome/top_bar_handler.h"
#include "shell/chrome/ui_btn_handler.h"
#include "shell/dialog/message_menu.h"
#include "shell/menus/menu_manager.h"
#include "shell/messages/message_manager.h"
#include "shell/notifications/notification_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/time/new_timer_handler.h"
#include "shell/time/timer_handler.h"
#include "shell/time/utc_time_helper.h"

namespace korvel {

// Link is set before QML assigns the properties, so for a short while it is valid but its pointers
// are still null. No destructor has to undo this, because a QPointer clears itself when its object
// is destroyed. A second Linker would take the first one's place.
Linker::Linker() { Link = this; }

}  // namespace korvel

#include "moc_linker.cpp"
