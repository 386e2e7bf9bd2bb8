/*
 * Holds one installer repository record: its URL, default and enabled flags, credentials and
 * display name, with value equality and QDataStream serialisation. Every constructor registers the
 * type, and its stream operators, with Qt's meta-type system, so that it can travel inside
 * QVariant and be saved through a data stream. In the stream, the URL and each string are stored
 * as Base64 byte arrays and the two flags as plain booleans.
 */
#include "InstallerRepository.h"

namespace QInstaller {

Repository::Repository()
{
    registerMetaType();
}

Repository::Repository(const Repository &other)
    : m_url(other.m_url)
    , m_default(other.m_default)
    , m_enabled(other.m_enabled)
    , m_username(other.m_username)
    , m_password(other.m_password)
    , m_displayname(other.m_displayname)
{
    registerMetaType();
}

// A repository built from a URL starts enabled, with no credentials and no display name.
Repository::Repository(const QUrl &url, bool isDefault)
    : m_url(url)
    , m_default(isDefault)
    , m_enabled(true)
{
    registerMetaType();
}

void Repository::registerMetaType()
{
    qRegisterMetaType<Repository>("Repository");
    qRegisterMetaTypeStreamOperators<Repository>("Repository");
}

bool Repository::isValid() const { return m_url.isValid(); }
bool Repository::isDefault() const { return m_default; }
void Repository::setDefault(bool isDefault) { m_default = isDefault; }
QUrl Repository::url() const { return m_url; }
void Repository::setUrl(const QUrl &url) { m_url = url; }
bool Repository::isEnabled() const { return m_enabled; }
void Repository::setEnabled(bool enabled) { m_enabled = enabled; }
QString Repository::username() const { return m_username; }
void Repository::setUsername(const QString &username) { m_username = username; }
QString Repository::password() const { return m_password; }
void Repository::setPassword(const QString &password) { m_password = password; }

QString Repository::displayname() const
{
    // Without a stored name the URL's text stands in; the stored field itself stays empty.
    return m_displayname.isEmpty() ? m_url.toString() : m_displayname;
}

void Repository::setDisplayName(const QString &displayname) { m_displayname = displayname; }

bool Repository::operator==(const Repository &other) const
{
    // Compares the stored display name, not the fallback, so an unnamed record differs from one
    // explicitly named after its URL.
    return m_url == other.m_url && m_default == other.m_default && m_enabled == other.m_enabled
           && m_username == other.m_username && m_password == other.m_password
           && m_displayname == other.m_displayname;
}

bool Repository::operator!=(const Repository &other) const
{
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &ostream, const Repository &r)
{
    // The stored display name, not the getter's fallback, so that a record reads back equal.
    return ostream << r.m_url.toEncoded().toBase64() << r.m_default << r.m_enabled
                   << r.m_username.toUtf8().toBase64() << r.m_password.toUtf8().toBase64()
                   << r.m_displayname.toUtf8().toBase64();
}

QDataStream &operator>>(QDataStream &istream, Repository &r)
{
    QByteArray url, username, password, displayname;
    // Fields are read in the same order operator<< writes them.
    istream >> url >> r.m_default >> r.m_enabled >> username >> password >> displayname;
    // TolerantMode also accepts URLs with minor encoding errors.
    r.m_url = QUrl::fromEncoded(QByteArray::fromBase64(url), QUrl::TolerantMode);
    // fromUtf8 on the raw pointer stops at a NUL, as the stored form always has.
    r.m_username = QString::fromUtf8(QByteArray::fromBase64(username).constData());
    r.m_password = QString::fromUtf8(QByteArray::fromBase64(password).constData());
    r.m_displayname = QString::fromUtf8(QByteArray::fromBase64(displayname).constData());
    return istream;
}

} // namespace QInstaller
