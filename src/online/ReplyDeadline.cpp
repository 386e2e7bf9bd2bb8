/*
 * Puts two limits on a reply, a size watch on its download progress and a single-shot timer, and
 * either one aborts a reply that is still running. wasCutOff later tells whether a finished
 * reply's body may be read.
 */
#include "online/ReplyDeadline.h"

#include <QNetworkReply>
#include <QTimer>

void ReplyDeadline::arm(QNetworkReply *reply, int milliseconds, qint64 maxBodyBytes)
{
    if (!reply)
        return;
    // A size limit of zero or less switches off the size watch, and a time of zero or less
    // switches off the timer.
    if (maxBodyBytes > 0) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBodyBytes](qint64 received, qint64) {
            if (received > maxBodyBytes && reply->isRunning())
                reply->abort();
        });
    }
    if (milliseconds <= 0)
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

bool ReplyDeadline::wasCutOff(QNetworkReply *reply, qint64 maxBodyBytes)
{
    // A null reply, or one that is no longer open, also counts as cut off.
    return !reply || reply->error() == QNetworkReply::OperationCanceledError || !reply->isOpen()
        || (maxBodyBytes > 0 && reply->bytesAvailable() > maxBodyBytes);
}
