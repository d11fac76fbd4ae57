/*
 * Watches button transforms while time passes to check two animations: a pulse that lasts until a
 * mission notice is dismissed, and a rise to a resting height.
 */
#include "core/kit/button_tweeners.h"

#include "engine/scene/transform.h"
#include "hub/main_menu/main_menu.h"
#include "rewards/offerwall/offerwall_manager.h"
#include "support/game_test.h"

namespace korvel {
namespace {

class ButtonTweenersTest : public GameTest {
 protected:
  ButtonTweenersTest() {
    GivenProfile();
    Start();
  }

  // Looks every 0.05 seconds and keeps the peak, since a single look could fall between two
  // pulses.
  double LargestScale(const QQuickItem* item, double seconds) {
    double largest = 0;
    for (; seconds > 0; seconds -= 0.05) {
      Wait(0.05);
      largest = std::max(largest, item->scale());
    }
    return largest;
  }
};

TEST_F(ButtonTweenersTest, TheFreeCoinsButtonPulsesWhileAMissionWaits) {
  const QQuickItem* button = MainMenu::Instance->NotificationTweener->parentItem();
  OfferwallManager& wall = *OfferwallManager::Instance;
  wall.HasMissionNotification = true;
  wall.OnMissionsChanged.Raise();
  Wait(1.5);
  EXPECT_DOUBLE_EQ(button->scale(), 1.1) << "the pop-in comes first";
  EXPECT_GT(LargestScale(button, 3), 1.15);

  wall.DismissMissionNotification();
  EXPECT_FALSE(MainMenu::Instance->NotificationLabel->isVisible());
  // The peak equals the size after the pop-in, so dismissal ends the pulse without shrinking the
  // button.
  EXPECT_DOUBLE_EQ(LargestScale(button, 5), 1.1);
}

TEST_F(ButtonTweenersTest, TheCampaignButtonRisesToItsHeightInTheMiddle) {
  QQuickItem button(MainMenu::Instance);
  SetLocalPosition(&button, {90, -200});
  TweenerCampaignBtn tweener;
  tweener.setParentItem(&button);
  // Attaching the tweener acts at once: x goes from 90 to 0, and y starts 175 under its target, at
  // -375.
  EXPECT_EQ(LocalPosition(&button), QPointF(0, -375));
  Wait(2.1);
  EXPECT_EQ(LocalPosition(&button), QPointF(0, -200));
}

}  // namespace
}  // namespace korvel
