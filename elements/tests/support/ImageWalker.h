#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QtGlobal>

// A structural check of a download image, written from the image layout alone
// (it needs nothing of the designer's code, so the simulator's tests can use
// it too): the header, the section table, every section, every frame and
// element record, and every offset they hold, down to the bitmaps, glyphs,
// texts and offset lists, must lie inside the image, inside their own
// section, and be of the kind their owner expects. Element tails are checked
// by type: the size of their first record and, where the tail holds offsets
// or counts (trend range records, dynamic text states), those too.

struct WalkedElement
{
    quint32 m_Offset = 0;
    quint16 m_Type = 0;
    quint32 m_ListMask = 0;
    QList<quint32> m_Lists;  // offset of each list, in mask bit order
};

struct WalkedFrame
{
    quint32 m_Offset = 0;
    quint16 m_Number = 0;
    QList<WalkedElement> m_Elements;
};

struct ImageWalk
{
    QStringList m_Errors;              // empty for a sound image
    quint32 m_Sections[7] = {};        // the section table
    QList<WalkedFrame> m_Frames;
    // Distinct resource records reached through offsets, by offset.
    QSet<quint32> m_Bitmaps;
    QSet<quint32> m_Glyphs;
    QSet<quint32> m_Texts;
    QSet<quint32> m_Lists;

    bool Ok() const { return m_Errors.isEmpty(); }
};

ImageWalk WalkImage(const QByteArray& a_Image);
