#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The fuzz targets whose readers open a path: each input is written to one
// file in a temporary folder of the fuzzer's own.
class CFuzzInputFile
{
public:
    explicit CFuzzInputFile(const QString& a_Name) : m_Path(m_Dir.filePath(a_Name)) {}

    const QString& Path() const { return m_Path; }
    // Replaces the file's content by the input; false when it cannot be written.
    bool Write(const uint8_t* a_Data, size_t a_Size)
    {
        QFile file(m_Path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(reinterpret_cast<const char*>(a_Data), qint64(a_Size)) == qint64(a_Size);
    }

private:
    QTemporaryDir m_Dir;
    QString m_Path;
};
