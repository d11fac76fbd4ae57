// What the game's start and memory are measured against. It tells of its first frame as the game
// does.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData("import QtQuick; Window { width: 720; height: 1280; visible: true }");
  auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
  if (!window) return EXIT_FAILURE;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] { qInfo("first frame drawn"); });
  return QGuiApplication::exec();
}
