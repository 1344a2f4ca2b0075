// The panel emulator the end-to-end tests run in place of a panel: it listens
// on the socket named by --socket, answers the download protocol, and when it
// is stopped (SIGTERM or SIGINT) writes what it received into --out: one file
// "part<k>-type<t>.bin" per accepted part, in order, with "parts.txt" listing
// "<file> <type> <tag> <sum>" and "events.txt" listing what happened.
#include "CEmulatorServer.h"
#include "CPanelEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

// Polled by the server's loops, whose waits are short enough to notice it soon.
std::atomic<bool> g_Stop = false;

void OnSignal(int)
{
    // Storing to a lock-free atomic is among the few things a signal handler may do, so writing
    // the output is left to main once Run has returned.
    g_Stop = true;
}

// Splits each text at its first colon: "3:delay:200" gives reply number 3, and Parse receives
// "delay:200". It stops at the first bad text, with the faults before it already added.
bool AddFaults(CPanelEmulator& a_Panel, const QStringList& a_Faults)
{
    for (const QString& text : a_Faults) {
        bool ok = false;
        const int reply = text.section(QLatin1Char(':'), 0, 0).toInt(&ok);
        EmulatorFault fault;
        if (!ok || !EmulatorFault::Parse(text.section(QLatin1Char(':'), 1), fault))
            return false;
        a_Panel.AddFault(reply, fault);
    }
    return true;
}

void WriteOutput(const CPanelEmulator& a_Panel, const QString& a_Dir)
{
    QDir dir(a_Dir);
    QFile list(dir.filePath(QStringLiteral("parts.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    int index = 0;
    for (const StoredPart& part : a_Panel.Parts()) {
        // The index runs from 0 over all parts, whatever their type: firmware followed by a part
        // of type 2 gives part0-type1.bin and part1-type2.bin.
        const QString name = QStringLiteral("part%1-type%2.bin").arg(index++).arg(part.m_Type);
        QFile data(dir.filePath(name));
        if (data.open(QIODevice::WriteOnly))
            data.write(part.m_Data);
        list.write(QStringLiteral("%1 %2 %3 %4\n").arg(name).arg(part.m_Type).arg(part.m_Tag).arg(part.m_ByteSum)
                       .toUtf8());
    }
    QFile events(dir.filePath(QStringLiteral("events.txt")));
    if (events.open(QIODevice::WriteOnly | QIODevice::Text))
        events.write((a_Panel.Events().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("socket"), QStringLiteral("Socket path."), QStringLiteral("path")},
        {QStringLiteral("out"), QStringLiteral("Folder for what was received."), QStringLiteral("dir")},
        {QStringLiteral("mode"), QStringLiteral("0 boot loader, 1 application."), QStringLiteral("n"), "1"},
        {QStringLiteral("model"), QStringLiteral("Hardware model."), QStringLiteral("n"), "1"},
        {QStringLiteral("version"), QStringLiteral("Firmware version."), QStringLiteral("n"), "1"},
        {QStringLiteral("mode-after-firmware"), QStringLiteral("Mode after a firmware part."), QStringLiteral("n"),
         "1"},
        {QStringLiteral("restart-ms"), QStringLiteral("Time away while restarting."), QStringLiteral("ms"), "200"},
        {QStringLiteral("fault"), QStringLiteral("<reply>:<kind>[:<value>], repeatable."), QStringLiteral("fault")},
    });
    parser.process(application);

    // Declared before the server, which keeps a reference to it, and so destroyed after it. Its
    // state and faults are set before serving begins, so the very first request already meets
    // them.
    CPanelEmulator panel;
    panel.SetMode(quint8(parser.value(QStringLiteral("mode")).toUInt()));
    // Base 0 lets the model be written in hex, such as 0x10 for 16; the other numbers are read as
    // decimal.
    panel.SetModel(quint16(parser.value(QStringLiteral("model")).toUInt(nullptr, 0)));
    panel.SetVersion(quint16(parser.value(QStringLiteral("version")).toUInt()));
    panel.SetModeAfterFirmware(quint8(parser.value(QStringLiteral("mode-after-firmware")).toUInt()));
    if (!AddFaults(panel, parser.values(QStringLiteral("fault")))) {
        std::fputs("bad --fault\n", stderr);
        return 2;
    }
    CEmulatorServer server(parser.value(QStringLiteral("socket")), panel,
                           parser.value(QStringLiteral("restart-ms")).toInt());
    // Listening before Run turns an unusable socket path into an error message and exit code 2.
    // Run then finds the listener open and goes straight to accepting.
    if (!server.Listen()) {
        std::fputs("cannot listen\n", stderr);
        return 2;
    }
    // From here on a stop signal ends Run and lets the output be written, where the default action
    // would end the process at once.
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    server.Run(g_Stop);
    if (parser.isSet(QStringLiteral("out")))
        WriteOutput(panel, parser.value(QStringLiteral("out")));
    return 0;
}
