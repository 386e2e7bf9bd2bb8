// The limits of one network reply: when it has not finished within the given time, or its
// body grows past the given size, it is aborted, which finishes it with
// QNetworkReply::OperationCanceledError. The timer is a child of the reply and goes with it.
#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace ReplyDeadline {
void arm(QNetworkReply *reply, int milliseconds, qint64 maxBodyBytes);
// True for a finished reply that was aborted or whose body came in larger than allowed
// (a small reply can arrive whole before its size is seen): its body is not to be read.
bool wasCutOff(QNetworkReply *reply, qint64 maxBodyBytes);
}
