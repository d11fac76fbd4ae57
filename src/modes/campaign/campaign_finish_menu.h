#pragma once

#include "modes/campaign/campaign_menu.h"
