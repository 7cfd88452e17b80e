// Build-time tool: decodes the picture from which the Fusion style draws every group box's frame,
// out of the Qt Widgets library the program is built against, and writes it as a C++ array of
// ready pixels together with the size and date of the file it came from.
//
//   style_pixels OUTPUT.cpp

#include "pixel_array.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: style_pixels OUTPUT.cpp\n");
        return 2;
    }
    // Loads Qt Widgets, whose resources hold the picture.
    (void)QStyleFactory::keys();
    const QString file =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(file);
    QImage image(file, "PNG");
    readyPixels(image);

    QString text;
    QTextStream out(&text);
    out << "// Written by style_pixels from Qt Widgets' resources; not to be edited.\n\n"
           "#include \"ui/style_pictures.h\"\n\n"
           "namespace tarnholt {\n\n";
    if (image.isNull()) {
        // A Qt that draws its group boxes otherwise: there is nothing to put in the cache.
        out << "const StylePicture kGroupBoxFramePicture = {QStringLiteral(\"" << file
            << "\"), -1, 0, 0, 0, 0, QImage::Format_Invalid, nullptr};\n\n";
    } else {
        out << "namespace {\n\n";
        writePixelArray(out, QStringLiteral("kPixels"), image);
        out << "} // namespace\n\n"
            << "const StylePicture kGroupBoxFramePicture = {QStringLiteral(\"" << file << "\"), "
            << info.size() << ", " << info.lastModified().toSecsSinceEpoch() << ", "
            << image.width() << ", " << image.height() << ", " << image.bytesPerLine()
            << ", QImage::Format(" << int(image.format()) << "), kPixels};\n\n";
    }
    out << "} // namespace tarnholt\n";

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        output.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "style_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
