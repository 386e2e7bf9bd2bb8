// Tokens are checked against Python's hmac, hashlib, json and base64 modules, which
// share no code with ours: a wrong segment order, padding, alphabet or key encoding shows.
#include "online/JwtSigner.h"

#include "TestEnvironment.h"

#include <QDateTime>
#include <QProcess>
#include <QtTest>

namespace {
// Python program taking kid, secret and user as arguments. Each segment is JSON with sorted keys
// and no spaces, encoded as UTF-8, then url-safe base64 with trailing "=" stripped. The signature
// is HMAC-SHA256 over "header.claims" with the UTF-8 secret. An empty user gives the "app" scope;
// any other user gives "appUser" with a userId.
const char *const kOracle = R"(
import base64, hashlib, hmac, json, sys
kid, secret, user = sys.argv[1], sys.argv[2], sys.argv[3]
def seg(obj):
    text = json.dumps(obj, sort_keys=True, separators=(',', ':'), ensure_ascii=False).encode('utf-8')
    return base64.urlsafe_b64encode(text).rstrip(b'=')
claims = {'scope': 'app'} if user == '' else {'scope': 'appUser', 'userId': user}
head = seg({'alg': 'HS256', 'kid': kid, 'typ': 'JWT'}) + b'.' + seg(claims)
sig = base64.urlsafe_b64encode(hmac.new(secret.encode('utf-8'), head, hashlib.sha256).digest()).rstrip(b'=')
sys.stdout.buffer.write(head + b'.' + sig)
)";

// Runs the Python program in kOracle. When it fails or times out, it returns a "python3 failed:"
// message with Python's error text, so the QCOMPARE against a real token fails and shows why.
QByteArray oracleToken(const QString &kid, const QString &secret, const QString &user)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kOracle), kid, secret, user});
    if (!python.waitForFinished(TestSupport::patience(30000)) || python.exitCode() != 0)
        return "python3 failed: " + python.readAllStandardError();
    return python.readAllStandardOutput();
}

QByteArray decodeSegment(const QByteArray &segment)
{
    // The url alphabet must be asked for. The segments carry no "=" padding.
    return QByteArray::fromBase64(segment, QByteArray::Base64UrlEncoding);
}

QByteArray withDefaultHeader(const QByteArray &key, const QVariantMap &claims)
{
    QVariantMap header{{QStringLiteral("alg"), QStringLiteral("HS256")}, {QStringLiteral("typ"), QStringLiteral("JWT")}};
    return JwtSigner(key).token(header, claims);
}
} // namespace

class TestJwtSigner : public QObject
{
    Q_OBJECT
private slots:
    void supportTokenMatchesIndependentSigner_data();
    void supportTokenMatchesIndependentSigner();
    void supportTokenSegmentsAreCompactSortedJson();
    void anyChangedCharacterFailsVerification();
    void malformedTokensFailAndGiveNoClaims_data();
    void malformedTokensFailAndGiveNoClaims();
    void optionsTokenCarriesOnlyGivenClaims();
    void emptyClaimsOrDataGiveNoToken();
};

void TestJwtSigner::supportTokenMatchesIndependentSigner_data()
{
    QTest::addColumn<QString>("kid");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("user");
    QTest::newRow("app scope") << "app_5c1f" << "s3cr3t-key" << "";
    QTest::newRow("user scope") << "app_5c1f" << "s3cr3t-key" << "user-42";
    // Bytes 0xfb / 0xff in the JSON text give "-" and "_" in base64url, "+" and "/" in plain base64.
    QTest::newRow("url alphabet") << "k?>" << "~~~>>>???" << "\xC3\xBF\xC3\xBB";
    QTest::newRow("utf-8 secret") << "kid" << QString::fromUtf8("cl\xC3\xA9 secr\xC3\xA8te") << "u";
    // HMAC also accepts an empty key, so even an empty secret yields a token the oracle can match.
    QTest::newRow("empty secret") << "kid" << "" << "u";
}

