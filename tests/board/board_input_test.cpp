/*
 * Drives the board with a simulated finger and checks what the player sees and what the game
 * records. The first group opens one small level in its fixture and follows presses, moves and
 * releases through the line, the word label, the events and the log of found words. The second
 * group lets a test mode take over the board, to check crossword layout, borrowed pictures, reuse
 * of tiles and the hint button. Animations run on the game's clock, so the waits are part of each
 * check: they place it before, during or after an effect.
 */
#include "board/letters/wheel_layout.h"
#include "board/level/design_rules.h"
#include "board/tiles/row_layout.h"
#include "core/sound/sound_manager.h"
#include "core/text/fa.h"
#include "engine/scene/stage.h"
#include "engine/scene/transform.h"
#include "modes/steps/challenge_level_manager.h"
#include "support/board_test.h"

#include <QQuickWindow>

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The letters of its wheel are, in order: ب ا ر ا ن.
class BoardInput : public BoardTest {
 protected:
  BoardInput() {
    GivenFrontier(1, 0);
    Start();
    OpenLevel(1, 0,
              DesignClass{.MainWord = "باران",
                          .FirstShuffle = "",
                          .Words = {"باران", "بار", "آب", "انار"},
                          .PlayVoice = true});
  }

  static IngameAnimationAndUiController& View() { return *Board().AnimationAnduiHandler; }
  // The driver is given scene points, so the centre is mapped out of the letter's own coordinates.
  static QPointF Letter(int index) {
    const MainChar* letter = Board().Letters()[index];
    return letter->mapToScene(letter->boundingRect().center());
  }
  static QPointF Middle() {
    // kWheelCentre counts y upwards while item coordinates count it downwards, hence the minus
    // sign.
    return Board().MainCharBoard->mapToScene({kWheelCentre.x(), -kWheelCentre.y()});
  }
  static std::vector<QPointF> Places() {
    std::vector<QPointF> places;
    for (const MainChar* letter : Board().Letters()) places.push_back(LocalPosition(letter));
    return places;
  }
  static QImage Frame() { return Stage::Get().Window().grabWindow(); }
};

TEST_F(BoardInput, TheLineAndTheWordFollowTheFingerForwardsAndBack) {
  // A reference, not a copy: each check below sees the line as it is at that moment.
  const QPolygonF& line = Board().LineDrawerObj->MainPoints;
  const std::vector<QPointF> places = Places();
  driver->PressAt(Letter(0));
  driver->MoveTo(Letter(1));
  driver->MoveTo(Letter(2));
  // Still within the third letter, so the line ends at that letter's place and gets no fourth
  // point for the finger.
  driver->MoveTo(Letter(2) + QPointF(20, 0));
  EXPECT_THAT(line, ElementsAre(places[0], places[1], places[2]));
  EXPECT_EQ(Board().CreatedWordLabel->Text(), Fa::faConvert("بار"));
  EXPECT_FLOAT_EQ(SoundManager::Instance->EnvSound.Pitch(), 1.6f);

  driver->MoveTo(Letter(0));  // Chosen already, and not the one before the last.
  // Away from the letters the line gains a loose end at the finger, here the centre of the wheel.
  driver->MoveTo(Middle());
  EXPECT_EQ(Board().Word(), "بار");
  EXPECT_THAT(line, ElementsAre(places[0], places[1], places[2], kWheelCentre));
  Wait(0.4);
  Shot("board_swipe");
  EXPECT_EQ(Frame().pixelColor(Middle().toPoint()), QColor(Qt::white));

  // Going back to the letter before the last one drops the last: بار becomes با, and one more step
  // back leaves ب.
  driver->MoveTo(Letter(1));
  EXPECT_EQ(Board().Word(), "با");
  driver->MoveTo(Letter(0));
  driver->MoveTo(Middle());
  EXPECT_EQ(Board().Word(), "ب");
  EXPECT_THAT(line, ElementsAre(places[0], kWheelCentre));

  driver->ReleaseAt(Middle());
  EXPECT_FLOAT_EQ(SoundManager::Instance->EnvSound.Pitch(), 1);
  Wait(0.6);
  EXPECT_EQ(Board().CreatedWordLabel->Text(), "");
  // The middle was white while the line ran through it, so another colour shows that the line is
  // gone from the screen.
  EXPECT_NE(Frame().pixelColor(Middle().toPoint()), QColor(Qt::white));
}

