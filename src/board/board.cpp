/*
 * Forwards the rest of the game's requests to the level, map and lesson classes, keeping no state
 * of its own.
 */
#include "board/board.h"

#include "board/level/level_manager.h"
#include "board/map/map_handler.h"
#include "board/tutorial/learn_manager.h"

namespace korvel {

void ShowSeasonMap() {
  MapHandler::Show();
  MapHandler::Get().MapInitialSatrt();
}

void PrepareBoard() { LevelManager::Get(); }

void PlayOnBoard(BoardMode& mode) { Board().Play(mode); }

// Reads Instance, so that asking before there is a board answers false.
bool IsLevelFinished() { return LevelManager::Instance && LevelManager::Instance->IsFinished(); }

bool IsLastLevel() { return MapHandler::Get().IsLastLevel(); }

int BoardLessonCount() { return LearnManager::LearnCount; }

}  // namespace korvel
