#include "device/FileManager.h"

#include "core/SaveFiles.h"
#include "device/Kanvo.h"
#include "device/Kanvo_p.h"

#include <QDebug>
#include <QSaveFile>
#include <algorithm>

int FileManager::lastFilePercentage = 0;

FileManager::FileManager() : QObject(nullptr)
{
    registerKanvoMetaTypes();
    qRegisterMetaType<ActiveOperation>("ActiveOperation");
    timer = new QTimer;
    connect(timer, &QTimer::timeout, this, &FileManager::catchTimeout);
}

FileManager::~FileManager()
{
    delete timer;
}

Kanvo_p *FileManager::engine() const
{
    return kanvo ? kanvo->getEngine() : nullptr;
}

void FileManager::setStepTimeouts(int fileMs, int vignetteMs, int pauseMs)
{
    fileTimeoutMs = fileMs;
    vignetteTimeoutMs = vignetteMs;
    fileStreamPauseMs = pauseMs;
    applyLinkTimeouts();
}

// The file step time-outs for the device's link: Bluetooth LE carries fragments more slowly.
void FileManager::applyLinkTimeouts()
{
    const bool ble = kanvo && kanvo->getComType() == KanvoComType_BLE;
    operationTimeoutMs = ble ? 2 * fileTimeoutMs : fileTimeoutMs;
    streamPauseMs = ble ? 2 * fileStreamPauseMs : fileStreamPauseMs;
}

void FileManager::setKanvo(Kanvo *k)
{
    kanvo = k;
    if (!k)
        return;
    applyLinkTimeouts();
    connect(k, &Kanvo::diskStatusReceived, this, &FileManager::catchDiskStatusResponse, Qt::UniqueConnection);
    connect(k, &Kanvo::deviceIsDisconnected, this, &FileManager::catchKanvoDisconnected, Qt::UniqueConnection);
}

int FileManager::getFilesNumber() const
{
    return kanvo ? kanvo->getFilesNumber() : 0;
}

int FileManager::getMemoryLeft() const
{
    return kanvo ? kanvo->getMemoryLeft() : 0;
}

void FileManager::connectFileSignals()
{
    if (!kanvo)
        return;
    connect(kanvo, &Kanvo::fileOperation, this, &FileManager::catchFileOperationResponse, Qt::UniqueConnection);
    connect(kanvo, &Kanvo::filesDescription, this, &FileManager::catchFilesDescription, Qt::UniqueConnection);
    connect(kanvo, &Kanvo::newFileFragment, this, &FileManager::catchNewFileFragment, Qt::UniqueConnection);
}

void FileManager::disconnectFileSignals()
{
    if (!kanvo)
        return;
    disconnect(kanvo, &Kanvo::fileOperation, this, &FileManager::catchFileOperationResponse);
    disconnect(kanvo, &Kanvo::filesDescription, this, &FileManager::catchFilesDescription);
    disconnect(kanvo, &Kanvo::newFileFragment, this, &FileManager::catchNewFileFragment);
}

void FileManager::restartTimer()
{
    timer->stop();
    const bool vignette = activeOperation == ActiveOperation_DownloadingVignette
                          || activeOperation == ActiveOperation_DownloadingVignetteBloc;
    // Until its first fragment the device may take its time to find the file; after it, a
    // stream that stops means lost fragments, not a slow device.
    const bool fileStreaming = activeOperation == ActiveOperation_DownloadingFile && lastPacketIndex >= 0;
    timer->start(vignette ? vignetteTimeoutMs : fileStreaming ? qMin(streamPauseMs, operationTimeoutMs) : operationTimeoutMs);
}

void FileManager::reset()
{
    deleteResult = 0;
    currentVignette = 1;
    currentIndex = 0;
    retryCount = 0;
    lastPacketIndex = -1;
    lastPacketsNB = 0;
    askingFirstFragment = false;
    cancelRequested = false;
    lastData.clear();
    files.clear();
    vignettes.clear();
    fileIds.clear();
    receivedBlocs.clear();
    missingBlocs.clear();
}

void FileManager::endCancel()
{
    const ActiveOperation was = activeOperation;
    cancelRequested = false;
    activeOperation = ActiveOperation_None;
    disconnectFileSignals();
    emit operationCanceled(was);
}

// ---- Operations -------------------------------------------------------------------------

void FileManager::loadFiles(const QVector<int> &ids)
{
    if (!kanvo || ids.isEmpty())
        return;
    fileIds = ids;
    currentIndex = 0;
    cancelRequested = false;
    connectFileSignals();
    startFile();
}

