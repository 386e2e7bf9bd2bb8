// Where the online services live: addresses and keys come from the environment, never from
// the code. A value without a scheme is taken as an HTTPS origin.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace OnlineConfig {
// "host", "host:port" or a full origin; empty text gives an empty URL.
QUrl originFromText(const QString &text);
QString environmentText(const char *name);
}
