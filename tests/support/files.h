#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace korvel {

// Empty when the file cannot be read.
inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFileInfo(path).dir().mkpath(".");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
}

// The files that lie directly in a folder, by their paths.
using FileContents = std::map<QString, QByteArray>;

inline FileContents ReadFiles(const QString& folder) {
  FileContents files;
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
    files[file.filePath()] = ReadFile(file.filePath());
  }
  return files;
}

inline void WriteFiles(const FileContents& files) {
  for (const auto& [path, bytes] : files) WriteFile(path, bytes);
}

// The build folder links to config, content and fixtures.
inline QString BuildPath(const QString& name) {
  return QCoreApplication::applicationDirPath() + "/../" + name;
}

}  // namespace korvel
