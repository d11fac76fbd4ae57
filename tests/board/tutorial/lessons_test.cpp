/*
 * Plays the tutorial lessons in real levels and checks that each one guides the player, restricts
 * what can be pressed while it runs, and gives the game back afterwards. StartAt picks the level
 * that triggers a lesson, Read and PressWherePointed walk through its steps, and ExpectFreePlay
 * confirms that nothing stays locked. Progress is judged by the saved list of learned lessons,
 * which decides whether a lesson comes again.
 */
#include "board/tutorial/learn_manager.h"
#include "core/menus/menu_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"
#include "modes/crossword/crossy_level_manager.h"
#include "support/player_test.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class LessonsTest : public PlayerTest {
 protected:
  static LearnManager& Learn() { return *LearnManager::Instance; }

  // The message is all there is to press.
  void Read(Texts text, const QString& shot) {
    WaitUntil([] { return Learn().Message->IsActive(); }, "a message");
    // Back must not dismiss the message; it still has to be there half a second later.
    Play("back; wait 0.5");
    EXPECT_EQ(Learn().Message->Message->Text(), Text(text));
    EXPECT_THAT(Now().buttons, ElementsAre("OnContinueClick"));
    Shot("lesson_" + shot);
    Tap("OnContinueClick");
  }

  // The button is all there is to press, and the hand's finger leads to it.
  void PressWherePointed(Button* button, const QString& shot) {
    Wait(0.45);
    EXPECT_THAT(Now().buttons, ElementsAre(button->Name()));
    const QQuickItem* hand = Learn().HandPointer->Hand;
    bool is_hit = false;
    // Walks 300 units along the hand's own x axis, so the check holds however the hand is turned.
    // One point inside the button is enough.
    for (int ahead = 0; ahead < 300; ++ahead) {
      is_hit |= button->contains(hand->mapToItem(button, QPointF(ahead, 0)));
    }
    EXPECT_TRUE(is_hit);
    Shot("lesson_" + shot);
    Tap(button->Name());
  }

  void ExpectHandOn(int letter) {
    const QPointF place = WorldPosition(Board().Letters()[letter]);
    EXPECT_TRUE(Learn().HandDrawer->IsActive());
    EXPECT_LT((WorldPosition(Learn().HandDrawer) - place).manhattanLength(), 0.1) << letter;
  }

  void ExpectFreePlay() {
    // Seeing the buttons is not proof enough, so a shuffle and a won level follow.
    Wait(2);
    EXPECT_THAT(Now().buttons, IsSupersetOf({"Hint", "ShuffleChars", "ShopBtn", "SettingBtn"}));
    EXPECT_FALSE(MenuManager::Instance->LockBack());
    Play("tap ShuffleChars; wait 2");
    Me().WinLevel();
  }

  void StartOneWordShortOfAFullJar() {
    // The first step needs 5 words, so the next new one fills the jar.
    StartAt(5, 0, [](Profile& profile) { profile.Game.FoundExtraWordCount = 4; });
    Wait(3);
  }
};

TEST_F(LessonsTest, TheFirstWordsAreTakenInTurn) {
  Restart();
  Read(Texts::LEARN_WelcomeToKorvel, "welcome");
  Read(Texts::LEARN_WordHelp, "first_word");
  Wait(0.9);
  ExpectHandOn(0);
  Shot("lesson_trace");
  Wait(1.5);
  // The hand traces سگ, the first and last letters of the wheel, and skips the middle one.
  ExpectHandOn(2);

  // سنگ is a word of this level but not yet its turn, and گس is the right word backwards. Both are
  // refused and the hand starts over.
  for (const char* wrong : {"سنگ", "گس"}) {
    Me().Form(wrong);
    EXPECT_THAT(Now().found, IsEmpty());
    ExpectHandOn(0);
  }
  Me().Form("سگ");
  EXPECT_FALSE(Learn().HandDrawer->IsActive());
  Read(Texts::LEARN_WordHelp2, "second_word");
  Wait(2);
  ExpectHandOn(1);
  Shot("lesson_trace_second");

  Me().Form("سنگ");
  Me().LeaveVictory();
  EXPECT_THAT(Progress().LearnedId, ElementsAre(0));
  Me().OpenCurrentLevel();
  ExpectFreePlay();
}

TEST_F(LessonsTest, TheFirstLessonEndsWhicheverWordWasSavedBeforeARestart) {
  // With either word already found, the lesson must carry on with the one that is left.
  for (const int saved_word : {0, 1}) {
    SCOPED_TRACE(saved_word);
    StartAt(0, 0, [&](Profile& profile) {
      profile.Game.LearnedId = {};
      profile.Game.MainWordLog.Log = {saved_word};
    });
    Me().WinLevel();
    EXPECT_THAT(Progress().LearnedId, ElementsAre(0));
    EXPECT_EQ(Progress().LevelId, 1);
  }
}

TEST_F(LessonsTest, ALessonThatIsLeftFreesTheGameAndComesAgain) {
  Restart();
  // Two messages are passed to reach the tracing, and the level is then left in the middle of it.
  Tap("OnContinueClick");
  Tap("OnContinueClick");
  Wait(1);
  LevelManager::Hide();
  Wait(1);
  EXPECT_FALSE(Learn().IsTeaching());
  EXPECT_FALSE(MenuManager::Instance->LockBack());

  MainLevel::StartNewLevel(0);
  EXPECT_TRUE(Learn().IsTeaching());
  Me().WinLevel();
  EXPECT_THAT(Now().found, ElementsAre("سگ", "سنگ"));
}

