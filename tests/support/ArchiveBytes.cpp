/*
 * Runs the caller's function on a CArchive over an in-memory QBuffer; when storing, the archive is
 * closed and destroyed before the buffer's bytes are taken.
 */
#include "ArchiveBytes.h"

#include <QBuffer>

QByteArray StoreArchive(const std::function<void(CArchive&)>& a_Write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::store);
        a_Write(ar);
        ar.Close();
    }
    return buffer.data();
}

void LoadArchive(const QByteArray& a_Bytes, const std::function<void(CArchive&)>& a_Read)
{
    QBuffer buffer;
    buffer.setData(a_Bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    a_Read(ar);
}
