// libFuzzer target for the drawing file reader: any byte string given as a drawing file must be
// read or refused without a crash, an overread or an allocation the file cannot justify.
#include "drawing/DrawingSheet.h"
#include "drawing/SerializationManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

QString inputPath()
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_drawingreader_%1.lmtr").arg(QCoreApplication::applicationPid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    DrawingLib::SerializationManager manager;
    std::unique_ptr<DrawingLib::DrawingSheet> sheet(manager.deserialize(inputPath()));
    return 0;
}
