#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>

// Keeps one running copy of a program per user: the first copy listens on a
// local socket named after the program and the user; a later copy finds it
// there, asks it to come to the front and gives way.
class QLocalSocket;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CSingleInstance(const QString& a_ProgramName, QObject* a_Parent = nullptr);

    // False when another copy runs (it has been asked to come to the front);
    // true otherwise, and this process is then the copy later ones find.
    bool Claim();
    static QString ServerName(const QString& a_ProgramName);

signals:
    void RaiseRequested();

private:
    bool AskRunningCopyToRaise() const;
    void OnNewConnection();

    QString m_ServerName;
    QLocalServer m_Server;
    QHash<QObject*, QByteArray> m_Requests;
};
