#pragma once

// What the other features may ask of the ads: the rewarded videos and their events.
#include "rewards/ads/video_ads_manager.h"
