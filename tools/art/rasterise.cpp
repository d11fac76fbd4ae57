// Draws SVG pictures as PNG files at their own size: rasterise OUT_DIR IN.svg...
// For servers that hand out pictures, which the game takes as PNG or JPEG only.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fputs("usage: rasterise OUT_DIR IN.svg...\n", stderr);
    return 2;
  }
  const QString out_dir = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const QString in = QString::fromLocal8Bit(argv[i]);
    QSvgRenderer svg(in);
    if (!svg.isValid()) {
      std::fprintf(stderr, "not a picture: %s\n", argv[i]);
      return 1;
    }
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    if (!image.save(out_dir + '/' + QFileInfo(in).completeBaseName() + ".png")) return 1;
  }
  return 0;
}
