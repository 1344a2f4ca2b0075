#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The header fields of a BMP file written byte by byte, each overridable so a
// test can describe exactly the malformed file it needs.
struct BmpSpec
{
    qint32 width = 8;
    qint32 height = 2;          // negative: rows stored top-down
    QByteArray storedRows;      // the pixel data exactly as stored in the file
    QByteArray signature = "BM";
    quint32 infoSize = 40;
    quint16 planes = 1;
    quint16 bitCount = 1;
    quint32 compression = 0;
    quint32 imageSize = 0xFFFFFFFF;   // default: the size of storedRows
    quint32 pixelOffset = 0xFFFFFFFF; // default: right after the headers and a two-entry palette
};

QByteArray MakeBmp(const BmpSpec& a_Spec);

// A folder for the files of one test.
class BmpFolder
{
public:
    QString Write(const QString& a_Name, const QByteArray& a_Bytes);
    QString Path(const QString& a_Name) const { return m_Dir.filePath(a_Name); }

private:
    QTemporaryDir m_Dir;
};
