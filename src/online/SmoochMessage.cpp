/*
 * Builds a message either from a text and a role or from one JSON element of a conversation. The
 * JSON constructor copies each known member that is present and leaves the others at their
 * defaults.
 */
#include "online/SmoochMessage.h"

#include <QJsonValue>
#include <QMimeDatabase>

SmoochMessage::SmoochMessage(const QString &text_, SmoochRole role_) : text(text_), role(role_) {}

SmoochMessage::SmoochMessage(const QJsonObject &json)
{
    if (json.contains(QLatin1String("text")))
        text = json.value(QLatin1String("text")).toString();
    if (json.contains(QLatin1String("authorId")))
        authorId = json.value(QLatin1String("authorId")).toString();
    // Any other role text, "appUser" included, reads as 1; so does a non-string value, because it
    // converts to an empty string.
    if (json.contains(QLatin1String("role")))
        role = json.value(QLatin1String("role")).toString() == QLatin1String("appMaker") ? 2 : 1;
    if (json.contains(QLatin1String("name")))
        name = json.value(QLatin1String("name")).toString();
    if (json.contains(QLatin1String("email")))
        email = json.value(QLatin1String("email")).toString();
    // Tolerant mode corrects common mistakes in the text instead of rejecting it.
    if (json.contains(QLatin1String("avatarUrl")))
        avatarUrl = QUrl(json.value(QLatin1String("avatarUrl")).toString(), QUrl::TolerantMode);
    if (json.contains(QLatin1String("mediaUrl")))
        mediaUrl = QUrl(json.value(QLatin1String("mediaUrl")).toString(), QUrl::TolerantMode);
    if (json.contains(QLatin1String("mediaType")))
        mediaType = QMimeDatabase().mimeTypeForName(json.value(QLatin1String("mediaType")).toString());
    // Each metadata value is converted to a string; a number, array or object value gives an empty
    // string.
    if (json.contains(QLatin1String("metadata"))) {
        const QJsonObject entries = json.value(QLatin1String("metadata")).toObject();
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            metadata.insert(it.key(), it.value().toString());
    }
}
