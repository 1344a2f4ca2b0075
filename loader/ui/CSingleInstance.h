#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>

// Keeps one running copy of a program per user: the first copy listens on a
// local socket named after the program in a folder only the user can reach (the
// user's runtime folder, or a private folder of the user's in the temporary
// folder); a later copy finds it there, asks it to come to the front and gives
// way. Without such a folder each copy runs on its own.
class QLocalSocket;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CSingleInstance(const QString& a_ProgramName, QObject* a_Parent = nullptr);

    // False when another copy runs (it has been asked to come to the front);
    // true otherwise, and this process is then the copy later ones find.
    bool Claim();
    // The socket's full path; empty when no private folder can be had.
    static QString ServerName(const QString& a_ProgramName);
    // XDG_RUNTIME_DIR when it is a folder of this user's that no one else may
    // enter; otherwise "km510-<uid>" in the temporary folder, made with mode
    // 0700 when missing and used only when it passes the same check; else empty.
    static QString SocketFolder();

signals:
    void RaiseRequested();

private:
    bool AskRunningCopyToRaise() const;
    void OnNewConnection();

    QString m_ServerName;
    QLocalServer m_Server;
    QHash<QObject*, QByteArray> m_Requests;
};