void TestJwtSigner::supportTokenMatchesIndependentSigner()
{
    QFETCH(QString, kid);
    QFETCH(QString, secret);
    QFETCH(QString, user);
    const QByteArray token = makeSmoochJwt(kid, secret, user);
    QCOMPARE(token, oracleToken(kid, secret, user));
    QVERIFY(!token.contains('=') && !token.contains('+') && !token.contains('/'));
    // A SHA-256 digest is 32 bytes, or 256 bits. At 6 bits per character that is 42.67, so 43
    // characters once the padding is stripped.
    QCOMPARE(token.split('.').at(2).size(), 43);
    QCOMPARE(makeSmoochJwt(kid, secret, user), token); // no time claim: the same every time
}

void TestJwtSigner::supportTokenSegmentsAreCompactSortedJson()
{
    // Header keys come out sorted (alg, kid, typ), matching the oracle's sort_keys.
    const QList<QByteArray> app = makeSmoochJwt(QStringLiteral("K1"), QStringLiteral("x"), QString()).split('.');
    QCOMPARE(decodeSegment(app.at(0)), QByteArray(R"({"alg":"HS256","kid":"K1","typ":"JWT"})"));
    QCOMPARE(decodeSegment(app.at(1)), QByteArray(R"({"scope":"app"})"));
    const QList<QByteArray> user = makeSmoochJwt(QStringLiteral("K1"), QStringLiteral("x"), QStringLiteral("U")).split('.');
    QCOMPARE(decodeSegment(user.at(1)), QByteArray(R"({"scope":"appUser","userId":"U"})"));
    // The support token's header carries "kid", so it is not a default-header token.
    QVERIFY(!JwtSigner(QByteArray("x")).verify(makeSmoochJwt(QStringLiteral("K1"), QStringLiteral("x"), QString())));
}

void TestJwtSigner::anyChangedCharacterFailsVerification()
{
    const QByteArray key("key bytes");
    const QVariantMap claims{{QStringLiteral("sub"), QStringLiteral("drawer")}, {QStringLiteral("n"), 7}};
    const QByteArray token = withDefaultHeader(key, claims);
    const JwtSigner signer(key);
    QVERIFY(signer.verify(token));
    QVERIFY(!JwtSigner(QByteArray("other key")).verify(token));
    // Each character other than a dot is replaced by 'A', or by 'B' when it already was 'A', so
    // every position really changes.
    for (int i = 0; i < token.size(); ++i) {
        if (token.at(i) == '.')
            continue;
        QByteArray changed = token;
        changed[i] = token.at(i) == 'A' ? 'B' : 'A';
        // Also where the character only changes unused low bits of a segment's last
        // base64 character: the signature covers the text, not the decoded bytes.
        QVERIFY2(!signer.verify(changed), qPrintable(QStringLiteral("position %1 accepted").arg(i)));
    }
    QByteArray forged = token;
    // Only the signature's last character is changed, so the header and claims text still decode.
    forged[forged.size() - 1] = forged.at(forged.size() - 1) == 'A' ? 'B' : 'A';
    QCOMPARE(signer.decodeClaims(forged), claims); // claims are read without a check
    // A signer without key signs with the empty key.
    QVERIFY(JwtSigner().verify(withDefaultHeader(QByteArray(), claims)));
}

