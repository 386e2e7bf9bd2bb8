// One package repository of the installer: its address, flags, credentials and display
// name. Registered as the meta type "Repository" with stream operators.
#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QUrl>

namespace QInstaller {

class Repository
{
public:
    Repository();
    Repository(const Repository &other);
    Repository(const QUrl &url, bool isDefault);

    static void registerMetaType();

    bool isValid() const;
    bool isDefault() const;
    void setDefault(bool isDefault);
    QUrl url() const;
    void setUrl(const QUrl &url);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    QString username() const;
    void setUsername(const QString &username);
    QString password() const;
    void setPassword(const QString &password);
    // The url in readable form while no display name is set.
    QString displayname() const;
    void setDisplayName(const QString &displayname);

    bool operator==(const Repository &other) const;
    bool operator!=(const Repository &other) const;
    Repository &operator=(const Repository &other) = default;

private:
    friend QDataStream &operator<<(QDataStream &ostream, const Repository &repository);
    friend QDataStream &operator>>(QDataStream &istream, Repository &repository);

    QUrl m_url;
    bool m_default = false;
    bool m_enabled = false;
    QString m_username;
    QString m_password;
    QString m_displayname;
};

// Six items: Base64 url (fully encoded), isDefault, enabled, Base64 user name, password
// and display name (UTF-8). The stream's own version and byte order apply.
QDataStream &operator<<(QDataStream &ostream, const Repository &repository);
QDataStream &operator>>(QDataStream &istream, Repository &repository);

} // namespace QInstaller

Q_DECLARE_METATYPE(QInstaller::Repository)
