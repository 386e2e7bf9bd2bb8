// Which autosave copy this running program keeps. Each program that runs holds a lock file beside
// its copy ("temp.lmtr.lock"); a copy whose lock no running program holds was left by a program
// that ended without saving or discarding its drawing (killed, crashed). Owned by the main window:
// the lock goes with it, and a killed program's lock is known stale by its process id.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class AutosaveSlot
{
public:
    AutosaveSlot();
    ~AutosaveSlot();
    AutosaveSlot(const AutosaveSlot &) = delete;
    AutosaveSlot &operator=(const AutosaveSlot &) = delete;

    // Takes a copy for this program in folder: a copy left behind if there is one (the newest
    // of several; the others wait for later starts), otherwise the first name that nobody holds,
    // "temp.lmtr", then "temp-2.lmtr" and so on. On the way it removes the scratch files that an
    // interrupted write left beside copies no running program holds. False when no lock could be
    // taken (a folder that cannot be written): the copy is then "temp.lmtr", unguarded.
    bool claim(const QString &folder);
    // Leaves the copy it holds on disk, untouched, for a later start to offer, and takes a new
    // name beside it that holds no copy. False when none could be taken: the path is then empty
    // and the program has no copy.
    bool leaveForLaterStart();
    // Gives the copy up; another program may take it from then on.
    void release();

    QString copyPath() const { return path; }
    // The copy was on disk when it was claimed: a drawing to offer back.
    bool foundLeftBehind() const { return leftBehind; }

    // The copy's file name for a number from 1: "temp.lmtr", "temp-2.lmtr", ...
    static QString copyName(int number);
    // Highest number tried; a folder full of held copies gives up there.
    static constexpr int MaxCopies = 999;

private:
    // takeLeftBehind: a copy left behind is taken before a free name.
    bool take(const QString &folder, bool takeLeftBehind);

    std::unique_ptr<QLockFile> lock;
    QString path;
    bool leftBehind = false;
};
