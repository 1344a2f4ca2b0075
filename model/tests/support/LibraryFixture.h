#pragma once

#include "ArchiveBytes.h"
#include "CRecordingMessageSink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A program folder of its own for library tests: files are written below it
// by relative path, and every message shown meanwhile is recorded.
class LibraryFixture
{
public:
    LibraryFixture();

    // Writes a_Text (UTF-8) to a_RelativePath below the folder; returns the
    // full path.
    QString Write(const QString& a_RelativePath, const QByteArray& a_Text) const;
    QString Path(const QString& a_RelativePath) const;
    QString Dir() const { return m_Dir.path(); }

    QStringList Messages() const { return m_Sink.Texts(); }
    void ClearMessages() { m_Sink.m_Messages.clear(); }

private:
    QTemporaryDir m_Dir;
    CRecordingMessageSink m_Sink;
    CScopedMessageSink m_Scope{&m_Sink};
};

// A protocol file with the given REG_ADDR elements; a_RootExtra comes first
// in the root, so its elements are the ones the reader finds.
QByteArray ProtocolXml(int a_Id, const QString& a_Name, const QByteArray& a_Registers = {},
                       const QByteArray& a_RootExtra = {});

// A REG_ADDR element; a_Mask is the content of its "Mask" element.
QByteArray RegAddrXml(int a_Id, const QString& a_Name, const QString& a_Width, const QByteArray& a_Mask,
                      const QByteArray& a_Attributes = {}, int a_Min = 0, int a_Max = 100);

