#pragma once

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

} // namespace tarnholt
