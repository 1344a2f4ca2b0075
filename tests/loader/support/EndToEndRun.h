#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// Runs the loader's programs and the panel emulator program for one test, in
// a temporary folder of its own.

// The bytes of the package part whose offset and length fields are at a_At.
QByteArray PartOf(const QByteArray& a_Package, int a_At);

struct Received {
    QList<int> types;
    QList<QByteArray> data;
    QStringList events;
};

class CEndToEnd {
public:
    CEndToEnd();
    ~CEndToEnd();

    QString Path(const QString& a_Name) const { return m_Dir.filePath(a_Name); }
    // Leaves the programs on their USB transport instead of the emulator.
    void UseUsb() { m_Socket.clear(); }
    // Writes the user's km510-usb.ini (the programs' configuration folder is
    // the test's own) with these ids.
    bool ConfigureUsbIds(const QString& a_Devices);
    // Starts the emulator with a_Arguments and waits for its socket.
    bool StartEmulator(const QStringList& a_Arguments);
    // Runs a program to its end; its exit code, or -1 when it did not end.
    int Run(const char* a_Program, const QStringList& a_Arguments, const QString& a_Script, int a_TimeoutMs = 60000);
    // Starts a program that stays open, and waits until its single-instance
    // socket is there.
    bool StartOther(const char* a_Program);
    // The messages the programs showed, "<id>\t<text>" each.
    QStringList Messages() const;
    QList<int> MessageIds() const;
    // Stops the emulator and reads what it received.
    Received StopEmulator();

private:
    QProcessEnvironment Environment(const QString& a_Script) const;
    static QString Program(const char* a_Name);

    QTemporaryDir m_Dir;
    QString m_Socket;
    QString m_Out;
    QProcess m_Emulator;
    QProcess m_Other;
};
