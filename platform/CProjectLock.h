#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Marks a project file as open in this designer so that a second designer
// refuses to open it. The mark is a lock file named after the project file's
// canonical path, created atomically in the user's lock folder; it goes away
// when the lock is released, when the object goes, or when the process ends
// (a lock left by a dead process is taken over).
class CProjectLock
{
public:
    // a_LockDir: folder of the lock files; empty for the user's runtime
    // folder (or the temporary folder without one).
    explicit CProjectLock(const QString& a_LockDir = QString());
    CProjectLock(const CProjectLock&) = delete;
    CProjectLock& operator=(const CProjectLock&) = delete;
    ~CProjectLock();

    // Takes the lock of a project file, without waiting; false when another
    // process holds it (or the lock file cannot be made). A lock held before
    // is released first.
    bool Acquire(const QString& a_ProjectPath);
    void Release();
    bool IsHeld() const;
    QString LockedPath() const { return m_LockedPath; }

    // The lock key of a path: its canonical form; for a file that does not
    // exist yet, its folder's canonical form and its name (the absolute,
    // cleaned path when the folder does not exist either).
    static QString LockKey(const QString& a_ProjectPath);

private:
    QString LockFileFor(const QString& a_Key) const;

    QString m_LockDir;
    QString m_LockedPath;
    std::unique_ptr<QLockFile> m_pLockFile;
};