TEST_F(LessonsTest, TheLessonsHintCostsNothingAndOnlyThatOne) {
  StartAt(0, 2);
  Read(Texts::LEARN_ButtonsHelp, "hint");
  Read(Texts::LEARN_ButtonsHelp2, "hint_offer");
  PressWherePointed(Learn().HintBtn, "hint_pointer");
  // Nothing can be pressed between the hint and the message that explains it.
  EXPECT_THAT(Now().buttons, IsEmpty());
  Read(Texts::LEARN_AlefHelp, "alef");
  EXPECT_EQ(Progress().HintLog.Log.size(), 1);
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 280);
  EXPECT_EQ(Now().coins, 280);

  Me().BuyHint();
  // The next hint has its normal price: 280 - 45 = 235.
  EXPECT_EQ(Now().coins, 235);
  Restart();
  EXPECT_FALSE(Learn().IsTeaching());
}

TEST_F(LessonsTest, AHintThatCannotBePaidBringsNoCoins) {
  // One coin less than a hint costs.
  StartAt(0, 2, [](Profile& profile) { profile.Wallet.Coin = 44; });
  Me().GetThroughLesson();
  EXPECT_EQ(CurrentProfile().Wallet.Coin, 44);
  ExpectFreePlay();
}

TEST_F(LessonsTest, ShuffleExtraWordsAndShopEachEndInFreePlay) {
  StartAt(1, 4);
  Read(Texts::LEARN_ShuffleHelp, "shuffle");
  // The lesson must go on even when its running animations are cut off.
  Tween::KillAll();
  PressWherePointed(Learn().ShuffleBtn, "shuffle_pointer");
  ExpectFreePlay();

  StartAt(2, 4);
  Read(Texts::LEARN_ExtraInfo, "extra_words");
  ExpectFreePlay();

  StartAt(4, 5);
  Read(Texts::LEARN_ShopHelp, "shop");
  PressWherePointed(Learn().ShopBtn, "shop_pointer");
  WaitForMenu("ShopMenu");
  Play("wait 1.2; back; wait 1");
  ExpectFreePlay();
  EXPECT_THAT(Progress().LearnedId, ElementsAre(4, 2, 3));
}

TEST_F(LessonsTest, TheJarLessonComesOnceWithTheWordThatFillsIt) {
  StartOneWordShortOfAFullJar();
  const std::vector<QString> words = GlobalExtras();
  Me().Form(words.at(0));
  Read(Texts::LEARN_GhandunFull, "jar");
  PressWherePointed(Learn().ExtraWordBtn, "jar_pointer");
  // The jar is opened and closed without a claim, so it stays full. The next word makes 6 and must
  // not bring the lesson back.
  Play("wait 1; back; wait 1");

  Me().Form(words.at(1));
  EXPECT_EQ(Progress().FoundExtraWordCount, 6);
  ExpectFreePlay();
}

TEST_F(LessonsTest, TheJarLessonWaitsWhileThePlayerIsAskedAboutLeaving) {
  StartOneWordShortOfAFullJar();
  const std::vector<QString> words = GlobalExtras();
  {
    // Lives only for this block, so that back is pressed during this one word and not during the
    // later ones.
    QObject mid_swipe;
    Board().OnCreatingWordStart.Add(&mid_swipe, [](auto) { MenuManager::Instance->BackPress(); });
    Me().Form(words.at(0));
  }
  // The word that fills the jar counts, but the question about leaving is on the screen and the
  // lesson holds back.
  ASSERT_EQ(Progress().FoundExtraWordCount, 5);
  Play("wait 1; back; wait 1");

  // A repeated word adds nothing and so does not start the lesson; the next new one does, though
  // the jar was full before it.
  Me().Form(words.at(0));
  EXPECT_FALSE(Learn().IsTeaching());
  Me().Form(words.at(1));
  EXPECT_TRUE(Learn().IsTeaching());
}

TEST_F(LessonsTest, TheCrosswordExplainsItsStartEachTimeAndExtraWordsOnce) {
  // Set once, outside the loop, so the second run remembers what the first one taught.
  GivenProfile();
  for (const bool first_run : {true, false}) {
    Start();
    CrossyLevelManager::Instance->IntroLearnCrossy();
    Wait(2.5);
    EXPECT_EQ(DialogText(), Text(Texts::LEARN_ShuffleLevels));
    Shot("lesson_crossword");
    // Closes the dialog, or the checks below would find this text instead of their own.
    Play("back; wait 1");

    CrossyLevelManager::Instance->CheckExWordCrossy();
    for (const bool first_word : {true, false}) {
      CrossyLevelManager::Instance->OnExWordFound.Raise(/*is_duplicate=*/false);
      Wait(2.5);
      // Of the four raises only the first may explain extra words; after the others no dialog is
      // open.
      const bool is_due = first_run && first_word;
      EXPECT_EQ(DialogText(), is_due ? Text(Texts::LEARN_ExtraHelp) : QString());
      if (is_due) Play("back; wait 1");
    }
  }
}

}  // namespace
}  // namespace korvel
