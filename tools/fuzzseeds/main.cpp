// Writes small seed inputs for every fuzz target into <folder>/<target>/: drawing files of each
// version with every brush kind, framed device streams and memory-card files in the harness's
// input form, update-server messages, version answers and mail server replies.
#include "device/DataBloc.h"
#include "drawing/Airbrush.h"
#include "drawing/BallpointPen.h"
#include "drawing/Chalk.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Eraser.h"
#include "drawing/Felt.h"
#include "drawing/ImageBrush.h"
#include "drawing/Marker.h"
#include "drawing/Pencil.h"
#include "drawing/SerializationManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <vector>

using namespace DrawingLib;

namespace {

// Corpus folder, set in main from the first argument; put creates each target's subfolder under
// it.
QDir root;

// True only if the file opened and every byte was written; mkpath runs on each call and leaves an
// existing folder as it is.
bool put(const QString &target, const QString &name, const QByteArray &bytes)
{
    root.mkpath(target);
    QFile file(root.filePath(target + QLatin1Char('/') + name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage picture(int w, int h)
{
    // Non-premultiplied ARGB, so each pixel keeps its colour at partial alpha; e.g. pixel (2, 1)
    // of the 3 x 2 picture is red 80, green 60, blue (2^1)*30 = 90, alpha 130.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 40, y * 60, (x ^ y) * 30, 128 + x));
    return image;
}

// One brush of every kind and version the reader knows.
std::vector<std::unique_ptr<Brush>> everyBrush()
{
    // Eleven brushes in a fixed order, which drawingFile writes as the file's brush list.
    std::vector<std::unique_ptr<Brush>> out;
    QColor ink(20, 40, 200, 255);
    qreal width = 2.5;
    qint16 hardness = 1;
    PencilHardness grade = PencilGrade3;
    RateSensitivity rate = RateHigh;
    const QImage image = picture(3, 2);
    // Six points forming two triangles that together cover the square from -0.5 to 0.5.
    const QPolygonF quad({{-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}, {-0.5, -0.5}});
    out.emplace_back(new BallpointPen_v1(&ink, nullptr, nullptr, nullptr));
    out.emplace_back(new Felt_v1(&ink, &width, &rate));
    out.emplace_back(new Marker_v1(&ink, &width));
    out.emplace_back(new Chalk_v1(&ink, &width));
    out.emplace_back(new Airbrush_v1(&ink, &width));
    out.emplace_back(new Airbrush_v2(&ink, &width));
    out.emplace_back(new Eraser_v1(nullptr, &width, &hardness));
    out.emplace_back(new Eraser_v2(nullptr, &width, &hardness));
    out.emplace_back(new Pencil_v1(nullptr, nullptr, &grade, &rate));
    out.emplace_back(new ImageBrush_v1(&image, QSizeF(0.1, 0.05), 30.0, 1));
    out.emplace_back(new ImageBrush_v2(&image, 0, &quad));
    return out;
}

// A drawing file written field by field in the layout of the given version.
QByteArray drawingFile(qint16 version, int layers, int dotsPerStroke)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_5_9);
    out << version;
    const auto brushes = everyBrush();
    out << qint32(brushes.size());
    // Each brush gets its position in the list, and its kind goes out as a qint16 ahead of its own
    // fields. serialize writes into the same buffer the stream writes straight through to, so the
    // bytes stay in order.
    for (size_t i = 0; i < brushes.size(); ++i) {
        brushes[i]->listIndex = int(i);
        out << qint16(brushes[i]->kind);
        brushes[i]->serialize(&buffer);
    }
    // A count of 2, then two fixed records of ten qint32 each.
    out << qint32(2);
    out << qint32(1) << qint32(0) << qint32(1) << qint32(0) << qint32(0) << qint32(0) << qint32(0) << qint32(0)
        << qint32(0) << qint32(0);
    out << qint32(2) << qint32(8) << qint32(0) << qint32(1) << qint32(0) << qint32(0) << qint32(0) << qint32(6)
        << qint32(5) << qint32(0);
    // For each layer: a flag set only on the first, its name, a double that drops by one per
    // layer, and one stroke for each brush.
    out << qint32(layers);
    for (int l = 0; l < layers; ++l) {
        out << (l == 0) << QStringLiteral("Layer %1").arg(l + 1) << 100.0 - l << qint32(brushes.size());
        for (size_t b = 0; b < brushes.size(); ++b) {
            // Stroke header ending in a qint64 of 100 * layer + brush, which differs for every
            // stroke while there are fewer than 100 brushes.
            out << qint32(b) << false << true << qint16(0) << qint32(3) << qint64(100 * l + b);
            out << qint32(dotsPerStroke);
            // Each dot is six doubles and a qint16 that cycles -1, 0, 1; for d = 2 that is -0.3,
            // 0.15, 2, 10, 20, 2000 and 1.
            for (int d = 0; d < dotsPerStroke; ++d)
                out << -0.5 + 0.1 * d << 0.25 - 0.05 * d << double(d) << 10.0 << 20.0 << 1000.0 * d << qint16(d % 3 - 1);
        }
        // Version 9 and later carry one more qint32 per layer, here cycling 0, 1, 2.
        if (version >= 9)
            out << qint32(l % 3);
    }
    // Closing fields: one qint32 for every version, four more from version 9 and a single byte
    // from version 10, so a v8 file ends right after this 1.
    out << qint32(1);
    if (version >= 9)
        out << qint32(3) << qint32(0) << qint32(1) << qint32(2);
    if (version >= 10)
        out << qint8(1);
    return buffer.data();
}

QByteArray frame(uchar type, const QByteArray &payload)
{
    // The payload is cut or zero-padded to the length its type declares, so any input yields a
    // frame of the right size; e.g. a 10-byte type given 4 bytes gets 6 zero bytes.
    QByteArray p = payload.left(DataBloc::lengthOf(type));
    p.append(QByteArray(DataBloc::lengthOf(type) - p.size(), '\0'));
    // The check value covers only the padded payload, not the header or the type byte, and is
    // appended low byte first.
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(p.constData()), p.size());
    return QByteArray("\xB3\xA5\xE1", 3) + char(type) + p + char(crc & 0xFF) + char(crc >> 8);
}

QByteArray pattern(int n, int seed)
{
    // Deterministic filler: byte i is (i * 37 + seed * 11) mod 256, so seed 1 starts 11, 48, 85,
    // and every run writes identical seeds.
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 37 + seed * 11) & 0xFF);
    return b;
}

