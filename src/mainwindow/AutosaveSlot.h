// Which autosave copy this running program keeps. Each program that runs holds a lock file beside
// its copy ("temp.lmtr.lock"); a copy whose lock no running program holds was left by a program
// that ended without saving or discarding its drawing (killed, crashed). Owned by the main window:
// the lock goes with it, and a killed program's lock is known stale by its process id.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

class AutosaveSlot
{
public:
    AutosaveSlot();
    ~AutosaveSlot();
    AutosaveSlot(const AutosaveSlot &) = delete;
    AutosaveSlot &operator=(const AutosaveSlot &) = delete;

    // Takes a copy for this program in folder: the first name that nobody holds and that holds
    // no copy, "temp.lmtr", then "temp-2.lmtr" and so on. A copy left behind is held beside it
    // to be offered back (the newest of several; the others wait for later starts): the program
    // never writes over it, so what is drawn while the offer waits has a copy of its own. On the
    // way it removes the scratch files that an interrupted write left beside copies no running
    // program holds. False when this program has no copy of its own under a lock: every name is
    // held, or no lock could be written in the folder (a full disk, a read-only folder). A copy
    // left behind whose lock cannot be written or cleared is kept as it is (keptCopies): never
    // offered, taken or written by this program, it waits for a start that can take it.
    bool claim(const QString &folder);
    // For a program without a copy of its own: takes the first name that nobody holds and that
    // holds no copy. A copy left behind is never taken, nor offered. False when there is still
    // none (the causes as for claim, updated).
    bool claimFree(const QString &folder);
    // The offered copy was taken back: it becomes this program's copy, and the name held until
    // now is given up (the caller has removed what it held).
    void takeOffered();
    // The offer ends without the copy being taken back: its lock is let go, so that a copy still
    // on disk (the offer was closed unanswered, or the program ends before asking) is offered
    // at the next start. A program that found no name of its own takes the offered one once its
    // file is gone (the offer was declined).
    void letOfferGo();
    // Gives the copies up; another program may take them from then on.
    void release();

    // This program's copy; empty when it has none.
    QString copyPath() const { return path; }
    // The copy left behind that is offered back; empty when there is none (any more).
    QString offeredPath() const { return offered; }
    bool foundLeftBehind() const { return !offered.isEmpty(); }

    // A lock could not be written in the folder at the last claim (as opposed to every name
    // being held by running programs), and the system's cause ("No space left on device"; empty
    // when it gave none).
    bool lockUnwritable() const { return unwritable; }
    QString unwritableCause() const { return cause; }
    // Names of the copies left behind that the last claim could not take, kept for a later start.
    QStringList keptCopies() const { return kept; }

    // Why a small file cannot be written in folder right now, in the system's words; empty when
    // it can. Writes and removes a file of its own there.
    static QString writeFailure(const QString &folder);

    // The copy's file name for a number from 1: "temp.lmtr", "temp-2.lmtr", ...
    static QString copyName(int number);
    // Highest number tried; a folder full of held copies gives up there.
    static constexpr int MaxCopies = 999;

private:
    std::unique_ptr<QLockFile> lock;
    QString path;
    std::unique_ptr<QLockFile> offeredLock;
    QString offered;
    bool unwritable = false;
    QString cause;
    QStringList kept;

    // A lock that could not be written: noted with its cause, once per claim in the log.
    void noteUnwritable(const QString &folder, const QString &lockName);
};
