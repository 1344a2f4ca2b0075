/*
 * Records messages sent to either target in one list, in order.
 */
#include "CRecordingAppWindows.h"

LRESULT CRecordingAppWindows::CRecordingTarget::SendMessage(UINT a_Message, WPARAM a_WParam, LPARAM a_LParam)
{
    m_Owner.m_Sent.append(Sent{m_Target, a_Message, a_WParam, a_LParam});
    return m_Owner.m_Result;
}
