// Cost of one pen sample on its way in: bytes in the FIFO, the framed parser, the
// dispatcher's Kanvo::pen3D and the transform's Transform::pen3D.
#include "device/DataBloc.h"
#include "device/Fifo.h"
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"
#include "device/Transform.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// Builds one frame: a three-byte header, the type byte, DataBloc::lengthOf(type) payload bytes,
// then the CRC16 of the payload alone, low byte first. Payload bytes follow (i * 31 + k * 7) &
// 0x7F, so consecutive frames differ and every byte stays below 0x80; frame 1, byte 2 is 45.
QByteArray penFrame(uchar type, int i)
{
    const int len = DataBloc::lengthOf(type);
    QByteArray p(len, '\0');
    for (int k = 0; k < len; ++k)
        p[k] = char((i * 31 + k * 7) & 0x7F);
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(p.constData()), len);
    return QByteArray("\xB3\xA5\xE1", 3) + char(type) + p + char(crc & 0xFF) + char(crc >> 8);
}

// blocsPerChunk frames of the given type arrive in one read, as a 10 ms serial read does.
void run(benchmark::State &state, uchar type, int samplesPerBloc)
{
    // Frames per read, taken from the Arg list: 1, 8 or 64 for plain blocs, 1 or 8 for packed
    // ones.
    const int blocsPerChunk = int(state.range(0));
    QByteArray chunk;
    for (int i = 0; i < blocsPerChunk; ++i)
        chunk += penFrame(type, i);

    Kanvo_p engine;
    engine.comType = KanvoComType_USB;
    engine.connectionState = 1;
    engine.streamMask = 0x0008;
    auto *fifo = new Fifo;
    engine.fifos << fifo;
    Transform transform(1700, 2630, 16499, 23629, -1, -1, 0, 0, 0, 0);
    // Each parsed sample travels Kanvo::pen3D, then Transform::getPen3D, then Transform::pen3D,
    // then the counter below.
    QObject::connect(engine.getHandle(), &Kanvo::pen3D, &transform, &Transform::getPen3D);
    qint64 mapped = 0;
    QObject::connect(&transform, &Transform::pen3D, [&mapped](QVector3D p, float, float, QVector3D, char, float) {
        benchmark::DoNotOptimize(p);
        ++mapped;
    });

    // The same chunk is pushed every iteration, and one parseStream call is expected to consume
    // all of it.
    for (auto _ : state) {
        fifo->push(chunk);
        engine.parseStream(fifo);
    }
    // Every sample must arrive and the FIFO must end empty. A packed bloc carries 5 samples, so
    // Arg 8 over 100 iterations expects 4000.
    if (mapped != qint64(state.iterations()) * blocsPerChunk * samplesPerBloc || fifo->count != 0)
        state.SkipWithError("samples lost");
    state.SetItemsProcessed(state.iterations() * blocsPerChunk);
    // An inverted, iteration-invariant rate turns blocsPerChunk per iteration into the time per
    // frame.
    state.counters["per_bloc"] = benchmark::Counter(double(blocsPerChunk),
                                                    benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert);
}

void BM_Pen3DBloc(benchmark::State &state) { run(state, DATABLOC_PEN_3D, 1); }
void BM_PackedPen3DBloc(benchmark::State &state) { run(state, DATABLOC_PEN_3D_PACKED, 5); }

} // namespace

BENCHMARK(BM_Pen3DBloc)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_PackedPen3DBloc)->Arg(1)->Arg(8);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