// The swipes build on each other in one level: the duplicate needs the find before it, and the
// finish comes only when the fourth word joins the other three. Ids follow word length, not the
// order of the design: آب is 0, بار 1, انار 2 and باران 3. The wheel has only plain alefs, so اب
// counts as آب.
TEST_F(BoardInput, EachResultRaisesItsEventsAndColoursTheBandAndTheLine) {
  QStringList heard;
  Board().OnWordFound.Add(&Board(), [&](int id, const TileRow&, bool is_duplicate) {
    heard << (is_duplicate ? "again " : "found ") + QString::number(id);
  });
  Board().OnWordNotFound.Add(&Board(), [&] { heard << "none"; });
  Board().OnCheckExtraWord.Add(&Board(), [&] { heard << "extra?"; });
  Board().OnLevelFinish.Add(&Board(), [&] { heard << "finish"; });

  const WordLabel& band = *View().wordLabel;
  const struct {
    QString word;
    QString events;
    QColor color;
  } swipes[] = {{"ب", "none, extra?", band.WordNotFoundColorLabel},
                {"آب", "found 0", band.WordFoundColorLabel},
                {"اب", "again 0", band.WordDuplicatedColorLabel},
                {"انار", "found 2", band.WordFoundColorLabel},
                {"بار", "found 1", band.WordFoundColorLabel},
                {"باران", "found 3, finish", band.WordFoundColorLabel}};
  for (const auto& swipe : swipes) {
    heard.clear();
    Swipe(swipe.word);
    EXPECT_EQ(heard.join(", "), swipe.events);
    EXPECT_EQ(band.Color(), swipe.color);
    EXPECT_EQ(Board().LineDrawerObj->LineManager->Color(), swipe.color);
  }
  // The words stand in the order they were found, with ids 0, 2, 1, 3.
  EXPECT_THAT(Now().found, ElementsAre("آب", "انار", "بار", "باران"));
}

// A refused word leaves its colour and text on the label for a moment and then clears them. The
// first test finds the label empty 0.6 seconds after a release; here 0.8 seconds pass, but the new
// press at 0.2 must have stopped that clearing.
TEST_F(BoardInput, AQuickNextSwipeIsNotWipedByTheLastOnesResult) {
  Swipe("رن");
  Wait(0.2);
  driver->PressAt(Letter(0));
  Wait(0.6);
  EXPECT_EQ(View().wordLabel->Color(), View().wordLabel->NormalColorLabel);
  EXPECT_EQ(Board().CreatedWordLabel->Text(), Fa::faConvert("ب"));
}

TEST_F(BoardInput, TheWholeWordIsPraisedBeforeItsTilesFill) {
  Swipe("باران");
  Wait(0.6);
  Shot("board_praise");
  EXPECT_TRUE(View().anouncment->IsActive());
  // Row 3 is the longest word. Its five dots are tiles still hidden although the word has been
  // accepted.
  EXPECT_EQ(ShownRows()[3], ".....");
  Wait(2);
  EXPECT_EQ(ShownRows()[3], "باران");
  EXPECT_FALSE(View().anouncment->IsActive());
}

// The second tap comes 0.3 seconds into the first shuffle and must neither restart it nor add
// another end. At about 1.0 seconds the letters still refuse a swipe, and 0.2 seconds later they
// accept one.
TEST_F(BoardInput, TwoQuickShufflesAreOneAndLockTheLettersMeanwhile) {
  int ends = 0;
  Board().OnShuffleEnd.Add(&Board(), [&] { ++ends; });
  const std::vector<QPointF> before = Places();
  Play("tap ShuffleChars; wait 0.3; tap ShuffleChars; wait 0.7");
  EXPECT_EQ(driver->Swipe("بار"), "the letters cannot be touched now");
  Play("wait 0.2; swipe بار; wait 1");
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(Now().found, ElementsAre("بار"));
  EXPECT_NE(Places(), before);
  // Same places in another order: a shuffle swaps the letters among the existing places and makes
  // no new ones.
  EXPECT_THAT(Places(), testing::UnorderedElementsAreArray(before));
}

TEST_F(BoardInput, AToastAskedForDuringAnotherIsDropped) {
  const QQuickItem* toast = View().DuplicatedWordError->Body;
  View().OnExtraWordDuplicate();
  Wait(1.2);
  Shot("board_toast");
  EXPECT_EQ(WorldPosition(toast), QPointF(0, 4.5));
  ChallengeLevelManager::Instance->OnDcMinLength.Raise();
  Wait(2);
  // By now 3.2 seconds have passed since the first toast, and 2 since the second request. Nothing
  // may show, so the second was neither queued nor allowed to prolong the first.
  EXPECT_FALSE(toast->isVisible());
}

// The release arrives after the board was hidden in mid-swipe, so the half-made word must not
// reach the log. Reopening the level then shows that the broken swipe left nothing behind that
// blocks the next one.
TEST_F(BoardInput, ClosingTheBoardUnderTheFingerChecksNoWord) {
  driver->PressAt(Letter(1));
  driver->MoveTo(Letter(0));
  LevelManager::Hide();
  driver->ReleaseAt(Middle());
  EXPECT_THAT(CurrentProfile().Game.MainWordLog.Log, IsEmpty());
  OpenLevel(1, 0);
  Swipe(Now().words[0]);
  EXPECT_THAT(CurrentProfile().Game.MainWordLog.Log, ElementsAre(0));
}