void TestJwtSigner::malformedTokensFailAndGiveNoClaims_data()
{
    // Rows are built from a valid token signed with "k" by splicing its three segments.
    const QByteArray good = withDefaultHeader("k", QVariantMap{{QStringLiteral("a"), 1}});
    const QList<QByteArray> p = good.split('.');
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("claimsReadable");
    QTest::newRow("two pieces") << p.at(0) + '.' + p.at(1) << false;
    QTest::newRow("four pieces") << good + ".x" << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Per the row's name, the middle segment is replaced by base64url text that is not JSON, while
    // the header and signature stay as they were.
    QTest::newRow("claims not json") << p.at(0) + '.' + QByteArray("bm90IGpzb24") + '.' + p.at(2) << false;
    // Signed with the right key but failing verify(). Its claims still decode, so decodeClaims()
    // does not check the header.
    QTest::newRow("header with extra member")
        << JwtSigner("k").token({{QStringLiteral("alg"), QStringLiteral("HS256")}, {QStringLiteral("typ"), QStringLiteral("JWT")},
                                 {QStringLiteral("x"), 1}},
                                {{QStringLiteral("a"), 1}})
        << true;
    QTest::newRow("alg none") << JwtSigner("k").token({{QStringLiteral("alg"), QStringLiteral("none")}, {QStringLiteral("typ"), QStringLiteral("JWT")}},
                                                      {{QStringLiteral("a"), 1}})
                              << true;
}

void TestJwtSigner::malformedTokensFailAndGiveNoClaims()
{
    QFETCH(QByteArray, token);
    QFETCH(bool, claimsReadable);
    const JwtSigner signer(QByteArray("k"));
    QVERIFY(!signer.verify(token));
    // decodeClaims() returns an empty map exactly when the claims segment cannot be read.
    QCOMPARE(signer.decodeClaims(token).isEmpty(), !claimsReadable);
}

void TestJwtSigner::optionsTokenCarriesOnlyGivenClaims()
{
    const JwtSigner signer(QByteArray("opt"));
    const QVariantMap data{{QStringLiteral("uid"), QStringLiteral("u1")}};
    // Taken in whole seconds before signing. Truncating means iat >= before holds even when
    // signing happens within the same second.
    const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
    const QByteArray adminOnly = signer.makeOptionsToken(data, {{QStringLiteral("admin"), true}});
    QVERIFY(signer.verify(adminOnly));
    QVariantMap claims = signer.decodeClaims(adminOnly);
    // The keys come sorted: "admin" from the options, "d" holding the data, "iat" as the signing
    // time, and "v" as the version 0.
    QCOMPARE(claims.keys(), (QStringList{"admin", "d", "iat", "v"}));
    QCOMPARE(claims.value("v").toInt(), 0);
    QCOMPARE(claims.value("d").toMap(), data);
    QVERIFY(claims.value("iat").toLongLong() >= before);

    // Milliseconds are dropped when the times become claims: 1700000000999 ms gives exp
    // 1700000000, and 1600000000500 ms gives nbf 1600000000.
    const QDateTime expires = QDateTime::fromMSecsSinceEpoch(1700000000999, Qt::UTC);
    const QDateTime notBefore = QDateTime::fromMSecsSinceEpoch(1600000000500, Qt::UTC);
    claims = signer.decodeClaims(signer.makeOptionsToken(
        data, {{QStringLiteral("expires"), expires}, {QStringLiteral("notBefore"), notBefore}, {QStringLiteral("debug"), false}}));
    QCOMPARE(claims.value("exp").toLongLong(), 1700000000LL);
    QCOMPARE(claims.value("nbf").toLongLong(), 1600000000LL);
    QCOMPARE(claims.value("debug"), QVariant(false));
    // Only the options passed to this call appear, so "admin" from the first token does not carry
    // over.
    QVERIFY(!claims.contains("admin"));
}

void TestJwtSigner::emptyClaimsOrDataGiveNoToken()
{
    const JwtSigner signer(QByteArray("k"));
    // A token with an empty claims map comes out empty, even with a header.
    QVERIFY(signer.token({{QStringLiteral("alg"), QStringLiteral("HS256")}}, {}).isEmpty());
    // Empty data gives no options token, even when options are given.
    QVERIFY(signer.makeOptionsToken({}, {{QStringLiteral("admin"), true}}).isEmpty());
}

LUMETRA_TEST_GUILESS_MAIN(TestJwtSigner)
#include "tst_jwtsigner.moc"