QByteArray serverMessage(uchar type, const QByteArray &data)
{
    // An 18-byte header that is zero except for the type in byte 1 and the payload length, as a
    // little-endian 64-bit value, in bytes 10 to 17; the payload follows.
    QByteArray m(18, '\0');
    m[1] = char(type);
    qToLittleEndian<quint64>(quint64(data.size()), m.data() + 10);
    return m + data;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzzseeds <corpus folder>\n");
        return 2;
    }
    root = QDir(QString::fromLocal8Bit(argv[1]));
    // Every write and check is folded in with &=, so one failure gives exit code 1 while the
    // remaining seeds are still written.
    bool ok = true;

    // Versions 8, 9 and 10, each as one layer of three-dot strokes and as two layers of one-dot
    // strokes: six files.
    for (qint16 v : {qint16(8), qint16(9), qint16(10)}) {
        ok &= put("drawingreader", QStringLiteral("v%1_every_brush.lmtr").arg(v), drawingFile(v, 1, 3));
        ok &= put("drawingreader", QStringLiteral("v%1_two_layers.lmtr").arg(v), drawingFile(v, 2, 1));
    }
    // Seeds the reader refuses would only teach the fuzzer its first checks.
    for (const QString &name : QDir(root.filePath("drawingreader")).entryList(QDir::Files)) {
        // Every file in the folder is read back, including any left there by an earlier run; the
        // new-document file below is written after this loop, so this run does not check it.
        std::unique_ptr<DrawingSheet> sheet(SerializationManager().deserialize(root.filePath("drawingreader/" + name)));
        if (!sheet) {
            std::fprintf(stderr, "seed refused by the reader: %s\n", qPrintable(name));
            ok = false;
        }
    }
    {
        // The writer's own file of a new document.
        DrawingSheet sheet;
        const QString path = root.filePath("drawingreader/v10_new_document.lmtr");
        ok &= SerializationManager().serialize(&sheet, path, true);
    }

    // Device inputs: the first byte picks the harness's mode (bits 6-7) and orientation (0-1).
    QByteArray every;
    QByteArray everyPayload;
    QByteArray card(4, '\0');
    for (int t = 0; t < 256; ++t) {
        // Types without a positive length are skipped, so only types lengthOf knows take part.
        const int len = DataBloc::lengthOf(uchar(t));
        if (len <= 0)
            continue;
        // Each payload goes into three forms: full frames, bare type-plus-payload pairs, and the
        // card file after its four zero bytes.
        every += frame(uchar(t), pattern(len, t));
        everyPayload += char(t) + pattern(len, t);
        card += char(t) + pattern(len, t);
    }
    // By the comment above, 0x01 is mode 0 with orientation 1, 0x40 is mode 1, 0x80 is mode 2, and
    // the 0x00 below is mode 0 with orientation 0.
    ok &= put("deviceparser", "stream_every_bloc", char(0x01) + every);
    ok &= put("deviceparser", "framed_every_bloc", char(0x40) + everyPayload);
    ok &= put("deviceparser", "card_file", char(0x80) + card);
    // Noise past the parser's 25,000-byte stall bound, then a good frame.
    ok &= put("deviceparser", "stream_stall", char(0x00) + QByteArray(26000, '\x5A') + every.left(64));

    // Two messages back to back in one input, the second with a one-byte payload.
    ok &= put("updaterrelay", "firmware_then_end",
              serverMessage(3, pattern(100, 1)) + serverMessage(0xF0, QByteArray(1, 'E')));
    // A header with a length of zero and nothing after it.
    ok &= put("updaterrelay", "refusal", serverMessage(254, QByteArray()));
    // The same type twice, first empty and then with 1000 bytes, so one input covers both lengths.
    ok &= put("updaterrelay", "empty_then_long", serverMessage(9, QByteArray()) + serverMessage(9, pattern(1000, 2)));

    // The two leading bytes are given with an explicit length because the first is zero and would
    // otherwise end the literal.
    ok &= put("versionanswer", "ok", QByteArray("\x00\xC8", 2) + "33557507\n");
    ok &= put("versionanswer", "redirect", QByteArray("\x01\x2D", 2) + "33557508");
    ok &= put("versionanswer", "not_found", QByteArray("\x01\x94", 2) + "<html>not found</html>");

    // Replies follow SMTP's form: a three-digit code, a hyphen on every line of a reply but its
    // last, and CRLF after each line.
    ok &= put("smtpreply", "greeting", "220 mail.example ESMTP\r\n");
    ok &= put("smtpreply", "ehlo", "250-mail.example\r\n250-STARTTLS\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
    // Two lines whose codes differ, the first marked as continued.
    ok &= put("smtpreply", "errors", "451-busy\r\n554 no\r\n");
    return ok ? 0 : 1;
}
