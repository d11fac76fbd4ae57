/*
 * Runs a level from its layout to its last word. Play takes down the old level and lets the mode
 * build the new one, with SetLevel ahead of the layout, since a crossword reads its answers from
 * words_. During a swipe the select and unselect events grow and shrink selected_ and word_
 * together. The finish event hands word_ to Judge, which stores the outcome and raises the
 * matching events. Hiding the board unsubscribes the mode and empties the shared state.
 */
#include "board/level/level_manager.h"

#include "board/extra_words/extra_word_menu.h"
#include "board/letters/line_drawer.h"
#include "board/letters/main_char.h"
#include "board/letters/wheel_layout.h"
#include "board/tiles/pattern_drawer.h"
#include "board/tutorial/learn_manager.h"
#include "board/view/ingame_animation_and_ui_controller.h"
#include "core/dialog/message_menu.h"
#include "core/menus/menu_manager.h"
#include "core/profile/storage_manager.h"
#include "core/text/fa.h"
#include "engine/scene/stage.h"
#include "engine/scene/transform.h"
#include "rewards/shop/shop.h"

namespace korvel {
namespace {

using View = IngameAnimationAndUiController;

// From a word found until its letters have flown into their tiles.
constexpr double kWordSettleTime = 0.6;

void DestroyChildren(const QQuickItem* parent) {
  // childItems() returns a list of its own, so destroying a child does not disturb the loop.
  for (QQuickItem* child : parent->childItems()) Destroy(child);
}

}  // namespace

// The order matters: the view and the line read the selection as it was before the board changes
// it.
void LevelManager::OnCreate() {
  AnimationAnduiHandler->DuplicatedWordError->setParentItem(MenuManager::Instance->RootInsantiate);
  LearnManager::Instance->UseBoard(AnimationAnduiHandler->Hint, AnimationAnduiHandler->ShuffleBtn,
                                   ExtraWordBtn);
  WordSpriteDictionary.SetFontFamily(letter_font_);
  OnCreatingWordFinish.Add(AnimationAnduiHandler, &View::OnCreatingWordFinished);
  OnCreatingWordStart.Add(this, &LevelManager::OnCreatingWordStartIns);
  OnUnselectChar.Add(AnimationAnduiHandler, &View::UnselectedChar);
  OnUnselectChar.Add(this, &LevelManager::OnUnselectCharIns);
  OnShuffle.Add(AnimationAnduiHandler, &View::ShuffelCharAnnimation);
  // With these two swapped, CharExistBefore would already be true for a new letter, and the line
  // would not pin its end there.
  OnSelectChar.Add(LineDrawerObj, &LineDrawer::OnEnterMainChar);
  OnSelectChar.Add(this, &LevelManager::OnSelectMainCharIns);
  OnShuffleEnd.Add(this, &LevelManager::OnShuffleEndIns);
}

void LevelManager::Play(BoardMode& mode) {
  SetActive(false);  // Takes down any level that is still there.
  Show();
  Stage::Get().ReleaseSpareMemory();  // What the screen under the board drew with.
  mode_ = &mode;
  // Added ahead of mode.Start, so that the board's word check and tile filling come before the
  // handlers that the mode adds to the same events.
  OnCreatingWordFinish.Add(this, &LevelManager::OnCreatingWordFinishedIns);
  OnWordFound.Add(this, &LevelManager::OnWordFoundIns);
  mode.Start(*this);
  CreatedWordLabel->SetText({});
  const BoardLook look = mode.Look();
  ExtraWordBtn->SetActive(look.extra_word_jar);
  NativeBannerHolder->setVisible(look.native_banner);
  AnimationAnduiHandler->SetTableArt(look);
}

void LevelManager::OnDisable() {
  OnCreatingWordFinish.Remove(this, &LevelManager::OnCreatingWordFinishedIns);
  OnWordFound.Remove(this, &LevelManager::OnWordFoundIns);
  // mode_ is already null while Unsubscribe runs, so hiding the board again does not call the mode
  // twice. Clear comes later, which leaves the words and rows readable during the call.
  if (BoardMode* mode = std::exchange(mode_, nullptr)) mode->Unsubscribe(*this);
  Clear();
  NativeBannerHolder->setVisible(false);
}

void LevelManager::Clear() {
  words_ = {};
  last_result_ = {};
  rows_.clear();
  row_answers_.clear();
  // These two lists hold plain pointers to the items destroyed below, so they are emptied first.
  // word_ is left alone until the next press resets it.
  letters_.clear();
  selected_.clear();
  level_finished_ = false;
  PatternDraw->ActiveWords.clear();
  PatternDraw->CrossyCellsHolder.clear();
  DestroyChildren(AnswerSection);
  DestroyChildren(MainCharBoard);
}

void LevelManager::SetLevel(WordBoard words) {
  words_ = std::move(words);
  // Appends to letters_, so the board must be empty by now. Unlocking comes second, because
  // LockBoard walks that list.
  CreateMainChars();
  LockBoard(false);
}

void LevelManager::LayOutRows(int columns, const std::vector<QString>& answers) {
  rows_ = PatternDraw->CreatePattern(columns, answers);
  row_answers_ = answers;
}

bool LevelManager::LayOutCrossword(const CrossyLevelDataModel& design, const Sprite& tile_sprite) {
  std::optional<PatternDrawer::Crossword> crossword =
      PatternDraw->DrawCrossyPattern(design, tile_sprite);
  // On failure the rows, their answers and the labels keep their earlier values.
  if (!crossword) return false;
  rows_ = std::move(crossword->rows);
  row_answers_ = words_.Design().Words;
  words_.SetLabels(std::move(crossword->labels));
  return true;
}

const TileRow* LevelManager::RowOfAnswer(const QString& answer) const {
  const auto slot = std::ranges::find(row_answers_, answer);
  const auto index = slot - row_answers_.begin();
  // rows_ is checked as well, in case it is shorter than the list of answers.
  return slot == row_answers_.end() || index >= std::ssize(rows_) ? nullptr : &rows_[index];
}

// The rows of main and crossword levels hold the answers in their order; a layout of the answers
// found holds them where they fall.
TileRow LevelManager::RowOf(int word_id) const {
  // Returned by value, so a handler that lays the rows out again cannot change the tiles an event
  // is still passing round. An answer without a row gives an empty one.
  const QString& answer = words_.Answer(word_id);
  if (word_id >= 0 && word_id < std::ssize(rows_) && word_id < std::ssize(row_answers_) &&
      row_answers_[word_id] == answer) {
    return rows_[word_id];
  }
  // The id is no row index here: when answer 3 was laid out first, its tiles are in row 0 and are
  // found by the answer's text.
  const TileRow* row = RowOfAnswer(answer);
  return row ? *row : TileRow();
}

void LevelManager::CreateMainChars() {
  const DesignClass& design = words_.Design();
  const QString& letters = design.FirstShuffle.isEmpty() ? design.MainWord : design.FirstShuffle;
  // One place for each letter dealt, so places[i] stays in range, while the angle between them
  // follows the main word: five letters give 72 degrees.
  const std::vector<QPointF> places = WheelPlaces(letters.size(), design.MainWord.size());
  for (qsizetype i = 0; i < letters.size(); ++i) {
    auto* letter = Instantiate<MainChar>(MainCharPrefab, MainCharBoard);
    letter->Value = letters[i];
    letter->WordSprite->SetSprite(WordSpriteDictionary[letter->Value]);
    SetLocalPosition(letter, places[i]);
    letters_.push_back(letter);
  }
  AnimationAnduiHandler->Wheel->RotateMainChar();
}

void LevelManager::LockBoard(bool is_lock) {
  for (MainChar* letter : letters_) letter->SetLocked(is_lock);
}

void LevelManager::BaseOnFinishLevel() {
  LockBoard(true);
  // Makes the finish handler skip Judge for a swipe still under way, and keeps the letters locked
  // when a later shuffle ends.
  level_finished_ = true;
}

void LevelManager::OnCreatingWordStartIns(MainChar* origin) {
  word_.clear();
  selected_.clear();
  OnSelectMainCharIns(origin);
}

void LevelManager::OnSelectMainCharIns(MainChar* letter) {
  // Going back also arrives as a select event. With A, B, C chosen, entering B makes the line
  // raise OnUnselectChar, which drops C; then B is found here and is not added again.
  if (CharExistBefore(letter)) return;
  selected_.push_back(letter);
  word_ += letter->Value;
  UpdateCreatedWordLabel();
  AnimationAnduiHandler->HoldMainChar(letter);
}

void LevelManager::OnUnselectCharIns(MainChar*) {
  if (!selected_.empty()) selected_.pop_back();
  // Stays in step with selected_, because CreateMainChars gives each letter a Value of one
  // character.
  word_.chop(1);
  UpdateCreatedWordLabel();
}

void LevelManager::UpdateCreatedWordLabel() { CreatedWordLabel->SetText(Fa::faConvert(word_)); }

bool LevelManager::CharExistBefore(const MainChar* letter) const {
  return std::ranges::count(selected_, letter) > 0;
}

bool LevelManager::UnSelectChar(const MainChar* letter) const {
  // Only the letter before the last counts: with A, B, C chosen that is B, while A and C change
  // nothing. The size check keeps the index valid.
  return selected_.size() > 1 && selected_.end()[-2] == letter;
}

void LevelManager::OnCreatingWordFinishedIns() {
  // The word and what it brings, a win or a step's end, are saved together, or the level could
  // never be ended.
  const StorageManager::Transaction transaction;
  if (!level_finished_) Judge();
  // Cleared for a finished level too. word_ is kept, so Word() still answers after the check.
  selected_.clear();
}

void LevelManager::Judge() {
  // Stored before any event goes out, so that handlers which take no arguments can read
  // LastResult().
  last_result_ = words_.Try(word_);
  const int id = last_result_.word_id;
  switch (last_result_.outcome) {
    case WordOutcome::Found:
      if (mode_) mode_->OnAnswerFound(*this, id);
      OnWordFound.Raise(id, RowOf(id), /*is_duplicate=*/false);
      // Looked at after the word's handlers, since a crossword's crossings may find more.
      if (words_.Done()) OnLevelFinish.Raise();
      return;
    case WordOutcome::FoundBefore:
      // A repeat may have no id, and then goes out with an empty row rather than a lookup of -1.
      OnWordFound.Raise(id, id >= 0 ? RowOf(id) : TileRow(), /*is_duplicate=*/true);
      return;
    case WordOutcome::Extra:
    case WordOutcome::TooShort:
    case WordOutcome::NotAWord:
      OnWordNotFound.Raise();
      OnCheckExtraWord.Raise();
      return;
  }
}

void LevelManager::OnWordFoundIns(int word_id, const TileRow& tiles, bool is_duplicate) {
  // A repeat neither fills its tiles again nor gets a second entry in the log.
  if (is_duplicate) return;
  FillRow(tiles, words_.Label(word_id));
  SaveMainWordLog.Raise(word_id);
  // What the flight drew with is given back while the board stays, so that it does not grow with
  // each word.
  Invoke(kWordSettleTime, [] { Stage::Get().ReleaseSparePictures(); });
}

void LevelManager::FillAnswer(int word_id) {
  // Uses the word id as the row index, so it fits only layouts whose rows follow the design's
  // order; elsewhere the mode can pass the row to FillRow.
  if (word_id < 0 || word_id >= std::ssize(rows_)) return;
  FillRow(rows_[word_id], words_.Label(word_id));
}

void LevelManager::FillRow(const TileRow& tiles, const QString& label) {
  for (qsizetype i = 0; i < label.size() && i < std::ssize(tiles); ++i) {
    Tile* tile = tiles[i];
    // A row may have gaps without a tile. Filling only sets the picture and the flag; unlike
    // FillTile it does not call ShowLetter.
    if (!tile) continue;
    tile->WordImg->SetSprite(WordSpriteDictionary[label[i]]);
    tile->Fill = true;
  }
}

void LevelManager::FillTile(int word_id, int tile_id) {
  if (word_id < 0 || word_id >= std::ssize(rows_) || tile_id < 0) return;
  const QString& label = words_.Label(word_id);
  const TileRow& row = rows_[word_id];
  if (tile_id >= std::ssize(row) || tile_id >= label.size() || !row[tile_id]) return;
  row[tile_id]->WordImg->SetSprite(WordSpriteDictionary[label[tile_id]]);
  row[tile_id]->ShowLetter();
}

void LevelManager::ShowLetters(const TileRow& tiles, const QString& label, int count) {
  // Bounded by all three lengths: a count of 5 on a row and label of 3 shows three letters.
  for (qsizetype i = 0; i < count && i < std::ssize(tiles) && i < label.size(); ++i) {
    if (!tiles[i]) continue;
    tiles[i]->WordImg->SetSprite(WordSpriteDictionary[label[i]]);
    tiles[i]->ShowLetter();
  }
}

// The tile must not be null, as it is used unchecked.
void LevelManager::SolveHintTile(Tile* tile, const QString& hint_value) {
  tile->WordImg->SetSprite(WordSpriteDictionary[hint_value]);
  tile->ShowLetter();
  AnimationAnduiHandler->HintCall(tile);
}

void LevelManager::SetTilesState(const TileRow& tiles, TileState state) {
  IngameAnimationAndUiController::SetWordTilesState(tiles, state);
}

// The callback captures is_online by value, since the parameter is gone if the player answers
// after this call has returned.
void LevelManager::OnCoinNotEnough(bool is_online) {
  ShowDialog({
      .message =
          LanguageManager::GetText(is_online ? Texts::Online_NotEnoughGem : Texts::NotEnoughCoin),
      .type = is_online ? DialogBoxTypeEnum::OnlineHint : DialogBoxTypeEnum::HintCoin,
      .callback =
          [is_online](bool ok) {
            if (!ok) return;
            MessageMenu::Close();
            ShowShop(/*gems=*/is_online);
          },
  });
}

void LevelManager::ShuffleChars() {
  // Locked before the event is raised, so that a handler which ends the shuffle at once still
  // leaves the board unlocked. Until OnShuffleEnd comes, the letters take no press.
  LockBoard(true);
  OnShuffle.Raise();
}

// A finished board stays locked, though its shuffle button still works.
void LevelManager::OnShuffleEndIns() { LockBoard(level_finished_); }

void LevelManager::SetToast(const QString& message, int font_size) {
  AnimationAnduiHandler->SetErrorMessage(message, font_size);
}

void LevelManager::ShowToast() { AnimationAnduiHandler->DuplicatedWordError->Show(); }

void LevelManager::ShowWordFoundBefore() { AnimationAnduiHandler->OnExtraWordDuplicate(); }

void LevelManager::ShowExtraWord(bool is_duplicate) {
  AnimationAnduiHandler->OnExtraFoundKorvelPlus(is_duplicate);
  LineDrawerObj->LineColorOnwordExtra(is_duplicate);
}

void LevelManager::SetShuffleInteractable(bool interactable) {
  AnimationAnduiHandler->ShuffleBtn->SetInteractable(interactable);
}

void LevelManager::DisableLine() { LineDrawerObj->DisableLine(); }

void LevelManager::ExtraWordBtnClick() {
  ExtraWordMenu::Show();
  ExtraWordMenu::Instance->PopUpShopMenu();
}

QQuickItem* LevelManager::ModeViewItem(const QString& template_name) {
  // The map holds a guarded pointer: a view destroyed elsewhere reads as null and is made again on
  // the next request.
  QPointer<QQuickItem>& view = mode_views_[template_name];
  if (!view) view = Instantiate(Stage::Get().Template(template_name), ModeLayer);
  return view;
}

void LevelManager::MakeSureExitDuringGame() { AnimationAnduiHandler->abandon->popUp(); }

void LevelManager::OnBackPressed() {
  // The mode is asked first; the popup gets the key when the mode declines it or none is in play.
  if (mode_ && mode_->OnBackPressed()) return;
  AnimationAnduiHandler->abandon->BackFunctionAbandon();
}

void LevelManager::Leave() {
  if (mode_) mode_->Leave();
}

}  // namespace korvel

#include "moc_level_manager.cpp"
