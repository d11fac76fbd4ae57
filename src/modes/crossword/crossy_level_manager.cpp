/*
 * Plays the downloaded crossword design on the shared word board and keeps its progress in the
 * profile. CreateNewLevel hands this mode to the board; Start then sets the words, lays out the
 * grid, subscribes to the board's events and restores saved words and hints. From there the event
 * handlers do the work: they log found words, count extra words, sell hints and, at the last word,
 * move the level and season counters on. The design itself lives in CrossyManager's reply and is
 * dropped when the level ends, while Unsubscribe undoes what AddCrossyEvents set up.
 */
#include "modes/crossword/crossy_level_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/chrome/top_bar_handler.h"
#include "core/dialog/dialog.h"
#include "core/game/game_manager.h"
#include "core/profile/profile.h"
#include "core/profile/profile_helper.h"
#include "core/profile/soomla_access.h"
#include "core/profile/storage_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "engine/scene/stage.h"
#include "modes/crossword/crossy_finish_level_menu.h"
#include "modes/crossword/crossy_game_info.h"
#include "modes/crossword/crossy_manager.h"
#include "modes/crossword/crossy_profile_class.h"
#include "modes/crossword/crossy_rules.h"
#include "modes/crossword/korvel_plus_main_menu.h"

namespace korvel {
namespace {

constexpr double kCrossyHelpDelay = 1.5;
constexpr int kCrossyIntroFontSize = 39;
constexpr int kToastFontSize = 80;
constexpr char kViewTemplate[] = "CrossyBoardView";
constexpr char kBackgroundFolder[] = "crossword/backgrounds/";

CrossyProfileClass& Crossy() { return CurrentProfile().Part<CrossyProfileClass>(); }
CrossyGameLogClass& Game() { return Crossy().Game; }
void SaveCrossy() { ProfileHelper::SavePart<CrossyProfileClass>(); }
void Increment(SafeInt& counter) { counter = SafeInt(CounterOf(counter) + 1); }

// Points into CrossyManager's reply, so the result must not be kept past a new reply or the reset
// in OnLevelFinish. Null when there is no reply or it carries no design.
CrossyLevelDataModel* CurrentDesign() {
  std::optional<CrossyResponseClass>& reply = CrossyManager::Instance->CrossyInfo;
  return reply && reply->DesignModel ? &*reply->DesignModel : nullptr;
}

}  // namespace

void CrossyBoardView::ShowCount(int extra_words) {
  // A second press while the box shows must not start another timer, or the earlier one would hide
  // the box too soon for it.
  if (ExtrawordInfoBox->isVisible()) return;
  ExtraWordTextBox->SetText(QString::number(extra_words));
  ExtrawordInfoBox->setVisible(true);
  Invoke(kInfoTime, [this] { ExtrawordInfoBox->setVisible(false); });
}

void CrossyLevelManager::OnCreate() {
  // Subscribed once for the life of this object, unlike the handlers in AddCrossyEvents, which
  // come and go with each level; Unsubscribe therefore leaves it alone.
  OnChestWordFound.Add(this, &CrossyLevelManager::OnChestWordFoundIns);
  CheckExWordCrossy();
}

CrossyBoardView* CrossyLevelManager::View() {
  // The QPointer turns null if the view is destroyed, and the next call then asks the board for it
  // again.
  if (!view_) view_ = Board().ModeView<CrossyBoardView>(kViewTemplate);
  return view_;
}

void CrossyLevelManager::CreateNewLevel() {
  // A design is checked when it comes; one put there by other means may not be whole.
  const CrossyLevelDataModel* design = CurrentDesign();
  if (!design || !IsPlayableDesign(*design)) {
    qInfo() << "No crossword level to play";
    return;
  }
  PlayOnBoard(*this);
}

// Needs a design in place, which CreateNewLevel has checked. The steps depend on each other:
// PrepareUI lays out the tiles through board_, and the saved words and hints can be filled in only
// once those tiles exist.
void CrossyLevelManager::Start(LevelManager& board) {
  board_ = &board;
  CrossyLevelDataModel& design = *CurrentDesign();
  TopBarHandler::Instance->SetTopBar(/*setting=*/true, /*shop=*/true, /*online_shop=*/false);
  IsCrossy = true;
  board.SetLevel(CrosswordWords(design));
  PrepareUI(design);
  AddCrossyEvents();
  board.SetToast(LanguageManager::GetText(Texts::WordAlreadyFound), kToastFontSize);
  // The saved indexes mean something only for the design they were logged on; on another one they
  // would fill the wrong cells.
  if (design.Id == Crossy().CurDesignId) {
    LoadLog();
    LoadHintLog();
  }
  IntroLearnCrossy();
  PlayMusic(SoundEnum::GameMusic);
}

BoardLook CrossyLevelManager::Look() const {
  return {
      .background = GetCurBackground(),
      .plate = BoardLook::OtherPlate(),
      .table = BoardLook::OtherTable(),
      .title =
          Format(LanguageManager::GetText(Texts::Level_Format), CounterOf(Crossy().CurLevelId) + 1),
      .word_chest = true,
      .native_banner = true,
  };
}

Sprite CrossyLevelManager::GetCurBackground() const {
  const QString name = CrossyGameInfoClass::GetSeasonBack(CounterOf(Crossy().CurSeasonId));
  const Sprite season(kBackgroundFolder + name);
  // A season picture that is not there falls back to the Background property, so the board is not
  // left without one.
  return !name.isEmpty() && season.Exists() ? season : Sprite(Background);
}

void CrossyLevelManager::Leave() {
  KorvelPlusMainMenu::Show();
  KorvelPlusMainMenu::AbandonGame();
}

// Answers, wheel letters and extra words all go through WordCharReplacer so that they compare
// alike. The board also gets the words as the design spells them, in the same order, and hints
// take the letters they show from those labels.
WordBoard CrosswordWords(const CrossyLevelDataModel& design) {
  DesignClass played{.DesignUniqueId = design.Id,
                     .MainWord = WordCharReplacer(design.word),
                     .FirstShuffle = WordCharReplacer(design.Options.FirstShuffle),
                     .PlayVoice = design.Options.PlayVoice};
  for (const QString& word : design.GetWords()) played.Words.push_back(WordCharReplacer(word));
  WordRules rules;
  for (const QString& word : design.ExWords) rules.extra_words.push_back(WordCharReplacer(word));
  return WordBoard(std::move(played), design.GetWords(), std::move(rules));
}

void CrossyLevelManager::PrepareUI(const CrossyLevelDataModel& design) {
  CrossyBoardView& view = *View();
  view.SetActive(true);
  view.ExtraWordBox->setVisible(IsExtraWordActive());
  view.ExtrawordInfoBox->setVisible(false);
  // The design was checked when it came; the grid's tiles show what its crossings share.
  if (!board_->LayOutCrossword(design, TileDefualtSprite)) {
    qWarning() << "The crossword" << design.Id << "does not fit its table";
  }
}

bool CrossyLevelManager::IsExtraWordActive() const { return CounterOf(Crossy().CurSeasonId) > 0; }

// The order matters: the board's word check raises the events that the rest answer, and the view
// has answered a found word before the board fills it.
void CrossyLevelManager::AddCrossyEvents() {
  LevelManager& board = *board_;
  board.OnCheckExtraWord.Add(this, &CrossyLevelManager::CheckExtraWord);
  board.SaveMainWordLog.Add(this, &CrossyLevelManager::SaveWordLog);
  board.OnHint.Add(this, &CrossyLevelManager::OnHintIns);
  board.OnLevelFinish.Add(this, &CrossyLevelManager::OnLevelFinish);
  board.OnWordFound.Add(this, &CrossyLevelManager::OnWordFound);
  // The count goes up before the board is told to show the extra word, so this pair keeps its
  // order too.
  OnExWordFound.Add(this, &CrossyLevelManager::OnExWordFoundIns);
  OnExWordFound.Add(&board, &LevelManager::ShowExtraWord);
}

// Has to mirror AddCrossyEvents handler by handler: one left behind would still answer the board
// after this mode ends, and would run twice per event after the next Start.
void CrossyLevelManager::Unsubscribe(LevelManager& board) {
  // Tests view_ rather than calling View(), which would fetch a view just to hide it.
  if (view_) {
    view_->ExtraWordBox->setVisible(false);
    view_->SetActive(false);
  }
  board.OnCheckExtraWord.Remove(this, &CrossyLevelManager::CheckExtraWord);
  board.SaveMainWordLog.Remove(this, &CrossyLevelManager::SaveWordLog);
  board.OnHint.Remove(this, &CrossyLevelManager::OnHintIns);
  board.OnLevelFinish.Remove(this, &CrossyLevelManager::OnLevelFinish);
  board.OnWordFound.Remove(this, &CrossyLevelManager::OnWordFound);
  OnExWordFound.Remove(this, &CrossyLevelManager::OnExWordFoundIns);
  OnExWordFound.Remove(&board, &LevelManager::ShowExtraWord);
  IsCrossy = false;
}

// Counted by the tiles, which a design that did not fit its table would lack.
void CrossyLevelManager::LoadLog() {
  const int count = static_cast<int>(board_->Rows().size());
  for (const int id : RestorableIndexes(Game().Log, count)) {
    board_->FillAnswer(id);
    board_->MarkFound(id);
  }
}

void CrossyLevelManager::LoadHintLog() {
  const int count = static_cast<int>(board_->Rows().size());
  for (const DCHintWordLogClass& hint : RestorableHints(Game().HintLog.Log, Game().Log, count)) {
    // Depth is the index of the last letter shown, so the loop includes it: depth 2 fills letters
    // 0, 1 and 2.
    for (int letter = 0; letter <= hint.Depth; ++letter) board_->FillTile(hint.WordId, letter);
  }
}

void CrossyLevelManager::SaveWordLog(int word_id) {
  Game().Log.push_back(word_id);
  SaveCrossy();
}

void CrossyLevelManager::OnWordFound(int, const TileRow&, bool is_duplicate) {
  if (is_duplicate) return;
  CheckForFoundWordByCross();
  OnChestWordFound.Raise();
}

// A word whose every cell a found word has filled is found too, though it counts for nothing.
void CrossyLevelManager::CheckForFoundWordByCross() {
  for (int id = 0; id < std::ssize(board_->Rows()); ++id) {
    // The log is read afresh for each word, since SaveWordLog adds to it inside this loop.
    // Skipping logged words keeps an index from being logged twice.
    if (std::ranges::count(Game().Log, id) > 0) continue;
    const TileRow& tiles = board_->Rows()[id];
    if (!std::ranges::all_of(tiles, [](const Tile* tile) { return tile && tile->Fill; })) continue;
    board_->MarkFound(id);
    SaveWordLog(id);
  }
}

void CrossyLevelManager::OnChestWordFoundIns() {
  // Main and extra words both arrive here, so FoundWordCount is their sum: 7 main and 2 extra
  // words give 9. The words completed by crossings do not raise this event.
  Increment(Game().FoundWordCount);
  SaveCrossy();
}

void CrossyLevelManager::CheckExtraWord() {
  if (board_->LastResult().outcome != WordOutcome::Extra) return;
  // IsDuplicate also records a new word, so it must run once per word formed; the listeners get
  // its answer instead of asking again.
  OnExWordFound.Raise(IsDuplicate(board_->Word()));
}

// Tells whether an extra word was counted before and, if not, records it in memory; the save
// follows through OnExWordFoundIns. The season's list is emptied when a season ends, so a word
// known only to designs can count again later. A word of the global list is remembered by index
// across seasons and counts once.
bool CrossyLevelManager::IsDuplicate(const QString& word) {
  CrossyGameLogClass& game = Game();
  std::vector<QString>& season = game.CurSeasonLog.FoundSeasonExtraWord;
  if (std::ranges::count(season, word) > 0) return true;
  const std::vector<QString>& global = GameManager::Instance->GameInfoDb.GlobalExtraWord;
  if (const auto at = std::ranges::find(global, word); at != global.end()) {
    // The saved value is a position in GlobalExtraWord, so reordering that list would make old ids
    // stand for other words.
    const int index = static_cast<int>(at - global.begin());
    if (std::ranges::count(game.FoundGlobalExtraWordId, index) > 0) return true;
    game.FoundGlobalExtraWordId.push_back(index);
  }
  season.push_back(word);
  return false;
}

void CrossyLevelManager::OnExWordFoundIns(bool is_duplicate) {
  if (is_duplicate) return;
  // Raised before the event, whose handler OnChestWordFoundIns saves the profile; that one save
  // also covers this counter and the word IsDuplicate recorded.
  Increment(Game().FoundExWordCount);
  OnChestWordFound.Raise();
}

void CrossyLevelManager::ExtraWordBtn() { View()->ShowCount(CounterOf(Game().FoundExWordCount)); }

void CrossyLevelManager::OnHintIns() {
  if (board_->IsFinished()) return;
  // The balance is refreshed before it is compared with the price.
  SoomlaAccess::RefreshUserProfile();
  if (CurrentProfile().Wallet.Coin < HintPrice) {
    return LevelManager::OnCoinNotEnough(/*is_online=*/false);
  }
  // Looked for before any coin is taken, so a board with nothing left to reveal costs nothing. On
  // success the Cache fields name the word and letter used below.
  if (!FindAnHintWord(Game().Log, Game().HintLog.Log)) return;

  // The coins, the letter they bought and its log are saved together.
  const StorageManager::Transaction together;
  SoomlaAccess::SetCoin(HintPrice, /*update_label=*/true, /*add=*/false);
  board_->SolveHintTile(board_->Rows()[CacheHintWordId][CacheHintWordDepth],
                        board_->Words().Label(CacheHintWordId).mid(CacheHintWordDepth, 1));
  SaveHintLog(CacheHintWordId, CacheHintWordDepth, Game().HintLog.Log);
  Increment(Game().HintCountLog);
  SaveCrossy();
  AnalyticsManager::DesignEvent("crossy:hint:level_" +
                                QString::number(CounterOf(Crossy().CurLevelId) + 1) + ":design_" +
                                QString::number(Crossy().CurDesignId));
}

bool CrossyLevelManager::FindAnHintWord(const std::vector<int>& found_words_log,
                                        const std::vector<DCHintWordLogClass>& hint_log) {
  const std::vector<TileRow>& rows = board_->Rows();
  // The lambda gives the first letter of a word that is still hidden, or nothing when the word has
  // no tiles or has all its letters out; FindCrossyHint picks the word from those answers and the
  // two logs.
  const std::optional<CrossyHint> hint = FindCrossyHint(
      board_->Words().Design().Words, found_words_log, hint_log, [&](int id) -> std::optional<int> {
        if (id >= std::ssize(rows)) return std::nullopt;
        for (int letter = 0; letter < std::ssize(rows[id]); ++letter) {
          // A found word's tile waits for its letter to be shown, but it is no secret.
          const Tile* tile = rows[id][letter];
          if (tile && tile->IsHintable() && !tile->Fill) return letter;
        }
        return std::nullopt;
      });
  if (!hint) return false;
  CacheHintWordId = hint->word_id;
  CacheHintWordDepth = hint->depth;
  return true;
}

void CrossyLevelManager::SaveHintLog(int word_id, int depth,
                                     std::vector<DCHintWordLogClass>& hint_log) {
  // Compares with the last entry alone. Hints on word 3 at letters 0 and 1 leave one entry {3, 1};
  // a hint on word 5 then adds {5, 0}. A later return to word 3 adds a further entry. The caller
  // saves.
  if (!hint_log.empty() && hint_log.back().WordId == word_id) {
    hint_log.back().Depth = depth;
  } else {
    hint_log.push_back({.WordId = word_id, .Depth = depth});
  }
}

void CrossyLevelManager::OnLevelFinish() {
  CrossyProfileClass& crossy = Crossy();
  // Read before the counters are zeroed below, because the chest's progress and the finish popup
  // both need the level's values.
  const int in_level_words = CounterOf(crossy.Game.FoundWordCount);
  const int previous_progress = CounterOf(crossy.FoundWordCount);
  const int extra_words = CounterOf(crossy.Game.FoundExWordCount);
  board_->BaseOnFinishLevel();

  const StorageManager::Transaction together;
  crossy.Game.Log.clear();
  crossy.Game.HintLog.Log.clear();
  // -1 stands for no design in progress, so the next request does not ask for the finished one
  // again.
  crossy.CurDesignId = -1;
  crossy.Game.FoundWordCount = SafeInt(0);
  crossy.Game.FoundExWordCount = SafeInt(0);
  crossy.FoundWordCount = SafeInt(previous_progress + in_level_words);
  const int level_id = CounterOf(crossy.CurLevelId);
  // Finishing level_id 4 in season 0 gives 5, that season's last level number, so season 1 begins.
  // This has to be worked out before CurLevelId moves on.
  if (level_id + 1 == CrossyGameInfoClass::LastLevelNumberOf(CounterOf(crossy.CurSeasonId))) {
    Increment(crossy.CurSeasonId);
    crossy.Game.CurSeasonLog = {};
    AnalyticsManager::DesignEvent("crossy:fnshSeasonNm:season_" +
                                  QString::number(CounterOf(crossy.CurSeasonId)));
  }
  crossy.CurLevelId = SafeInt(level_id + 1);
  SaveCrossy();

  // The home asks for the next level once the design is gone.
  if (CrossyLevelDataModel* design = CurrentDesign()) design->word.clear();
  CrossyManager::Instance->CrossyInfo->DesignModel.reset();
  // The counts are captured by value, as the profile no longer holds them when the popup opens.
  Invoke(kFinishPopupDelay, [in_level_words, previous_progress, extra_words] {
    CrossyFinishLevelMenu::ShowAfterLevel(in_level_words, previous_progress, extra_words);
  });
}

void CrossyLevelManager::CheckExWordCrossy() {
  // Once the lesson is marked as learned, the handler is not added again.
  if (Game().ExtraWordKorvelPlusLearn) return;
  OnExWordFound.Remove(this, &CrossyLevelManager::OnCrossyExWordFound);  // Once, however asked.
  OnExWordFound.Add(this, &CrossyLevelManager::OnCrossyExWordFound);
}

void CrossyLevelManager::OnCrossyExWordFound(bool is_duplicate) {
  if (is_duplicate) return;
  // The lesson counts as learned when its dialog is answered, whatever the answer. If the player
  // leaves before that, nothing is saved and a later run teaches it again.
  const auto mark_learned = Weak(this, [this](bool) {
    OnExWordFound.Remove(this, &CrossyLevelManager::OnCrossyExWordFound);
    Game().ExtraWordKorvelPlusLearn = true;
    SaveCrossy();
  });
  Invoke(kCrossyHelpDelay, [mark_learned] {
    ShowDialog({.message = LanguageManager::GetText(Texts::LEARN_ExtraHelp),
                .callback = mark_learned,
                .show_korvel = true});
  });
}

void CrossyLevelManager::IntroLearnCrossy() {
  const CrossyProfileClass& crossword = Crossy();
  // No flag is saved for this lesson: it returns at each start of the first level until that level
  // is finished.
  if (crossword.CurSeasonId.GetValue() != 0 || crossword.CurLevelId.GetValue() != 0) return;
  Invoke(kCrossyHelpDelay, [] {
    ShowDialog({.message = LanguageManager::GetText(Texts::LEARN_ShuffleLevels),
                .show_korvel = true,
                .font_size = kCrossyIntroFontSize});
  });
}

}  // namespace korvel

#include "moc_crossy_level_manager.cpp"