void FileManager::loadFile(int id)
{
    loadFiles(QVector<int>{id});
}

void FileManager::loadAllFiles()
{
    QVector<int> ids;
    for (int i = 1; i <= getFilesNumber(); ++i)
        ids.append(i);
    loadFiles(ids);
}

void FileManager::loadVignettes()
{
    if (!kanvo)
        return;
    cancelRequested = false;
    connectFileSignals();
    currentVignette = 1;
    startVignette();
}

void FileManager::deleteFiles(const QVector<int> &ids)
{
    if (!kanvo || ids.isEmpty())
        return;
    fileIds = ids;
    currentIndex = 0;
    retryCount = 0;
    deleteResult = 0;
    cancelRequested = false;
    connectFileSignals();
    deleteCurrentFile();
}

void FileManager::deleteFile(int id)
{
    if (!kanvo)
        return;
    if (getFilesNumber() <= 0) {
        emit noFiles();
        return;
    }
    connectFileSignals();
    kanvo->deleteFile(quint16(id));
}

void FileManager::formatDisk()
{
    if (!kanvo)
        return;
    connectFileSignals();
    kanvo->formatDisk();
}

int FileManager::listFiles()
{
    if (!kanvo)
        return 0;
    activeOperation = ActiveOperation_ListingFiles;
    connectFileSignals();
    return kanvo->sendRequest(10);
}

void FileManager::requestFileDescription(int id)
{
    if (!kanvo)
        return;
    if (getFilesNumber() <= 0) {
        emit noFiles();
        return;
    }
    connectFileSignals();
    kanvo->requestFileDescription(quint16(id));
}

void FileManager::requestDiskStatus()
{
    if (!kanvo)
        return;
    connectFileSignals();
    kanvo->sendRequest(9);
}

void FileManager::cancelOperation()
{
    if (activeOperation == ActiveOperation_None)
        return;
    cancelRequested = true;
    requestDiskStatus();
}

void FileManager::readFile(int index)
{
    Kanvo_p *e = engine();
    if (!e || files.isEmpty())
        return;
    if (index < 0 || index >= files.size()) {
        qWarning() << "[FileManager::readFile] No downloaded file at index" << index << "of" << files.size();
        return;
    }
    QByteArray copy = files.at(index);
    e->parseFile(copy);
}

