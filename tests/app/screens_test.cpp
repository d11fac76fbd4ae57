/*
 * Starts the whole game through the fixture and checks the scene that results: that screens
 * instantiate, that their buttons have handlers and their pictures render, which menus exist right
 * after a start, and that touches land after a resize. Stage holds the one scene the tests share
 * with the game. Screens the start did not make are added to that same tree, so a single recursive
 * walk at the end covers both kinds. Whether GivenProfile runs before Start decides if the game
 * opens on the main menu or on the account check.
 */
#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>

#include "core/menus/menu.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/picture.h"
#include "support/game_test.h"

namespace korvel {
namespace {

using ScreensTest = GameTest;

void CheckWiring(QQuickItem* item) {
  if (auto* button = qobject_cast<Button*>(item)) {
    EXPECT_TRUE(button->HasHandler()) << "no handler " << button->Name().toStdString();
  }
  if (const auto* picture = qobject_cast<Picture*>(item); picture && !picture->Source().isEmpty()) {
    EXPECT_FALSE(picture->GetSprite().Render({8, 8}).isNull());
  }
  for (QQuickItem* child : item->childItems()) CheckWiring(child);
}

bool IsMenuClass(const QString& name) {
  // The lookup goes by pointer type, such as korvel::MainMenu*. A name that is not registered has
  // no meta-object and so counts as no menu.
  const QMetaObject* type = QMetaType::fromName(("korvel::" + name + '*').toLatin1()).metaObject();
  return type && type->inherits(&MenuBase::staticMetaObject);
}

// The fixture turns every QML warning into a failure.
TEST_F(ScreensTest, EveryScreenBuildsWithItsHandlersAndPictures) {
  GivenProfile();
  Start();
  QQuickItem* scene = Stage::Get().Scene();
  QStringList built;
  for (const MenuBase* menu : scene->findChildren<MenuBase*>()) built += menu->ClassName();

  QFileInfoList files;
  for (const QFileInfo& module : QDir(":/qml/Korvel").entryInfoList(QDir::Dirs)) {
    files += QDir(module.filePath() + "/Ui").entryInfoList({"*.qml"});
  }
  files += QDir(":/qml/Korvel/App").entryInfoList({"*.qml"});
  EXPECT_GT(files.size(), 50);
  for (const QFileInfo& file : files) {
    const QString name = file.baseName();
    QQmlComponent* source = Stage::Get().Template(name);
    EXPECT_TRUE(source->isReady()) << source->errorString().toStdString();
    // A file that is no menu only has to compile. A menu the start has already made is skipped, so
    // the scene does not get a second one.
    if (!IsMenuClass(name) || built.contains(name)) continue;
    EXPECT_TRUE(Instantiate(source, scene, {{"visible", false}})) << name.toStdString();
    built += name;
  }
  EXPECT_THAT(built, testing::IsSupersetOf({"MainMenu", "ExitMenu"}));
  CheckWiring(scene);
}

// Every object in the scene costs start time and memory, so a page is made when it is first opened.
TEST_F(ScreensTest, TheStartMakesOnlyWhatTheMainMenuShows) {
  for (const bool first_start : {true, false}) {
    if (!first_start) GivenProfile();
    Start();
    WaitForMenu(first_start ? "EnteranceAccountCheckMenu" : "MainMenu");
    QStringList made;
    for (const MenuBase* menu : Stage::Get().Scene()->findChildren<MenuBase*>()) {
      made += menu->ClassName();
    }
    EXPECT_THAT(made, testing::ElementsAre(first_start ? "EnteranceAccountCheckMenu" : "MainMenu"));
    const qsizetype items = Stage::Get().Scene()->findChildren<QQuickItem*>().size();
    EXPECT_LT(items, 400) << "items at the start";
    Stop();
  }
}

TEST_F(ScreensTest, TouchesFindTheCanvasInAWindowOfAnyShape) {
  GivenProfile();
  Start();
  for (const auto& [size, name] :
       {std::pair{QSize(1280, 720), "window_wide"}, {{300, 620}, "window_small"}}) {
    Stage::Get().Window().resize(size);
    // The content item follows the window later than the resize call, and a tap sent before that
    // would use the old geometry.
    WaitUntil(
        [width = size.width()] { return Stage::Get().Window().contentItem()->width() == width; });
    Wait(1.5);
    Shot(name);
    Tap("ExitGameBtn");
    Tap("OnCancelClick");
    WaitForMenu("MainMenu");
  }
}

}  // namespace
}  // namespace korvel
