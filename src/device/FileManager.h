// Service for the drawings a device recorded on its memory card: downloads files and their
// thumbnails fragment by fragment with recovery of lost fragments, deletes lists of files,
// formats the card, lists descriptions. One operation at a time, each step under a time-out.
// Owned by LUMETRAController; the attached device is not owned.
#pragma once

#include "device/DataBloc.h"
#include "device/KanvoTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <cstdint>

class Kanvo;
class Kanvo_p;

enum ActiveOperation : int {
    ActiveOperation_None = 0,
    ActiveOperation_DownloadingFile = 1,
    ActiveOperation_DownloadingFileBloc = 2,
    ActiveOperation_DownloadingVignetteBloc = 3,
    ActiveOperation_DownloadingVignette = 4,
    ActiveOperation_DeletingFiles = 5,
    ActiveOperation_ListingFiles = 6
};
Q_DECLARE_METATYPE(ActiveOperation)

class FileManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultFileTimeoutMs = 10000;   // doubled over Bluetooth LE
    static constexpr int DefaultVignetteTimeoutMs = 1000;
    // The device streams a file's fragments back to back, as it does a thumbnail's: once a
    // file's first fragment has come, a pause this long means the rest of the stream is lost
    // and the missing fragments are asked for (doubled over Bluetooth LE).
    static constexpr int DefaultStreamPauseMs = 1000;
    // Attempts on one file of a delete before it is skipped.
    static constexpr int DeleteRetries = 3;

    FileManager();
    ~FileManager() override;

    void setKanvo(Kanvo *kanvo);
    Kanvo *getKanvo() const { return kanvo; }
    int getFilesNumber() const;
    int getMemoryLeft() const;

    void loadFiles(const QVector<int> &ids);
    void loadFile(int id);
    void loadAllFiles();
    void loadVignettes();
    void deleteFiles(const QVector<int> &ids);
    void deleteFile(int id);
    void formatDisk();
    int listFiles();
    void requestFileDescription(int id);
    void requestDiskStatus();
    void cancelOperation();
    void readFile(int index);
    // Writes the file or thumbnail joined last; false (and a log line) when it was not saved.
    bool saveFile(const QString &path);
    void requestMissingBlocs(int fileId);

    ActiveOperation getActiveOperation() const { return activeOperation; }
    // Step time-outs; the file ones apply doubled to a Bluetooth LE device.
    void setStepTimeouts(int fileMs, int vignetteMs, int streamPauseMs = DefaultStreamPauseMs);
    int getOperationTimeout() const { return operationTimeoutMs; }
    const QVector<int> &getMissingBlocs() const { return missingBlocs; }
    const QByteArray &getLastData() const { return lastData; }

    // Downloaded files in download order; the reader clears it.
    QList<QByteArray> files;
    // Thumbnails in thumbnail-id order (empty entry: timed out); cleared right after
    // vignettesAreLoaded, so read it inside that signal.
    QList<QByteArray> vignettes;

signals:
    void filesAreLoaded();
    void filesAreDeleted();
    void vignettesAreLoaded();
    void fileIsLoaded(int fileID, int fileIndex, int nbFilesToLoad);
    void fileNotLoaded(int fileID, int fileIndex, int nbFilesToLoad);
    void vignetteIsLoaded(int vignetteID);
    void vignetteNotLoaded(int vignetteID);
    void fileImportProgress(int fieID, float fileImportPercentage, float fullImportPercentage);
    void vignetteImportProgress(int vignetteID, float vignetteImportPercentage, float fullImportPercentage);
    void deleteFileOperation(bool ok, int fileID, int fileIndex, int nbFilesToLoad);
    void formatDiskOperation(bool ok);
    void diskStatusChanged();
    void noFiles();
    void operationTimeout(ActiveOperation activeOperation);
    void operationCanceled(ActiveOperation activeOperation);
    void fileDescription(int id, int size);

public slots:
    void catchDiskStatusResponse();
    void catchFileOperationResponse(OpResponseStatus status, uint64_t opcode);
    void catchNewFileFragment(int fileID, int packetIndex, int packetsNB);
    void catchFilesDescription(int size, int id, QDateTime date);
    void catchTimeout();
    void catchKanvoDisconnected();

private:
    Kanvo_p *engine() const;
    void connectFileSignals();
    void disconnectFileSignals();
    void restartTimer();
    void startFile();
    void startVignette();
    void firstPassFragment(int fileID, int packetIndex, int packetsNB);
    void recoveryFragment(int fileID);
    void fileComplete(int fileID, const QByteArray &data);
    void applyLinkTimeouts();
    void fileFailed(int fileID);
    void nextFileOrFinish();
    bool askForLostTail();
    bool askForFirstFragment();
    int currentFileId() const;
    int askedFileId() const;
    void dropArrivedFragment(int fileID, int packetIndex);
    void vignetteComplete(int fileID, const QByteArray &data);
    void nextVignetteOrFinish();
    void finishVignettes();
    void deleteCurrentFile();
    void deleteStepDone();
    void endCancel();
    void reset();

    QVector<int> fileIds;
    QPointer<Kanvo> kanvo;
    int currentIndex = 0;
    int currentVignette = 1;
    int retryCount = 0;
    int missingIndex = 0;
    ActiveOperation activeOperation = ActiveOperation_None;
    bool cancelRequested = false;
    QTimer *timer = nullptr;
    int deleteResult = 0;
    QByteArray lastData;
    QVector<int> missingBlocs;
    QVector<DataBloc> receivedBlocs;
    int operationTimeoutMs = DefaultFileTimeoutMs;
    int fileTimeoutMs = DefaultFileTimeoutMs;
    int vignetteTimeoutMs = DefaultVignetteTimeoutMs;
    int streamPauseMs = DefaultStreamPauseMs;
    int fileStreamPauseMs = DefaultStreamPauseMs; // as set, before the Bluetooth LE doubling
    // Index of the last fragment of the current first pass; -1 before its first fragment,
    // so a lost fragment 0 is recorded as missing too.
    int lastPacketIndex = -1;
    // Fragment count the current first pass announced; 0 before its first fragment.
    int lastPacketsNB = 0;
    // The first pass of the current file brought nothing and its first fragment is being asked
    // for (a one-fragment file whose fragment was lost, or a device that does not answer).
    bool askingFirstFragment = false;
    // File id of the late fragments last dropped, so a late stream is logged once.
    int lateFileId = -1;
    // Last file percentage reported, shared by every download of the process.
    static int lastFilePercentage;
};