bool FileManager::saveFile(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "[FileManager::saveFile] Cannot open" << path << ":" << file.errorString();
        return false;
    }
    if (file.write(lastData) != lastData.size() || !SaveFiles::commit(file)) {
        qWarning() << "[FileManager::saveFile] Cannot write" << path << ":" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// ---- Downloads ----------------------------------------------------------------------------

void FileManager::startFile()
{
    Kanvo_p *e = engine();
    if (!e)
        return;
    if (getFilesNumber() <= 0) {
        emit noFiles();
        return;
    }
    if (currentIndex < 0 || currentIndex >= fileIds.size())
        return;
    e->fileFragments.clear();
    missingBlocs.clear();
    receivedBlocs.clear();
    activeOperation = ActiveOperation_DownloadingFile;
    lastPacketIndex = -1;
    lastPacketsNB = 0;
    askingFirstFragment = false;
    lateFileId = -1;
    restartTimer();
    kanvo->requestFile(quint16(fileIds.at(currentIndex)));
}

void FileManager::startVignette()
{
    Kanvo_p *e = engine();
    if (!e)
        return;
    if (getFilesNumber() <= 0) {
        emit noFiles();
        return;
    }
    e->fileFragments.clear();
    missingBlocs.clear();
    receivedBlocs.clear();
    activeOperation = ActiveOperation_DownloadingVignette;
    lastPacketIndex = -1;
    lastPacketsNB = 0;
    lateFileId = -1;
    restartTimer();
    kanvo->requestVignette(quint16(currentVignette));
}

void FileManager::catchNewFileFragment(int fileID, int packetIndex, int packetsNB)
{
    if (activeOperation < ActiveOperation_DownloadingFile || activeOperation > ActiveOperation_DownloadingVignette)
        return;
    Kanvo_p *e = engine();
    if (!e)
        return;
    // The fields come from the device: a fragment that cannot belong to any file is dropped
    // before it is used in a division or sizes a list, and leaves the engine's list too.
    if (packetsNB <= 0 || quint32(packetsNB) > Kanvo_p::MaxFragmentCount || packetIndex < 0
        || packetIndex >= packetsNB) {
        qWarning() << "[FileManager] Fragment ignored: index" << packetIndex << "of" << packetsNB;
        dropArrivedFragment(fileID, packetIndex);
        return;
    }
    // A fragment of another file than the one asked for answers a request already given up
    // (a slow device, or a GUI thread that stalled past the step time-out): it neither joins
    // this file nor counts as its progress, so the step time-out still runs.
    const int asked = askedFileId();
    if (fileID != asked) {
        if (fileID != lateFileId)
            qInfo() << "[FileManager] Late fragments of file" << fileID << "dropped while file" << asked
                    << "is downloaded";
        lateFileId = fileID;
        dropArrivedFragment(fileID, packetIndex);
        return;
    }
    if (activeOperation == ActiveOperation_DownloadingFile || activeOperation == ActiveOperation_DownloadingVignette)
        firstPassFragment(fileID, packetIndex, packetsNB);
    else
        recoveryFragment(fileID);
}

// The id the device puts in the fragments of the file or thumbnail being downloaded: the one
// of the request, as it went on the wire.
int FileManager::askedFileId() const
{
    const bool vignette = activeOperation == ActiveOperation_DownloadingVignette
                          || activeOperation == ActiveOperation_DownloadingVignetteBloc;
    return int(quint16(vignette ? currentVignette : currentFileId()));
}

// The engine appends a fragment before it tells of it: a fragment refused here leaves its list,
// or it would be joined with the next file's.
void FileManager::dropArrivedFragment(int fileID, int packetIndex)
{
    Kanvo_p *e = engine();
    if (!e || e->fileFragments.isEmpty())
        return;
    const DataBloc &last = e->fileFragments.last();
    if (last.type == DATABLOC_FILE_FRAGMENT && int(last.readU16(0)) == fileID
        && Kanvo_p::fragmentIndex(last) == quint32(packetIndex))
        e->fileFragments.removeLast();
}

void FileManager::firstPassFragment(int fileID, int packetIndex, int packetsNB)
{
    for (int i = lastPacketIndex + 1; i < packetIndex; ++i)
        missingBlocs.append(i);
    lastPacketIndex = qMax(lastPacketIndex, packetIndex);
    lastPacketsNB = packetsNB;
    restartTimer();

    const bool file = activeOperation == ActiveOperation_DownloadingFile;
    // 64-bit products: a count near INT_MAX must not overflow the percentage.
    const int percent = int((qint64(packetIndex) + 1) * 100 / packetsNB);
    if (file) {
        if (percent != lastFilePercentage) {
            const float full = float(qint64(currentIndex) * 100 / qMax(1, fileIds.size()));
            emit fileImportProgress(fileID, float(percent), full);
            lastFilePercentage = percent;
        }
    } else {
        const int filesNumber = getFilesNumber();
        const float full = filesNumber > 0 ? float((qint64(currentVignette) + 1) * 100 / filesNumber) : 0.0f;
        emit vignetteImportProgress(fileID, float(percent), full);
    }

    if (packetIndex != packetsNB - 1)
        return;

    Kanvo_p *e = engine();
    bool ok = false;
    const QByteArray data = Kanvo_p::assembleFragments(e->fileFragments, &ok);
    if (ok) {
        if (file)
            fileComplete(fileID, data);
        else
            vignetteComplete(fileID, data);
        return;
    }
    if (file)
        qDebug() << "File manager:: fileID " << fileID << " can't be loaded !";
    if (missingBlocs.isEmpty()) {
        if (file) {
            // Nothing to ask for: this file cannot be had, the others still can.
            fileFailed(fileID);
        } else {
            emit vignetteNotLoaded(fileID);
            nextVignetteOrFinish();
        }
        return;
    }
    receivedBlocs = e->fileFragments;
    missingIndex = 0;
    requestMissingBlocs(fileID);
}

void FileManager::fileComplete(int fileID, const QByteArray &data)
{
    lastData = data;
    files.append(data);
    emit fileIsLoaded(fileID, currentIndex, fileIds.size());
    nextFileOrFinish();
}

// A file that cannot be had fails alone: it is named, and the download goes on with the next.
void FileManager::fileFailed(int fileID)
{
    qWarning() << "[FileManager] File" << fileID << "could not be downloaded whole; going on with the next one";
    missingBlocs.clear();
    receivedBlocs.clear();
    missingIndex = 0;
    if (Kanvo_p *e = engine())
        e->fileFragments.clear();
    emit fileNotLoaded(fileID, currentIndex, fileIds.size());
    nextFileOrFinish();
}

int FileManager::currentFileId() const
{
    return currentIndex >= 0 && currentIndex < fileIds.size() ? fileIds.at(currentIndex) : 0;
}

void FileManager::nextFileOrFinish()
{
    if (currentIndex >= fileIds.size() - 1) {
        currentIndex = 0;
        timer->stop();
        disconnectFileSignals();
        missingBlocs.clear();
        if (cancelRequested) {
            endCancel();
        } else {
            activeOperation = ActiveOperation_None;
            emit filesAreLoaded();
        }
        return;
    }
    ++currentIndex;
    if (cancelRequested)
        endCancel();
    else
        startFile();
}

void FileManager::vignetteComplete(int fileID, const QByteArray &data)
{
    missingBlocs.clear();
    qDebug() << "File manager::Vignette " << fileID << "/" << getFilesNumber() << " is loaded";
    lastData = data;
    vignettes.append(data);
    emit vignetteIsLoaded(fileID);
    if (currentVignette >= getFilesNumber())
        qDebug() << "FileManager::Loading all vignettes is done.";
    nextVignetteOrFinish();
}

void FileManager::nextVignetteOrFinish()
{
    if (currentVignette >= getFilesNumber()) {
        finishVignettes();
        return;
    }
    retryCount = 0;
    ++currentVignette;
    startVignette();
}

void FileManager::finishVignettes()
{
    currentVignette = 1;
    retryCount = 0;
    timer->stop();
    activeOperation = ActiveOperation_None;
    disconnectFileSignals();
    emit vignettesAreLoaded();
    vignettes.clear();
}

void FileManager::requestMissingBlocs(int fileId)
{
    Kanvo_p *e = engine();
    if (!e)
        return;
    if (getFilesNumber() <= 0) {
        emit noFiles();
        return;
    }
    e->fileFragments.clear();
    if (missingIndex < 0 || missingIndex >= missingBlocs.size())
        return;
    const quint32 bloc = quint32(missingBlocs.at(missingIndex));
    if (activeOperation == ActiveOperation_DownloadingFile || activeOperation == ActiveOperation_DownloadingFileBloc) {
        activeOperation = ActiveOperation_DownloadingFileBloc;
        restartTimer();
        kanvo->requestFileBloc(quint16(fileId), bloc);
    } else if (activeOperation == ActiveOperation_DownloadingVignette
               || activeOperation == ActiveOperation_DownloadingVignetteBloc) {
        activeOperation = ActiveOperation_DownloadingVignetteBloc;
        restartTimer();
        kanvo->requestVignetteBloc(quint16(fileId), bloc);
    }
}

void FileManager::recoveryFragment(int fileID)
{
    restartTimer();
    const bool file = activeOperation == ActiveOperation_DownloadingFileBloc;
    Kanvo_p *e = engine();
    auto fail = [&](const QString &line) {
        if (file)
            qInfo().noquote() << line;
        else
            catchTimeout();
    };
    if (missingIndex < 0 || missingIndex >= missingBlocs.size()) {
        fail(QStringLiteral("[FileManager::ActiveOperation_DownloadingFileBloc] Index is out of range index :  %1   Size :  %2 !")
                 .arg(missingIndex)
                 .arg(missingBlocs.size()));
        return;
    }
    if (e->fileFragments.isEmpty()) {
        fail(QStringLiteral("[FileManager::ActiveOperation_DownloadingFileBloc] FileBlocsStack is empty!"));
        return;
    }
    const int b = missingBlocs.at(missingIndex);
    // Only the fragment that was asked for fills the gap: a late one from the first pass may
    // come before it, and must neither take its place nor hide it.
    const auto found = std::find_if(e->fileFragments.cbegin(), e->fileFragments.cend(), [b](const DataBloc &d) {
        return b >= 0 && Kanvo_p::fragmentIndex(d) == quint32(b);
    });
    if (found == e->fileFragments.cend()) {
        fail(QStringLiteral("[FileManager::ActiveOperation_DownloadingFileBloc] Index is out of range index :  %1   Size :  %2 !")
                 .arg(b)
                 .arg(receivedBlocs.size()));
        return;
    }
    const DataBloc fragment = *found;
    // Kept in fragment order; the join orders by index anyway.
    const auto pos = std::lower_bound(
        receivedBlocs.begin(), receivedBlocs.end(), quint32(b),
        [](const DataBloc &d, quint32 index) { return Kanvo_p::fragmentIndex(d) < index; });
    receivedBlocs.insert(pos, fragment);

    if (missingIndex < missingBlocs.size() - 1) {
        ++missingIndex;
        if (file && cancelRequested)
            endCancel();
        else
            requestMissingBlocs(fileID);
        return;
    }
    missingIndex = 0;
    missingBlocs.clear();
    if (file && cancelRequested) {
        endCancel();
        return;
    }
    bool ok = false;
    const QByteArray data = Kanvo_p::assembleFragments(receivedBlocs, &ok);
    if (file) {
        askingFirstFragment = false;
        // A recovered fragment may tell of more than the first pass knew (the first fragment
        // of a file whose pass brought nothing tells the count): those are asked for too.
        // Each round adds every fragment it asked for, so the rounds end.
        const QVector<int> more = ok ? QVector<int>() : Kanvo_p::missingFragments(receivedBlocs);
        if (!more.isEmpty()) {
            missingBlocs = more;
            requestMissingBlocs(fileID);
            return;
        }
        receivedBlocs.clear();
        if (ok)
            fileComplete(fileID, data);
        else
            fileFailed(fileID);
        return;
    }
    if (ok) {
        lastData = data;
        receivedBlocs.clear();
        vignettes.append(data);
        emit vignetteIsLoaded(fileID);
    }
    nextVignetteOrFinish();
}

// ---- Answers ------------------------------------------------------------------------------

void FileManager::deleteCurrentFile()
{
    if (!kanvo)
        return;
    if (getFilesNumber() <= 0) {
        emit noFiles();
        return;
    }
    if (currentIndex < 0 || currentIndex >= fileIds.size())
        return;
    activeOperation = ActiveOperation_DeletingFiles;
    restartTimer();
    kanvo->deleteFile(quint16(fileIds.at(currentIndex)));
}

void FileManager::catchFileOperationResponse(OpResponseStatus status, uint64_t opcode)
{
    deleteResult = 0;
    const quint32 tag = quint32(opcode & 0xFFFFFFFFu);
    switch (tag) {
    case 3:
        restartTimer();
        if (status == OpResponseStatus_Success)
            deleteResult = 1;
        else if (status == OpResponseStatus_Failure)
            deleteResult = 2;
        break;
    case 4:
        disconnectFileSignals();
        if (status == OpResponseStatus_Success)
            emit formatDiskOperation(true);
        else if (status == OpResponseStatus_Failure)
            emit formatDiskOperation(false);
        break;
    case 6:
        if (status == OpResponseStatus_Failure) {
            // The refused bloc is given up with what it belongs to: the file being recovered,
            // or the thumbnail in a thumbnail download. A refusal that reaches no re-request
            // of this file (late, or outside any download) starts nothing.
            if (activeOperation == ActiveOperation_DownloadingFileBloc)
                fileFailed(currentFileId());
            else if (activeOperation == ActiveOperation_DownloadingVignette
                     || activeOperation == ActiveOperation_DownloadingVignetteBloc)
                nextVignetteOrFinish();
            qWarning() << "[catchFileOperationResponse] Missing Bloc index does not exist !";
        }
        break;
    default:
        break;
    }
}

void FileManager::catchDiskStatusResponse()
{
    switch (activeOperation) {
    case ActiveOperation_DeletingFiles:
        deleteStepDone();
        break;
    case ActiveOperation_DownloadingFile:
    case ActiveOperation_DownloadingFileBloc:
    case ActiveOperation_DownloadingVignetteBloc:
    case ActiveOperation_DownloadingVignette:
        // Any disk status during a download ends it as cancelled, asked for or not.
        endCancel();
        timer->stop();
        reset();
        break;
    default:
        emit diskStatusChanged();
        break;
    }
}

void FileManager::deleteStepDone()
{
    if (deleteResult == 0 || currentIndex < 0 || currentIndex >= fileIds.size())
        return;
    const int id = fileIds.at(currentIndex);
    const bool last = currentIndex >= fileIds.size() - 1;
    if (deleteResult == 1) {
        emit deleteFileOperation(true, id, currentIndex, fileIds.size());
        deleteResult = 0;
        retryCount = 0;
        if (last) {
            currentIndex = 0;
            timer->stop();
            disconnectFileSignals();
            if (cancelRequested) {
                endCancel();
            } else {
                activeOperation = ActiveOperation_None;
                emit filesAreDeleted();
            }
            deleteResult = 0;
            emit diskStatusChanged();
            return;
        }
        // The device renumbers its files after a delete.
        for (int j = currentIndex + 1; j < fileIds.size(); ++j)
            if (fileIds.at(j) > id)
                --fileIds[j];
        ++currentIndex;
        if (cancelRequested)
            endCancel();
        else
            deleteCurrentFile();
        return;
    }
    emit deleteFileOperation(false, id, currentIndex, fileIds.size());
    deleteResult = 0;
    if (retryCount < DeleteRetries) {
        ++retryCount;
        if (cancelRequested)
            endCancel();
        else
            deleteCurrentFile();
        return;
    }
    retryCount = 0;
    if (last) {
        currentIndex = 0;
        timer->stop();
        cancelRequested = false;
        activeOperation = ActiveOperation_None;
        disconnectFileSignals();
        emit filesAreDeleted();
        deleteResult = 0;
        emit diskStatusChanged();
        return;
    }
    ++currentIndex;
    deleteCurrentFile();
}

void FileManager::catchFilesDescription(int size, int id, QDateTime date)
{
    Q_UNUSED(date)
    if (activeOperation == ActiveOperation_ListingFiles) {
        // The listing numbers its files from 0; a device that counts from 1 still ends it.
        if (id >= getFilesNumber() - 1) {
            activeOperation = ActiveOperation_None;
            disconnectFileSignals();
        }
    } else {
        disconnectFileSignals();
    }
    emit fileDescription(id, size);
}

void FileManager::catchTimeout()
{
    if (activeOperation == ActiveOperation_DownloadingVignette
        || activeOperation == ActiveOperation_DownloadingVignetteBloc) {
        missingBlocs.clear();
        if (currentVignette < getFilesNumber()) {
            vignettes.append(QByteArray());
            ++currentVignette;
            startVignette();
        } else {
            qDebug() << "FileManager : Vignettes loading timed out!!";
            lastData.clear();
            vignettes.append(QByteArray());
            finishVignettes();
        }
        return;
    }
    if (activeOperation == ActiveOperation_DownloadingFile && (askForLostTail() || askForFirstFragment()))
        return;
    if (activeOperation == ActiveOperation_DownloadingFileBloc && askingFirstFragment) {
        // Nothing of this file came, not even when asked for by fragment: the device does
        // not answer, and the download times out as the file request it never answered.
        activeOperation = ActiveOperation_DownloadingFile;
    } else if (activeOperation == ActiveOperation_DownloadingFileBloc) {
        // The device answers but not with this fragment: this file fails, the next is asked for.
        fileFailed(currentFileId());
        return;
    }
    timer->stop();
    const ActiveOperation was = activeOperation;
    reset();
    disconnectFileSignals();
    activeOperation = ActiveOperation_None;
    emit operationTimeout(was);
}

// The stream of a file stopped before its last fragment (lost, or dropped as damaged): the
// fragments after the last one received are asked for again, as lost ones in the middle are.
// False when the pass has not begun, so that a device that never answers still times out.
bool FileManager::askForLostTail()
{
    Kanvo_p *e = engine();
    if (!e || lastPacketIndex < 0 || lastPacketIndex >= lastPacketsNB - 1)
        return false;
    const int fileID = currentFileId();
    qInfo().nospace() << "[FileManager] File " << fileID << ": fragments " << lastPacketIndex + 1 << " to "
                      << lastPacketsNB - 1 << " of " << lastPacketsNB << " never came; asking for them again";
    for (int i = lastPacketIndex + 1; i < lastPacketsNB; ++i)
        missingBlocs.append(i);
    lastPacketIndex = lastPacketsNB - 1;
    receivedBlocs = e->fileFragments;
    missingIndex = 0;
    requestMissingBlocs(fileID);
    return true;
}

// Nothing of the file came in its first pass: its only fragment may have been lost. The first
// fragment is asked for once; it tells how many more there are.
bool FileManager::askForFirstFragment()
{
    Kanvo_p *e = engine();
    if (!e || lastPacketIndex >= 0 || askingFirstFragment)
        return false;
    const int fileID = currentFileId();
    qInfo().nospace() << "[FileManager] File " << fileID << ": no fragment came; asking for the first one again";
    askingFirstFragment = true;
    missingBlocs = {0};
    receivedBlocs.clear();
    missingIndex = 0;
    requestMissingBlocs(fileID);
    return true;
}

void FileManager::catchKanvoDisconnected()
{
    timer->stop();
    disconnectFileSignals();
    kanvo = nullptr;
    activeOperation = ActiveOperation_None;
    reset();
}
