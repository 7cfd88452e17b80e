// The group box frame's picture made at build time stands in for Qt's own file exactly: same
// pixels, and found where Fusion looks for it.

#include "ui/style_pictures.h"

#include <QApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

class StylePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QPixmapCache::clear(); }

    void primedPictureIsTheOneFusionLoads()
    {
        const QString file = tarnholt::kGroupBoxFramePicture.file;
        QVERIFY(tarnholt::primeGroupBoxFramePicture());
        QPixmap primed;
        QVERIFY(QPixmapCache::find(tarnholt::pixmapCacheKeyOfFile(file), &primed));
        // Fusion makes its pixmap from the file name; it must get the primed one.
        const QPixmap loaded(file);
        QCOMPARE(loaded.cacheKey(), primed.cacheKey());
    }

    void primedPixelsAreTheDecodedFile()
    {
        const QImage decoded = QPixmap(tarnholt::kGroupBoxFramePicture.file).toImage();
        QVERIFY(!decoded.isNull());
        QPixmapCache::clear();
        QVERIFY(tarnholt::primeGroupBoxFramePicture());
        QPixmap primed;
        QVERIFY(QPixmapCache::find(
            tarnholt::pixmapCacheKeyOfFile(tarnholt::kGroupBoxFramePicture.file), &primed));
        QCOMPARE(primed.toImage(), decoded);
    }
};

QTEST_MAIN(StylePicturesTest)
#include "style_pictures_test.moc"
