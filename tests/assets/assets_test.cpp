/*
 * Checks the fourteen sign pictures and the program icon against the committed image files. Each
 * entry number from 1 to 14 follows the SignId order and must have a 124x127 jpeg resource and a
 * 248x254 "@2x" one. The list chooses between them by device pixel ratio, reuses the pixmap it has
 * already decoded, and gives a null pixmap and an empty label for any number outside 1 to 14. The
 * helpers convert both sides to RGB32, so pixel comparisons do not depend on the format each
 * loader chose.
 */
#include "assets/sign_pictures.h"

#include <QtTest>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdlib>

using namespace tarnholt;

// This lets SignId serve as a column type in the QTest data tables.
Q_DECLARE_METATYPE(tarnholt::SignId)

namespace {

QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Mean difference per colour component, 0 to 255.
double imageDistance(const QImage &a, const QImage &b)
{
    // The loops walk the left image's size, and every caller passes two images of the same size.
    const QImage left = asRgb(a), right = asRgb(b);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Worked example: if every component of every pixel differs by 30, each pixel adds 90 to the
    // sum, and dividing by three components per pixel gives back 30.
    return sum / (3.0 * left.width() * left.height());
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void doubleSize_data() { entries_data(); }
    void doubleSize();
    void ratios_data();
    void ratios();
    void picturesAreDistinct();
    void pictureIsDecodedOnce();
    void outOfRange_data();
    void outOfRange();
    void programIcon();
};

void AssetsTest::entries_data()
{
    QTest::addColumn<SignId>("sign");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("label");

    const std::pair<SignId, const char *> rows[] = {
        {SignId::Stag, "stag"},   {SignId::Crane, "crane"}, {SignId::Seal, "seal"},
        {SignId::Bear, "bear"},   {SignId::Adder, "adder"}, {SignId::Bee, "bee"},
        {SignId::Otter, "otter"}, {SignId::Cat, "cat"},     {SignId::Salmon, "salmon"},
        {SignId::Swan, "swan"},   {SignId::Goose, "goose"}, {SignId::Owl, "owl"},
        {SignId::Raven, "raven"}, {SignId::Wren, "wren"},
    };
    int entry = 0;
    for (const auto &[sign, animal] : rows) {
        ++entry;
        // The row tag is the bare animal name and the label adds ".jpg", e.g. entry 1 is "stag"
        // with label "stag.jpg".
        QTest::newRow(animal) << sign << entry << QString::fromLatin1(animal) + ".jpg";
    }
}

void AssetsTest::entries()
{
    QFETCH(SignId, sign);
    QFETCH(int, entry);
    QFETCH(QString, label);

    const SignPictureList list;
    QCOMPARE(list.count(), 14);
    QCOMPARE(signNumber(sign), entry);
    QCOMPARE(list.label(entry), label);

    // The resource is probed before decoding, so its stored format and pixel size are checked on
    // the file itself, not on what picture() makes of it.
    QImageReader reader(QStringLiteral(":/pictures/") + label);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(124, 127));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), list.imageSize());
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY(!image.isGrayscale());

    // The entry shows the committed picture of that animal, whatever the resource is called.
    const QImage committed(QStringLiteral(TARNHOLT_PICTURES_DIR "/") + label);
    QVERIFY(!committed.isNull());
    // The committed file is found through the build-supplied folder, so a renamed or swapped
    // resource still fails here if the pixels differ.
    QCOMPARE(asRgb(list.picture(signNumber(sign)).toImage()), asRgb(committed));
}

void AssetsTest::doubleSize()
{
    QFETCH(int, entry);
    QFETCH(QString, label);

    const QString file = label.chopped(4) + "@2x.jpg";
    QImageReader reader(QStringLiteral(":/pictures/") + file);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(248, 254));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY(!image.isGrayscale());

    const SignPictureList list;
    const QPixmap sharp = list.picture(entry, 2.0);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    // A ratio-2 pixmap still lays out at the small size, 124x127 logical pixels.
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(list.imageSize()));
    QImage committed(QStringLiteral(TARNHOLT_PICTURES_DIR "/") + file);
    QVERIFY(!committed.isNull());
    // The file name sets the ratio only when QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is unset.
    committed.setDevicePixelRatio(2);
    QCOMPARE(asRgb(sharp.toImage()), asRgb(committed));

    // Brought down to the small size it must look most like its own animal's small picture.
    const QImage reduced =
        image.scaled(list.imageSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int nearest = 0;
    // Starting above the 255 maximum makes the first entry always become the nearest, and a tie
    // keeps the lower entry because only a strictly smaller distance replaces it.
    double nearestDistance = 256;
    for (int other = 1; other <= list.count(); ++other) {
        const double distance = imageDistance(reduced, list.picture(other).toImage());
        if (distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    // This catches a double-size file that holds another animal's picture, which the pixel
    // comparison against its own committed file would not notice if both were swapped.
    QVERIFY2(nearest == entry, qPrintable(file + " looks like " + list.label(nearest)));
}

void AssetsTest::ratios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("pictureRatio");

    // In these rows a ratio at or below 1 gets the single picture and any ratio above 1 gets the
    // double one, with 3.0 still given ratio 2.
    QTest::newRow("plain screen") << 1.0 << 1.0;
    QTest::newRow("below one") << 0.5 << 1.0;
    QTest::newRow("one and a half") << 1.5 << 2.0;
    QTest::newRow("two") << 2.0 << 2.0;
    QTest::newRow("three") << 3.0 << 2.0;
}

void AssetsTest::ratios()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, pictureRatio);

    const SignPictureList list;
    const QPixmap picture = list.picture(7, ratio);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(list.imageSize()));
    // At ratio 1 the very pixmap that plain picture(7) returns is expected, shown by the shared
    // cache key.
    if (pictureRatio == 1.0)
        QCOMPARE(picture.cacheKey(), list.picture(7).cacheKey());
}

