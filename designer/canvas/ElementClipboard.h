#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class CGraphElement;
class QMimeData;

// The clipboard record of copied elements: version 5, the path of the project
// they came from, the number of their frame (0: none) and the elements as an
// object list, in the archive layout of the project file. It travels under a
// MIME type of its own, so other designers can paste it.
namespace ElementClipboard {

inline constexpr quint16 kVersion = 5;
QString MimeType();

struct Record {
    QString m_ProjectPath;
    quint16 m_FrameNumber = 0;
    std::vector<std::unique_ptr<CGraphElement>> m_Elements;
};

QByteArray Write(const QString& a_ProjectPath, quint16 a_FrameNumber, const QList<CGraphElement*>& a_Elements);

// Reads a record another program may have written: anything but a version-5
// record of at least one element of the element classes, each with its own
// type code and a size that fits a_ScreenWidth x a_ScreenHeight, is refused
// with the reason in a_Reason and an empty a_Record.
bool Read(const QByteArray& a_Bytes, int a_ScreenWidth, int a_ScreenHeight, Record& a_Record, QString& a_Reason);

// The record on the system clipboard; empty when it offers none.
QByteArray FromClipboard();
bool ClipboardOffersRecord();
void ToClipboard(const QByteArray& a_Bytes);

} // namespace ElementClipboard
