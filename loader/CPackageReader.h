#pragma once

#include "PackagePart.h"

#include <QFile>
#include <QList>
#include <QString>

// Reads a download package: its head, the rest of the header by its version
// (1 or 2), the entry table, and the bytes of its parts. Every offset and
// length taken from the file is checked against the file's size before use.
class CPackageReader {
public:
    enum class Status { Ok, CannotOpen, BadVersion, Damaged };

    Status Open(const QString& a_Path);

    quint32 Version() const { return m_Version; }
    const PackagePart& Image() const { return m_Image; }
    // The firmware fields of model class 1 or 2; a version-1 package keeps one
    // firmware for every model.
    PackagePart Firmware(int a_ModelClass) const;
    // Whether the package carries firmware fields for a_ModelClass at all (a
    // version-1 package has none for model 2).
    bool OffersFirmwareFields(int a_ModelClass) const;
    // The firmware version the package offers to a_ModelClass; 0 when it has
    // no firmware for it.
    quint16 GuiVersion(int a_ModelClass) const;
    const QList<PackagePart>& Entries() const { return m_Entries; }
    // Whether the second table entry holds a driver; never with fewer than two
    // entries, whatever lies behind the table.
    bool SecondDriverPresent() const;

    // Reads a_Count bytes of the file from a_Offset; false when they are not
    // all there.
    bool ReadAt(quint64 a_Offset, char* a_Dest, qint64 a_Count);

private:
    bool ReadHeader();
    bool ReadEntries(quint32 a_Count, quint32 a_TableOffset);
    bool Fits(const PackagePart& a_Part) const;

    QFile m_File;
    quint64 m_Size = 0;
    quint32 m_Version = 0;
    PackagePart m_Image;
    PackagePart m_Firmware1;
    PackagePart m_Firmware2;
    QList<PackagePart> m_Entries;
};