// What the other modes do with the board.
// A mode of the test's own that lays its design out as a crossword, on the plate and table of
// pictures it brings.
struct CrosswordOnTheBoard : BoardMode {
  explicit CrosswordOnTheBoard(CrossyLevelDataModel design) : design(std::move(design)) {}

  // The board gets its words first and the crossword layout after them. The result is kept in a
  // field because Start returns nothing and the test needs to see it.
  void Start(LevelManager& board) override {
    board.SetLevel(
        WordBoard(PrepareDesign({.MainWord = "باران"}, design.GetWords()), design.GetWords()));
    laid_out = board.LayOutCrossword(design, "board/tile_empty");
  }
  BoardLook Look() const override {
    return {.background = "seasons/background_5",
            .plate = plate,
            .table = BoardLook::OtherTable(),
            .word_chest = true};
  }
  void Leave() override {}
  void Unsubscribe(LevelManager&) override {}

  CrossyLevelDataModel design;
  Sprite plate = BoardLook::OtherPlate();
  bool laid_out = false;
};

class BoardOfAMode : public BoardTest {
 protected:
  BoardOfAMode() {
    GivenFrontier(3, 0);
    Start();
    LevelManager::Show();
  }
  // A mode outlives its play.
  ~BoardOfAMode() override {
    // A destructor's body runs before the members are destroyed, so the board is switched off
    // while the crossword still exists. The check covers the case that there is no board.
    if (LevelManager::Instance) LevelManager::Instance->SetActive(false);
  }

  std::optional<CrosswordOnTheBoard> crossword;
};

// A place is row, then column; direction 0 runs along the row and 1 down the column. نان starts in
// row 3 of 5 and would need rows 3, 4 and 5, so the whole design is refused and no tile is left
// behind. Without it the other four words fit.
TEST_F(BoardOfAMode, ACrosswordIsPlayedOnSharedTiles) {
  CrossyLevelDataModel design;
  design.Options.Pattern.TableSize = {5, 5};
  design.Words = {{"باران", {0, {0, 0}}},
                  {"آب", {1, {0, 1}}},
                  {"انبار", {1, {0, 3}}},
                  {"ابر", {0, {4, 1}}},
                  {"نان", {1, {3, 0}}}};
  EXPECT_FALSE(Board().PatternDraw->DrawCrossyPattern(design, "board/tile_empty"));
  EXPECT_THAT(Board().AnswerSection->childItems(), IsEmpty());

  design.Words.pop_back();
  Board().Play(crossword.emplace(design));
  ASSERT_TRUE(crossword->laid_out);
  Swipe("آب");
  Swipe("انبار");
  Wait(1.5);
  // Only آب and انبار were swiped. باران shows its second and fourth letters and ابر its last,
  // since those tiles are shared with the found words.
  EXPECT_THAT(ShownRows(), ElementsAre(".ا.ا.", "اب", "انبار", "..ر"));
  Shot("board_crossword");
}

TEST_F(BoardOfAMode, AModeDressesTheBoardInPicturesItHasDownloaded) {
  CrossyLevelDataModel design;
  design.Options.Pattern.TableSize = {3, 3};
  design.Words = {{"بار", {0, {0, 0}}}, {"ابر", {1, {0, 1}}}};
  QImage plate(96, 96, QImage::Format_ARGB32_Premultiplied);
  plate.fill(Qt::darkCyan);
  // The plate has to be replaced before Play, which is when the board takes the mode's look.
  crossword.emplace(design).plate = plate;
  Board().Play(*crossword);
  EXPECT_EQ(Board().AnimationAnduiHandler->PlateImg->GetSprite(), Sprite(plate));
  EXPECT_EQ(Board().AnimationAnduiHandler->TableImg->GetSprite(), BoardLook::OtherTable());
}

// Words of 1 to 8 letters are added one at a time, and the first tile must be the same object
// throughout. QPointer turns null if the tile is deleted, so a new tile at the same address cannot
// pass for it.
TEST_F(BoardOfAMode, RowsLaidAnewKeepTheirTiles) {
  std::vector<QString> words = {"a"};
  Board().LayOutRows(1, words);
  const QPointer<Tile> first = Board().Rows()[0][0];
  for (int count = 2; count <= 8; ++count) {
    words.emplace_back(count, 'a');
    Board().LayOutRows(GetColCount(count), SortByCol(words, GetColCount(count)));
    Wait(0.1);
    ASSERT_TRUE(first && Board().Rows()[0][0] == first);
    // A child for each row, until the second column does away with the rows.
    EXPECT_EQ(Board().AnswerSection->childItems().size(), count < 8 ? count : 36);
  }
}

TEST_F(BoardOfAMode, AModeWithoutBoardHintsHasNoHintButton) {
  Wait(1);
  // Each state comes twice, so the button must return after being taken away and go again after
  // that.
  for (const bool has_hint : {false, true, false, true}) {
    Board().AnimationAnduiHandler->SetTableArt({.hint_button = has_hint});
    EXPECT_EQ(CanTap("Hint"), has_hint);
  }
}

}  // namespace
}  // namespace korvel
