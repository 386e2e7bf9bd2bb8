// JSON Web Tokens (compact form) signed with HMAC-SHA256 ("HS256"): the signer behind the
// support-chat client's bearer tokens, plus the reading and checking of a token. Holds
// nothing but its key.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

class JwtSigner_p;

class JwtSigner
{
public:
    JwtSigner();
    explicit JwtSigner(const QByteArray &key);
    JwtSigner(const JwtSigner &other);
    JwtSigner &operator=(const JwtSigner &other);
    ~JwtSigner();

    // header.claims.signature, each segment base64url without padding; members of every
    // JSON object in ascending key order. Empty when the claims are empty.
    QByteArray token(const QMap<QString, QVariant> &header, const QMap<QString, QVariant> &claims) const;
    // Claims {"v": 0, "iat": now, "d": data} plus "exp" / "nbf" (from the date-time options
    // "expires" / "notBefore", in seconds since 1970 UTC), "admin" and "debug" when given;
    // default header. Empty when the data are empty.
    QByteArray makeOptionsToken(const QMap<QString, QVariant> &data, const QMap<QString, QVariant> &options) const;
    // The claims of a three-segment token, signature not checked; empty otherwise.
    QMap<QString, QVariant> decodeClaims(const QByteArray &token) const;
    // True for a token with exactly the default header and this key's signature.
    bool verify(const QByteArray &token) const;

private:
    JwtSigner_p *d;
};

// The support-chat service's token: header {"alg": "HS256", "kid": keyId, "typ": "JWT"},
// claims {"scope": "app"} for an empty user id, else {"scope": "appUser", "userId": userId};
// signed with the UTF-8 bytes of the secret. No time claims: the same arguments give the
// same token.
QByteArray makeSmoochJwt(const QString &keyId, const QString &secret, const QString &userId);
