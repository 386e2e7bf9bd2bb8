// One message of a support-chat conversation: read from an element of a conversation
// reply's "messages" array, or built by the caller and posted by SmoochAcces::sendMessage.
// A plain value type.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QMimeType>
#include <QString>
#include <QUrl>

// Who speaks: 0 no particular role, 1 the app user, 2 the app maker.
typedef int SmoochRole;

class SmoochMessage
{
public:
    SmoochMessage() = default;
    SmoochMessage(const QString &text, SmoochRole role);
    // Absent members keep their empty value; "role" reads as 2 for exactly "appMaker",
    // else 1; a message without "role" has role 0.
    explicit SmoochMessage(const QJsonObject &json);

    QString text;
    QString authorId;
    SmoochRole role = 0;
    QString name;
    QString email;
    QUrl avatarUrl;
    QUrl mediaUrl;
    QMimeType mediaType; // invalid when the name is not in the system's MIME database
    QMap<QString, QString> metadata;
};

Q_DECLARE_METATYPE(SmoochMessage)
