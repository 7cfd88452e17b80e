#include "assets/sign_pictures.h"

#include <QtTest>

#include <QFile>
#include <QImage>
#include <QImageReader>

using namespace tarnholt;

Q_DECLARE_METATYPE(tarnholt::SignId)

namespace {

QImage Rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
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
    QCOMPARE(SignNumber(sign), entry);
    QCOMPARE(list.label(entry), label);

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
    QCOMPARE(Rgb(list.picture(SignNumber(sign)).toImage()), Rgb(committed));
}

void AssetsTest::picturesAreDistinct()
{
    const SignPictureList list;
    for (int a = 1; a <= list.count(); ++a) {
        for (int b = a + 1; b <= list.count(); ++b) {
            QVERIFY2(Rgb(list.picture(a).toImage()) != Rgb(list.picture(b).toImage()),
                     qPrintable(list.label(a) + " and " + list.label(b) + " are the same"));
        }
    }
}

void AssetsTest::pictureIsDecodedOnce()
{
    const SignPictureList list;
    const QPixmap first = list.picture(10);
    QVERIFY(!first.isNull());
    QCOMPARE(list.picture(10).cacheKey(), first.cacheKey());
    QVERIFY(list.picture(14).cacheKey() != first.cacheKey());
}

void AssetsTest::outOfRange_data()
{
    QTest::addColumn<int>("entry");

    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the wren") << 15;
}

void AssetsTest::outOfRange()
{
    QFETCH(int, entry);

    const SignPictureList list;
    QVERIFY(list.picture(entry).isNull());
    QVERIFY(list.label(entry).isEmpty());
}

void AssetsTest::programIcon()
{
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));

    const QPixmap pixmap = ProgramIconPixmap();
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(32, 32));

    // The scalable source travels with the program for the desktop's sake.
    QVERIFY(QFile::exists(QStringLiteral(":/icons/tarnholt.svg")));
}

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
