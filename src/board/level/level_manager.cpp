#include "board/level/level_manager.h"

#include "board/extra_words/extra_word_menu.h"
#include "board/letters/wheel_layout.h"
#include "board/tutorial/learn_manager.h"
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
  OnSelectChar.Add(LineDrawerObj, &LineDrawer::OnEnterMainChar);
  OnSelectChar.Add(this, &LevelManager::OnSelectMainCharIns);
  OnShuffleEnd.Add(this, &LevelManager::OnShuffleEndIns);
}

void LevelManager::AddLocalEvents() {
  OnCreatingWordFinish.Add(this, &LevelManager::OnCreatingWordFinishedIns);
  OnWordFound.Add(this, &LevelManager::OnWordFoundIns);
}

void LevelManager::Play(BoardMode& mode) {
  SetActive(false);  // Takes down any level that is still there.
  Show();
  Stage::Get().ReleaseSpareMemory();  // What the screen under the board drew with.
  mode_ = &mode;
  mode.Start(*this);
  AnimationAnduiHandler->SetTableArt(mode.Look());
}

void LevelManager::OnDisable() {
  ClearLocalEvents();
  if (BoardMode* mode = std::exchange(mode_, nullptr)) mode->Unsubscribe(*this);
  Clear();
  SetActiveNativeBannerHolder(false);
}

void LevelManager::ClearLocalEvents() {
  OnCreatingWordFinish.Remove(this, &LevelManager::OnCreatingWordFinishedIns);
  OnWordFound.Remove(this, &LevelManager::OnWordFoundIns);
}

void LevelManager::Clear() {
  Tiles.clear();
  AllMainCharsObj.clear();
  SelectedMainCharsObj.clear();
  FoundWords.clear();
  LevelFinished = false;
  PatternDraw->ActiveWords.clear();
  PatternDraw->CrossyCellsHolder.clear();
  DestroyChildren(AnswerSection);
  DestroyChildren(MainCharBoard);
}

void LevelManager::CreateMainChars() {
  const QString& letters =
      CurDesign.FirstShuffle.isEmpty() ? CurDesign.MainWord : CurDesign.FirstShuffle;
  const std::vector<QPointF> places = WheelPlaces(letters.size(), CurDesign.MainWord.size());
  for (qsizetype i = 0; i < letters.size(); ++i) {
    auto* letter = Instantiate<MainChar>(MainCharPrefab, MainCharBoard);
    letter->Value = letters[i];
    letter->WordSprite->SetSprite(WordSpriteDictionary[letter->Value]);
    SetLocalPosition(letter, places[i]);
    AllMainCharsObj.push_back(letter);
  }
  AnimationAnduiHandler->Wheel->RotateMainChar();
}

void LevelManager::LockBoard(bool is_lock) {
  for (MainChar* letter : AllMainCharsObj) letter->SetLocked(is_lock);
}

void LevelManager::BaseOnFinishLevel() {
  LockBoard(true);
  LevelFinished = true;
}

void LevelManager::OnCreatingWordStartIns(MainChar* origin) {
  Word.clear();
  SelectedMainCharsObj.clear();
  OnSelectMainCharIns(origin);
}

void LevelManager::OnSelectMainCharIns(MainChar* letter) {
  if (CharExistBefore(letter)) return;
  SelectedMainCharsObj.push_back(letter);
  Word += letter->Value;
  UpdateCreatedWordLabel();
  AnimationAnduiHandler->HoldMainChar(letter);
}

void LevelManager::OnUnselectCharIns(MainChar*) {
  if (!SelectedMainCharsObj.empty()) SelectedMainCharsObj.pop_back();
  Word.chop(1);
  UpdateCreatedWordLabel();
}

void LevelManager::UpdateCreatedWordLabel() { CreatedWordLabel->SetText(Fa::faConvert(Word)); }

bool LevelManager::CharExistBefore(const MainChar* letter) const {
  return std::ranges::count(SelectedMainCharsObj, letter) > 0;
}

bool LevelManager::UnSelectChar(const MainChar* letter) const {
  return SelectedMainCharsObj.size() > 1 && SelectedMainCharsObj.end()[-2] == letter;
}

void LevelManager::OnCreatingWordFinishedIns() {
  // The last word and the win it brings are saved together, or the level could never be ended.
  const StorageManager::Transaction transaction;
  WordCompute();
  SelectedMainCharsObj.clear();
}

void LevelManager::WordCompute() {
  if (!IsMainWord()) {
    OnCheckExtraWord.Raise();
  } else if (FoundWords.size() == CurDesign.Words.size()) {
    OnLevelFinish.Raise();
  }
}

bool LevelManager::IsMainWord() {
  const auto answer = std::ranges::find(CurDesign.Words, Word);
  if (answer == CurDesign.Words.end()) {
    OnWordNotFound.Raise();
    return false;
  }
  const int id = static_cast<int>(answer - CurDesign.Words.begin());
  OnWordFound.Raise(id, Tiles[id], std::ranges::count(FoundWords, Word) > 0);
  return true;
}

void LevelManager::OnWordFoundIns(int word_id, const TileRow&, bool is_duplicate) {
  if (is_duplicate) return;
  FoundWords.push_back(Word);
  FillMainTiles(LabelAnswerWords[word_id], word_id);
  SaveMainWordLog.Raise(word_id);
  // What the flight drew with is given back while the board stays, so that it does not grow with
  // each word.
  Invoke(kWordSettleTime, [] { Stage::Get().ReleaseSpareMemory(); });
}

void LevelManager::FillMainTiles(const QString& word, int tiles_id) {
  for (qsizetype i = 0; i < word.size(); ++i) {
    Tile* tile = Tiles[tiles_id][i];
    tile->WordImg->SetSprite(WordSpriteDictionary[word[i]]);
    tile->Fill = true;
  }
}

void LevelManager::FillTile(const QString& word, int word_id, int tile_id) {
  if (word_id < 0 || word_id >= std::ssize(Tiles)) return;
  if (tile_id < 0 || tile_id >= std::ssize(Tiles[word_id]) || tile_id >= word.size()) return;
  Tile* tile = Tiles[word_id][tile_id];
  tile->WordImg->SetSprite(WordSpriteDictionary[word[tile_id]]);
  tile->ShowLetter();
}

void LevelManager::SolveHintTile(Tile* tile, const QString& hint_value) {
  tile->WordImg->SetSprite(WordSpriteDictionary[hint_value]);
  tile->ShowLetter();
  AnimationAnduiHandler->HintCall(tile);
}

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
  LockBoard(true);
  OnShuffle.Raise();
}

// A finished board stays locked, though its shuffle button still works.
void LevelManager::OnShuffleEndIns() { LockBoard(LevelFinished); }

void LevelManager::ExtraWordBtnClick() {
  ExtraWordMenu::Show();
  ExtraWordMenu::Instance->PopUpShopMenu();
}

QQuickItem* LevelManager::ModeViewItem(const QString& template_name) {
  QPointer<QQuickItem>& view = mode_views_[template_name];
  if (!view) view = Instantiate(Stage::Get().Template(template_name), ModeLayer);
  return view;
}

void LevelManager::MakeSureExitDuringGame() { AnimationAnduiHandler->abandon->popUp(); }

void LevelManager::OnBackPressed() {
  if (mode_ && mode_->OnBackPressed()) return;
  AnimationAnduiHandler->abandon->BackFunctionAbandon();
}

void LevelManager::Leave() {
  if (mode_) mode_->Leave();
}

}  // namespace korvel

#include "moc_level_manager.cpp"
