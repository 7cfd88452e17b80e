#pragma once

#include "site/page_opener.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace tarnholt {

// A label that opens something when clicked: underlined, with a pointing hand.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Text and background colours; an invalid background leaves the label transparent.
    void setColours(const QColor &text, const QColor &background = QColor());

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// How a link label looks.
struct LinkLook {
    QFont font;
    QColor text;
    QColor background = {}; // invalid: the label is transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = true;
};

// A link label at its twips rectangle, with its object name, that opens one of the
// publisher's pages when clicked.
LinkLabel *placePageLink(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &caption, const LinkLook &look, PublisherPage page);

// Captions of the link labels that the main and the result window share, translated.
QString bannerCaption();
QString coBrandCaption();
QString fullBrandCaption();

} // namespace tarnholt
