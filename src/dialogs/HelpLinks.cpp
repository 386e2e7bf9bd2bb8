/*
 * Resolves each help address from an environment variable, falling back to the build-time value of
 * the same name. webBaseUrl trims trailing slashes so that startPage can append its path directly.
 */
#include "HelpLinks.h"

#include <QLocale>

namespace {

QString configured(const char *variable, const char *builtIn)
{
    const QByteArray value = qgetenv(variable);
    // An empty variable counts as unset, so exporting it with no value keeps the built-in address.
    return value.isEmpty() ? QString::fromUtf8(builtIn) : QString::fromUtf8(value);
}

} // namespace

namespace HelpLinks {

QString webBaseUrl()
{
    QString base = configured("LUMETRA_WEB_BASE_URL", LUMETRA_WEB_BASE_URL);
    // Every trailing slash goes: a base ending in "//" loses both, so startPage never produces a
    // doubled slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl legalPage()
{
    return QUrl(configured("LUMETRA_LEGAL_URL", LUMETRA_LEGAL_URL));
}

QUrl quickStartGuide(const QString &languageCode)
{
    if (languageCode == QLatin1String("fr"))
        return QUrl(configured("LUMETRA_QSG_FR_URL", LUMETRA_QSG_FR_URL));
    return QUrl(configured("LUMETRA_QSG_EN_URL", LUMETRA_QSG_EN_URL));
}

QUrl startPage(const QString &languageCode)
{
    const QString path = languageCode == QLatin1String("fr") ? QStringLiteral("/fr/demarrer") : QStringLiteral("/start");
    return QUrl(webBaseUrl() + path);
}

QUrl helpServicePage()
{
    return QUrl(configured("LUMETRA_HELP_SERVICE_URL", LUMETRA_HELP_SERVICE_URL));
}

QString supportMailAddress()
{
    return configured("LUMETRA_SUPPORT_MAIL", LUMETRA_SUPPORT_MAIL);
}

QString systemLanguageCode()
{
    // For a system locale named "fr_CA" this gives "fr". A name with no "_" comes back whole.
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

} // namespace HelpLinks
