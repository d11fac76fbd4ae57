// What the game's memory is measured over, beside the empty window: a window that, like the game's
// first screen, rasterises a few of its drawings and sets a line of text. It tells of its first
// frame as the game does.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

namespace {

// The main menu's background, logo and mascot, at the sizes it draws them (the background at three
// quarters), and its play button's caption.
constexpr const char* kScene = R"(
import QtQuick
Window {
    width: 720; height: 1280; visible: true
    Image { source: pictures + "menu/background.svg"; anchors.fill: parent; sourceSize: Qt.size(540, 960) }
    Image { source: pictures + "menu/logo.svg"; x: 80; y: 100; sourceSize: Qt.size(560, 300) }
    Image { source: pictures + "mascot/ruvik.svg"; x: 215; y: 410; sourceSize: Qt.size(290, 377) }
    Text { text: "شروع بازی"; font.family: "Nazli"; font.pixelSize: 52; x: 250; y: 830 }
}
)";

}  // namespace

int main(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  // The game's fonts, found as the game finds them.
  const QDir root(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath(".."));
  qputenv("FONTCONFIG_FILE", root.filePath("config/fonts.conf").toLocal8Bit());
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine qml;
  qml.rootContext()->setContextProperty(
      "pictures", QUrl::fromLocalFile(root.filePath("content/pictures") + '/').toString());
  qml.loadData(kScene);
  auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
  if (!window) return EXIT_FAILURE;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] { qInfo("first frame drawn"); });
  return QGuiApplication::exec();
}
