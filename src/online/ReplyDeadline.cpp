#include "online/ReplyDeadline.h"

#include <QNetworkReply>
#include <QTimer>

void ReplyDeadline::arm(QNetworkReply *reply, int milliseconds)
{
    if (!reply || milliseconds <= 0)
        return;
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(milliseconds);
}
