// Build-time tool: decodes the icon's PNG files and writes them out as C++ arrays of ready
// pixels, so that the program hands the window icon to the platform without decoding a file.
//
//   icon_pixels OUTPUT.cpp SIZE=FILE.png...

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
        // Kept as a pixmap keeps them, premultiplied where they have alpha: the pixmap made from
        // them is the same as one made from the PNG, and making it converts nothing.
        if (image.hasAlphaChannel())
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        arrayText << "alignas(4) const uchar kPixels" << size << "[] = {";
        const auto *bytes = image.constBits();
        for (qsizetype b = 0; b < image.sizeInBytes(); ++b)
            arrayText << (b % 24 == 0 ? "\n    " : " ") << int(bytes[b]) << ',';
        arrayText << "\n};\n\n";
        tableText << "    {" << size << ", " << image.bytesPerLine() << ", QImage::Format("
                  << int(image.format()) << "), kPixels" << size << "},\n";
    }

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
    return out.status() == QTextStream::Ok ? 0 : 1;
}
