// The overall deadline of one network reply: when the reply has not finished within the
// given time it is aborted, which finishes it with QNetworkReply::OperationCanceledError.
// The timer is a child of the reply and goes with it.
#pragma once

class QNetworkReply;

namespace ReplyDeadline {
void arm(QNetworkReply *reply, int milliseconds);
}
