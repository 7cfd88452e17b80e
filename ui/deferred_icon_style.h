#pragma once

#include <QProxyStyle>

namespace tarnholt {

// The base style with one difference: the icon of a tool bar's or menu bar's extension button,
// which every menu bar looks up as it is built and shows only when its menus do not fit, is
// looked up when first drawn or measured. The icon is the base style's own.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes ownership of the base style.
    explicit DeferredIconStyle(QStyle *baseStyle);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace tarnholt
