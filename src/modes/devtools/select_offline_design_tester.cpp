/*
 * Opens a popup, hands it a count and a callback, and reports one number from 0 to the count less
 * one before closing.
 */
#include "modes/devtools/select_offline_design_tester.h"

namespace korvel {

void SelectOfflineDesignTester::Pick(int design_count, std::function<void(int)> callback) {
  InitAndShowMenu({}, {}, /*close_on_ok=*/true, /*lock_cancel_and_back=*/true);
  if (Instance) Instance->Init(design_count, std::move(callback));
}

void SelectOfflineDesignTester::Init(int design_count, std::function<void(int)> callback) {
  DesignCount = design_count;
  CallbackCustom = std::move(callback);
  emit designCountChanged();
}

void SelectOfflineDesignTester::OnDesignNumBtnClick(int design_id) {
  if (design_id < 0 || design_id >= DesignCount) return;
  // Calls a copy, so the function stays alive even if the call sets CallbackCustom anew; an empty
  // one is skipped.
  if (const std::function<void(int)> callback = CallbackCustom) callback(design_id);
  CloseMenu();
}

}  // namespace korvel

#include "moc_select_offline_design_tester.cpp"
