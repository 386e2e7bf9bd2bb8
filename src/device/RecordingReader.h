// Reads a recording the device stored on its memory card (a 4-byte header, then records
// back to back whose type byte alone fixes their length: 3 pen in/out, 4 pen sample,
// 8 event) and hands its pen samples and new-layer events to a Converter.
#pragma once

#include <QByteArray>

class Converter;

struct RecordingReadResult
{
    bool ok = true;
    // Set when !ok: the offending type byte and where it sits, and whether the recording
    // ended inside a record of a known type rather than on an unknown type.
    int badType = 0;
    int offset = 0;
    bool cutShort = false;
    int samples = 0;
    int layersAdded = 0;
};

// Every record is checked against the bytes left before it is read. Layer events (event
// code 3) add a layer while the count of layer events stays below maxLayerCount.
RecordingReadResult readRecording(const QByteArray &recording, Converter &converter, int maxLayerCount);
