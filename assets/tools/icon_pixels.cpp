// Build-time tool: decodes the icon's PNG files and writes them out as C++ arrays of ready
// pixels, so that the program hands the window icon to the platform without decoding a file.
//
//   icon_pixels OUTPUT.cpp SIZE=FILE.png...

#include "pixel_array.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUTPUT.cpp SIZE=FILE.png...\n");
        return 2;
    }
    QString arrays;
    QString table;
    QTextStream arrayText(&arrays);
    QTextStream tableText(&table);
    // Arguments from index 2 on are the icons; argv[1] is the output path. Rows enter the table in
    // argument order, and the header promises smallest to largest, so the sizes must be passed in
    // that order.
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(u'=');
        const int size = argument.left(equals).toInt();
        const QString file = argument.mid(equals + 1);
        QImage image(file, "PNG");
        if (equals < 0 || image.isNull() || image.size() != QSize(size, size)) {
            std::fprintf(stderr, "icon_pixels: %s is no %d by %d PNG\n", qPrintable(file), size,
                         size);
            return 1;
        }
        readyPixels(image);
        writePixelArray(arrayText, QStringLiteral("kPixels%1").arg(size), image);
        // The row's fields follow IconPixels' order: size, bytesPerLine, format, pixels.
        tableText << "    {" << size << ", " << image.bytesPerLine() << ", QImage::Format("
                  << int(image.format()) << "), kPixels" << size << "},\n";
    }

    // The output is opened only after every input has been read, so a bad PNG leaves an earlier
    // output file untouched.
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Written by icon_pixels from the icon's PNG files; not to be edited.\n\n"
           "#include \"assets/program_icon_pixels.h\"\n\n"
           "namespace tarnholt {\n\nnamespace {\n\n"
        << arrays
        << "} // namespace\n\n"
           "const std::array<IconPixels, kProgramIconSizeCount> kProgramIconPixels = {{\n"
        << table << "}};\n\n} // namespace tarnholt\n";
    // A failed write shows up only in the stream's status, so it is checked here.
    return out.status() == QTextStream::Ok ? 0 : 1;
}
