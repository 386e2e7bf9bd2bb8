// Sensor calibration and layout: the configuration blocs (96) of the protocol engine and
// the position of every magnetic sensor for the device's hardware generation.
#include "device/Kanvo_p.h"

#include <QtEndian>
#include <cstring>

namespace {

// Reading past the end is refused with 0.0f, so a short reply gives zeros instead of garbage;
// memcpy turns the little-endian bits into a float. A read at offset 9 needs at least 13 bytes.
float readFloatLE(const QByteArray &data, int offset)
{
    if (offset < 0 || offset + 4 > data.size())
        return 0.0f;
    const quint32 bits = qFromLittleEndian<quint32>(data.constData() + offset);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

quint64 readU64LE(const QByteArray &data, int offset)
{
    if (offset < 0 || offset + 8 > data.size())
        return 0;
    return qFromLittleEndian<quint64>(data.constData() + offset);
}

} // namespace

// The payload is the sensor id byte followed by at most 36 bytes, nine 4-byte floats; left(36)
// cuts a longer matrix, and a shorter one goes to buildConfig as it is. The result is 0 whatever
// sendBloc does.
int Kanvo_p::setSensorMatrix(uchar sensorId, const QByteArray &matrix36)
{
    DataBloc bloc;
    bloc.buildConfig(false, QByteArray(1, char(sensorId)) + matrix36.left(36), KanvoConfig_SensorMatrix);
    sendBloc(bloc);
    return 0;
}

// Same layout as setSensorMatrix, with 12 bytes, three floats, after the id byte.
int Kanvo_p::setSensorOffset(uchar sensorId, const QByteArray &offset12)
{
    DataBloc bloc;
    bloc.buildConfig(false, QByteArray(1, char(sensorId)) + offset12.left(12), KanvoConfig_SensorOffset);
    sendBloc(bloc);
    return 0;
}

int Kanvo_p::sendConfig9()
{
    DataBloc bloc;
    bloc.buildConfig(false, QByteArray(1, char(9)), KanvoConfig_Fixed9);
    sendBloc(bloc);
    return 0;
}

int Kanvo_p::sendConfig7()
{
    DataBloc bloc;
    bloc.buildConfig(false, QByteArray(1, char(0)), KanvoConfig_Fixed7);
    sendBloc(bloc);
    return 0;
}

// Older firmware of generations 1 to 3 cannot answer sensor reads.
bool Kanvo_p::sensorReadAllowed() const
{
    // firmware[0] is taken as the generation. Generation 3 at version 3071 is refused and 3072
    // allowed; any generation other than 1, 2 and 3 is allowed.
    const int generation = firmware[0];
    const int version = firmwareVersion();
    if (generation == 1 || generation == 2)
        return version > 2047;
    if (generation == 3)
        return version > 3071;
    return true;
}

// Returns 2 and sends nothing when the firmware cannot answer; otherwise one read bloc per sensor
// index, 0 to 31, each carrying only that index.
int Kanvo_p::requestAllSensors(KanvoConfig config)
{
    if (!sensorReadAllowed())
        return 2;
    const int n = getSensorsNumber(firmware[0]);
    for (int i = 0; i < n; ++i) {
        DataBloc bloc;
        bloc.buildConfig(true, QByteArray(1, char(i)), uchar(config));
        sendBloc(bloc);
    }
    return 0;
}

int Kanvo_p::requestSensorOffsets() { return requestAllSensors(KanvoConfig_SensorOffset); }
int Kanvo_p::requestSensorMatrices() { return requestAllSensors(KanvoConfig_SensorMatrix); }

// Only three configs can be requested; any other returns 2 without sending.
int Kanvo_p::requestConfig(KanvoConfig config)
{
    switch (config) {
    case KanvoConfig_SensorOffset:
        return requestSensorOffsets();
    case KanvoConfig_SensorMatrix:
        return requestSensorMatrices();
    case KanvoConfig_SensorStatus: {
        DataBloc bloc;
        bloc.buildConfig(true, QByteArray(), KanvoConfig_SensorStatus);
        sendBloc(bloc);
        return 0;
    }
    default:
        return 2;
    }
}

void Kanvo_p::parseConfigAck(KanvoConfig config, UINT8 errorCode, UINT8 isAck, QByteArray receivedData)
{
    if (isAck == 1) {
        emit kanvoConfigAck(config, errorCode);
        return;
    }
    // An empty reply gives sensor 0. Offsets are floats at bytes 1, 5 and 9, matrices nine floats
    // from byte 1 to 33, and status two 64-bit values at bytes 0 and 8.
    const uchar sensorId = receivedData.isEmpty() ? 0 : uchar(receivedData.at(0));
    switch (config) {
    case KanvoConfig_SensorOffset:
        emit offsetSetting(sensorId, QVector3D(readFloatLE(receivedData, 1), readFloatLE(receivedData, 5),
                                               readFloatLE(receivedData, 9)));
        break;
    case KanvoConfig_SensorStatus:
        emit sensorStatus(readU64LE(receivedData, 0), readU64LE(receivedData, 8));
        break;
    case KanvoConfig_SensorMatrix: {
        float values[9];
        for (int i = 0; i < 9; ++i)
            values[i] = readFloatLE(receivedData, 1 + 4 * i);
        emit sensSetting(sensorId, QMatrix3x3(values)); // QGenericMatrix reads row by row
        break;
    }
    default:
        break;
    }
}

// The generation is ignored: 32 for every device, even one whose getSensorsPositions returns an
// empty list.
int Kanvo_p::getSensorsNumber(uchar)
{
    return 32;
}

QList<QVector3D> Kanvo_p::getSensorsPositions() const
{
    QList<QVector3D> out;
    const int generation = firmware[0];
    // Seven rows alternate five and four sensors, 4×5 + 3×4 = 32; row 3 sits at y = 4000 + 3250×3
    // = 13750.
    if (generation == 1 || generation == 2) {
        const float wide[5] = {1250.0f, 5000.0f, 8750.0f, 12500.0f, 16249.999f};
        const float narrow[4] = {3125.0f, 6875.0f, 10625.0f, 14375.0f};
        for (int row = 0; row < 7; ++row) {
            const float y = 4000.0f + 3250.0f * row;
            if (row % 2 == 0)
                for (float x : wide) out.append(QVector3D(x, y, 0));
            else
                for (float x : narrow) out.append(QVector3D(x, y, 0));
        }
    } else if (generation == 3 || generation == 4) {
        // The x values fall from left to right, so each row is listed from the high-x end; row
        // heights come from the table rather than a fixed step.
        const float wide[5] = {17150.0f, 13040.0f, 8930.0f, 4820.0f, 710.0f};
        const float narrow[4] = {15095.0f, 10985.0f, 6875.0f, 2765.0f};
        const float rows[7] = {3830.0f, 7390.0f, 10950.0f, 14510.0f, 18070.0f, 21630.0f, 25189.998f};
        for (int row = 0; row < 7; ++row) {
            if (row % 2 == 0)
                for (float x : wide) out.append(QVector3D(x, rows[row], 0));
            else
                for (float x : narrow) out.append(QVector3D(x, rows[row], 0));
        }
    }
    return out;
}
