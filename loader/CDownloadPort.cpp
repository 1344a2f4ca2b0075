/*
 * Do-nothing transport defaults for derived ports to override, and the shared test for a complete
 * reply.
 */
#include "CDownloadPort.h"

#include "DownloadFrame.h"

bool CDownloadPort::Receive(quint8*, int, int)
{
    return true;
}

bool CDownloadPort::SetParameters(const CPortSettings&)
{
    return true;
}

bool CDownloadPort::Send(const quint8*, int, int)
{
    return true;
}

bool IsCompleteReply(const quint8* a_Data, int a_Count)
{
    if (a_Count <= 4)
        return false;
    int length = a_Data[2] | (a_Data[3] << 8);
    if (a_Count < length)
        return false;
    // Keeps the checksum index at 0 instead of -1.
    if (length == 0)
        length = 1;
    return FrameChecksum(a_Data, length - 1) == a_Data[length - 1];
}
