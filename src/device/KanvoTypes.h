// Value types that travel in the device layer's signals. The numbers are fixed by the
// wire protocol and by the discovery flags; codes the device invents are passed through.
#pragma once

#include <QMetaType>
#include <QtGlobal>

typedef quint8 UINT8;
typedef quint32 UINT32;

// Transport flags; a device reports the single value of its own transport (HID devices 0).
enum KanvoComType : int {
    KanvoComType_USB = 1,
    KanvoComType_LAN = 2,
    KanvoComType_BLE = 4,
    KanvoComType_HID = 8
};

// What identification must have received before a discovered device is announced.
enum KanvoIdentification : int {
    KanvoIdentification_None = 0,
    KanvoIdentification_Infos = 1,
    KanvoIdentification_ProductInfos = 2,
    KanvoIdentification_HUID = 4
};

// Byte 1 of bloc 1, passed through unchanged: the system interprets no value.
enum BatteryStatus : int {};

// Memory-card state: 1 present / ready, 0 otherwise.
enum SDCardEventState : int {
    SDCardEventState_Off = 0,
    SDCardEventState_On = 1
};

// Byte 8 of bloc 12; other device codes are passed through.
enum OpResponseStatus : int {
    OpResponseStatus_Success = 0,
    OpResponseStatus_Failure = 3
};

// Byte 12 of bloc 7, passed through unchanged.
enum OpAccelerationStatus : int {};

// Configuration sub-ids carried in byte 1 of bloc 96.
enum KanvoConfig : int {
    KanvoConfig_SensorMatrix = 2,
    KanvoConfig_Fixed7 = 7,
    KanvoConfig_SensorOffset = 8,
    KanvoConfig_Fixed9 = 9,
    KanvoConfig_SensorStatus = 10,
    KanvoConfig_SwitchOn = 11,
    KanvoConfig_SwitchOff = 12,
    KanvoConfig_Quad = 13,
    KanvoConfig_Pair = 14
};

// Why a connection came to nothing: the device's port is held by another program; a lock
// file that names no running program (stale, damaged, or not a file at all) stands in the port's
// way and must be removed; the port's open did not come back in time (the serial library waits
// on something in the lock folder, which is named); or any other reason (the port refused or
// gone, the device silent), for which the user can only check that the device is plugged in and
// turned on.
enum KanvoConnectionFailure : int {
    KanvoConnectionFailure_Unavailable = 0,
    KanvoConnectionFailure_Busy = 1,
    KanvoConnectionFailure_LockFile = 2,
    KanvoConnectionFailure_OpenTimedOut = 3
};

// The 50 payload bytes of bloc 60, copied byte for byte.
struct S_ORVO_DATABLOC_HID_CONFIG
{
    quint16 value;
    quint8 data[48];
};

// The 17 payload bytes of bloc 101, copied byte for byte.
struct S_ORVO_DATABLOC_RESULT_TESTS
{
    quint8 bytes[17];
};

Q_DECLARE_METATYPE(KanvoComType)
Q_DECLARE_METATYPE(BatteryStatus)
Q_DECLARE_METATYPE(SDCardEventState)
Q_DECLARE_METATYPE(OpResponseStatus)
Q_DECLARE_METATYPE(OpAccelerationStatus)
Q_DECLARE_METATYPE(KanvoConfig)
Q_DECLARE_METATYPE(KanvoConnectionFailure)
Q_DECLARE_METATYPE(S_ORVO_DATABLOC_HID_CONFIG)
Q_DECLARE_METATYPE(S_ORVO_DATABLOC_RESULT_TESTS)

// Registers the types above (and the typedef names used in signals) for queued
// connections and signal spies; safe to call more than once.
void registerKanvoMetaTypes();
