/*
 * Keeps test files below a temporary folder and builds protocol XML for the library tests. Write
 * resolves its name through Path and creates the folders on the way, so a test can name nested
 * files directly. The two XML builders just return bytes; the elements of RegAddrXml go into the
 * register argument of ProtocolXml.
 */
#include "LibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

LibraryFixture::LibraryFixture() = default;

QString LibraryFixture::Path(const QString& a_RelativePath) const
{
    return QDir(m_Dir.path()).filePath(a_RelativePath);
}

QString LibraryFixture::Write(const QString& a_RelativePath, const QByteArray& a_Text) const
{
    const QString path = Path(a_RelativePath);
    // Opening a file for writing does not create its parent folders, so they have to exist first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // WriteOnly truncates, so writing the same name again replaces the old content.
    if (file.open(QIODevice::WriteOnly))
        file.write(a_Text);
    return path;
}

QByteArray ProtocolXml(int a_Id, const QString& a_Name, const QByteArray& a_Registers, const QByteArray& a_RootExtra)
{
    // The name goes in without escaping, so it must not hold a quote, "<" or "&" unless the test
    // wants broken XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PLCProtocol ID=\"" + QByteArray::number(a_Id)
        + "\" PLCName=\"" + a_Name.toUtf8() + "\">\n" + a_RootExtra
        + "<SerialPort><DefaultParam><Type>RS232</Type><Baud>9600</Baud><ByteSize>8</ByteSize>"
          "<Parity>0</Parity><StopBits>1</StopBits></DefaultParam></SerialPort>\n"
        + "<REG_ADDRs>" + a_Registers + "</REG_ADDRs>\n</PLCProtocol>\n";
}

QByteArray RegAddrXml(int a_Id, const QString& a_Name, const QString& a_Width, const QByteArray& a_Mask,
                      const QByteArray& a_Attributes, int a_Min, int a_Max)
{
    return "<REG_ADDR ID=\"" + QByteArray::number(a_Id) + "\" Name=\"" + a_Name.toUtf8() + "\" AddressWidth=\""
        + a_Width.toUtf8() + "\" " + a_Attributes + "><MinAddress>" + QByteArray::number(a_Min)
        + "</MinAddress><MaxAddress>" + QByteArray::number(a_Max) + "</MaxAddress><Mask>" + a_Mask
        + "</Mask></REG_ADDR>\n";
}