void AssetsTest::picturesAreDistinct()
{
    const SignPictureList list;
    for (int a = 1; a <= list.count(); ++a) {
        for (int b = a + 1; b <= list.count(); ++b) {
            // This compares all 91 pairs of the 14 pictures, each pair once.
            QVERIFY2(asRgb(list.picture(a).toImage()) != asRgb(list.picture(b).toImage()),
                     qPrintable(list.label(a) + " and " + list.label(b) + " are the same"));
        }
    }
}

void AssetsTest::pictureIsDecodedOnce()
{
    const SignPictureList list;
    const QPixmap first = list.picture(10);
    QVERIFY(!first.isNull());
    // An equal cache key shows that the second call reused the decoded pixmap; another entry and
    // the double size of the same entry each keep one of their own.
    QCOMPARE(list.picture(10).cacheKey(), first.cacheKey());
    QVERIFY(list.picture(14).cacheKey() != first.cacheKey());

    const QPixmap sharp = list.picture(10, 2.0);
    QVERIFY(sharp.cacheKey() != first.cacheKey());
    QCOMPARE(list.picture(10, 2.0).cacheKey(), sharp.cacheKey());
}

void AssetsTest::outOfRange_data()
{
    QTest::addColumn<int>("entry");

    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    // 15 is one past the 14 entries, and every invalid number must give a null pixmap at either
    // ratio and an empty label.
    QTest::newRow("one past the wren") << 15;
}

void AssetsTest::outOfRange()
{
    QFETCH(int, entry);

    const SignPictureList list;
    QVERIFY(list.picture(entry).isNull());
    QVERIFY(list.picture(entry, 2.0).isNull());
    QVERIFY(list.label(entry).isEmpty());
}

void AssetsTest::programIcon()
{
    const auto committed = [](int size) {
        // The 32 pixel icon has its own file, and the larger ones come from the hicolor tree,
        // where %1 is filled twice, e.g. "48x48".
        const QString file = size == 32
                                 ? QStringLiteral(TARNHOLT_ICONS_DIR "/tarnholt-32.png")
                                 : QStringLiteral(TARNHOLT_ICONS_DIR
                                                  "/hicolor/%1x%1/apps/com.orrelsoft.tarnholt.png")
                                       .arg(size);
        return QPixmap(file, "PNG").toImage();
    };

    // The window icon: the sizes of a frame and a task bar, each the committed PNG to the pixel.
    const QIcon icon = tarnholt::programIcon();
    QVERIFY(!icon.isNull());
    // The icon holds exactly these three sizes, in this order, and no others.
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (int size : {32, 48, 64}) {
        QVERIFY2(!committed(size).isNull(), qPrintable(QString::number(size)));
        QCOMPARE(icon.pixmap(QSize(size, size)).toImage(), committed(size));
    }

    // The picture in a window draws on the large sizes where the screen is scaled.
    for (int size : {128, 256}) {
        // Asking for half the size at ratio 2 must yield the full-size committed file, e.g. 64x64
        // logical gives the 128 pixel PNG.
        const QPixmap picture = programIconPicture(QSize(size / 2, size / 2), 2.0);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // The format and ratio are matched to the committed image, so the comparison below turns
        // on the pixels alone.
        QImage pixels = picture.toImage().convertToFormat(committed(size).format());
        pixels.setDevicePixelRatio(1);
        QCOMPARE(pixels, committed(size));
    }
    // At ratio 1 the picture keeps exactly the requested size.
    QCOMPARE(programIconPicture(QSize(32, 32), 1.0).size(), QSize(32, 32));
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
