/*
 * Builds and checks compact HMAC-SHA256 tokens in the form header.claims.signature, each part
 * base64url without padding. JwtSigner_p holds the key and does the encoding and signing.
 * JwtSigner owns one JwtSigner_p through a raw pointer and copies it deeply, so copies never share
 * a key object. token and makeOptionsToken produce tokens; decodeClaims reads the middle part
 * without checking the signature; verify checks only the header and the signature.
 */
#include "online/JwtSigner.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

class JwtSigner_p
{
public:
    explicit JwtSigner_p(const QByteArray &k) : key(k) {}

    static QByteArray base64UrlEncode(const QByteArray &bytes)
    {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    }
    static QByteArray base64UrlDecode(const QByteArray &text)
    {
        return QByteArray::fromBase64(text, QByteArray::Base64UrlEncoding);
    }

    static QMap<QString, QVariant> defaultHeader()
    {
        QMap<QString, QVariant> header;
        header.insert(QStringLiteral("alg"), QStringLiteral("HS256"));
        header.insert(QStringLiteral("typ"), QStringLiteral("JWT"));
        return header;
    }

    // QJsonObject keeps its members sorted by key, so the compact text lists them in
    // ascending order, as the service expects for a stable token.
    static QByteArray encodeSegment(const QMap<QString, QVariant> &map)
    {
        const QJsonDocument doc = QJsonDocument::fromVariant(QVariant(map));
        if (doc.isNull())
            return QByteArray();
        return base64UrlEncode(doc.toJson(QJsonDocument::Compact));
    }

    static QMap<QString, QVariant> jsonToMap(const QByteArray &json)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        if (!doc.isObject())
            return QMap<QString, QVariant>();
        return doc.object().toVariantMap();
    }

    // The signature covers the exact bytes of the first two parts, so encoding them with any other
    // key order or spacing would change it.
    QByteArray sign(const QByteArray &signingInput) const
    {
        return base64UrlEncode(QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha256));
    }

    QByteArray encode(const QMap<QString, QVariant> &header, const QMap<QString, QVariant> &claims) const
    {
        const QByteArray input = encodeSegment(header) + '.' + encodeSegment(claims);
        return input + '.' + sign(input);
    }
    QByteArray encode(const QMap<QString, QVariant> &claims) const { return encode(defaultHeader(), claims); }

    QByteArray key;
};

namespace {
qint64 secondsSinceEpoch(const QDateTime &when)
{
    return when.toMSecsSinceEpoch() / 1000; // C++ division truncates toward zero
}
} // namespace

JwtSigner::JwtSigner() : d(new JwtSigner_p(QByteArray())) {}

JwtSigner::JwtSigner(const QByteArray &key) : d(new JwtSigner_p(key)) {}

JwtSigner::JwtSigner(const JwtSigner &other) : d(new JwtSigner_p(*other.d)) {}

// Copies the key into this object's own JwtSigner_p and keeps the pointer it already owns;
// self-assignment does nothing.
JwtSigner &JwtSigner::operator=(const JwtSigner &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

JwtSigner::~JwtSigner()
{
    delete d;
}

// Empty claims give an empty result rather than a token; a non-empty header is used as given, not
// checked against the default.
QByteArray JwtSigner::token(const QMap<QString, QVariant> &header, const QMap<QString, QVariant> &claims) const
{
    if (claims.isEmpty())
        return QByteArray();
    return d->encode(header, claims);
}

// Wraps the data as claim d next to v = 0 and iat, the current time in whole seconds (1999 ms
// gives 1). Only the options expires, notBefore, admin and debug are read: the two times become
// exp and nbf in seconds, and the other two are copied unchanged.
QByteArray JwtSigner::makeOptionsToken(const QMap<QString, QVariant> &data, const QMap<QString, QVariant> &options) const
{
    if (data.isEmpty())
        return QByteArray();
    QMap<QString, QVariant> claims;
    claims.insert(QStringLiteral("v"), 0);
    claims.insert(QStringLiteral("iat"), QDateTime::currentMSecsSinceEpoch() / 1000);
    claims.insert(QStringLiteral("d"), QVariant(data));
    if (options.contains(QStringLiteral("expires")))
        claims.insert(QStringLiteral("exp"), secondsSinceEpoch(options.value(QStringLiteral("expires")).toDateTime()));
    if (options.contains(QStringLiteral("notBefore")))
        claims.insert(QStringLiteral("nbf"), secondsSinceEpoch(options.value(QStringLiteral("notBefore")).toDateTime()));
    if (options.contains(QStringLiteral("admin")))
        claims.insert(QStringLiteral("admin"), options.value(QStringLiteral("admin")));
    if (options.contains(QStringLiteral("debug")))
        claims.insert(QStringLiteral("debug"), options.value(QStringLiteral("debug")));
    return d->encode(claims);
}

// Splits on dots and reads only the middle part; the signature is not checked. Anything without
// exactly three parts, or whose middle part does not decode to a JSON object, gives an empty map.
QMap<QString, QVariant> JwtSigner::decodeClaims(const QByteArray &token) const
{
    const QList<QByteArray> pieces = token.split('.');
    if (pieces.size() != 3)
        return QMap<QString, QVariant>();
    return JwtSigner_p::jsonToMap(JwtSigner_p::base64UrlDecode(pieces.at(1)));
}

bool JwtSigner::verify(const QByteArray &token) const
{
    const QList<QByteArray> pieces = token.split('.');
    if (pieces.size() != 3)
        return false;
    // Only tokens whose header decodes to exactly alg HS256 and typ JWT pass, so a header with any
    // extra member, such as kid, fails here.
    if (JwtSigner_p::jsonToMap(JwtSigner_p::base64UrlDecode(pieces.at(0))) != JwtSigner_p::defaultHeader())
        return false;
    const QByteArray expected = d->sign(pieces.at(0) + '.' + pieces.at(1));
    const QByteArray &given = pieces.at(2);
    // Unequal lengths return at once; the loop below relies on equal sizes to index both arrays.
    if (expected.size() != given.size())
        return false;
    // Every byte is compared, so the time taken does not tell how much of a forgery matched.
    char diff = 0;
    for (int i = 0; i < expected.size(); ++i)
        diff |= char(expected.at(i) ^ given.at(i));
    return diff == 0;
}

// With no userId the claims carry scope app; with one they carry scope appUser and the userId. The
// key id goes into the header, and the secret's UTF-8 bytes are the HMAC key.
QByteArray makeSmoochJwt(const QString &keyId, const QString &secret, const QString &userId)
{
    QMap<QString, QVariant> header;
    header.insert(QStringLiteral("alg"), QStringLiteral("HS256"));
    header.insert(QStringLiteral("kid"), keyId);
    header.insert(QStringLiteral("typ"), QStringLiteral("JWT"));
    QMap<QString, QVariant> claims;
    if (userId.isEmpty()) {
        claims.insert(QStringLiteral("scope"), QStringLiteral("app"));
    } else {
        claims.insert(QStringLiteral("scope"), QStringLiteral("appUser"));
        claims.insert(QStringLiteral("userId"), userId);
    }
    return JwtSigner(secret.toUtf8()).token(header, claims);
}
