// libFuzzer target for the drawing file reader: any byte string given as a drawing file must be
// read or refused without a crash, an overread or an allocation the file cannot justify.
#include "drawing/DrawingSheet.h"
#include "drawing/SerializationManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// The input lives in a memory file that has no name in any folder: nothing is left behind,
// not even when a run is killed. The reader opens it by its descriptor's path.
int inputFile = -1;
QString inputPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    inputFile = memfd_create("fuzz_drawingreader", 0);
    if (inputFile < 0)
        std::abort();
    inputPath = QStringLiteral("/proc/self/fd/%1").arg(inputFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (ftruncate(inputFile, 0) != 0 || pwrite(inputFile, data, size, 0) != ssize_t(size))
        return 0;
    DrawingLib::SerializationManager manager;
    std::unique_ptr<DrawingLib::DrawingSheet> sheet(manager.deserialize(inputPath));
    return 0;
}
