/*
 * Turns environment text into a service origin: trimmed, given an HTTPS scheme when it has none,
 * and stripped of trailing slashes.
 */
#include "online/OnlineConfig.h"

QUrl OnlineConfig::originFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    QString withScheme = trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed;
    while (withScheme.endsWith(QLatin1Char('/')))
        withScheme.chop(1);
    return QUrl(withScheme, QUrl::TolerantMode);
}

QString OnlineConfig::environmentText(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name)).trimmed();
}
