#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the browser for web and mail addresses while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> opened;
    QStringList addresses() const;

public slots:
    void open(const QUrl &url);
};
