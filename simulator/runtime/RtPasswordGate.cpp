#include "RtPasswordGate.h"

#include "RtElementEntry.h"
#include "RtRuntime.h"

void CRtPasswordGate::Arm(uint32_t a_ReturnScreen, uint32_t a_TargetScreen, uint8_t a_Level, uint32_t a_ElementKey,
                          bool a_Restore)
{
    CRtWindowManager& manager = m_Runtime.WindowManager();
    const uint32_t passwordScreen = uint32_t(m_Runtime.System().PasswordScreen());
    m_ReturnScreen = a_ReturnScreen == passwordScreen ? manager.BaseScreen() : a_ReturnScreen;
    m_TargetScreen = a_TargetScreen;
    m_RequiredLevel = a_Level;
    m_ElementKey = a_ElementKey;
    m_Restore = a_Restore;
    m_SavedLevel = kNoLevel;
    m_Active = true;
    manager.PostJump(kEventGateJump, passwordScreen);
}

void CRtPasswordGate::PasswordEntered(uint8_t a_Level)
{
    if (!m_Active || int8_t(a_Level) < int8_t(m_RequiredLevel))
        return;
    CRtWindowManager& manager = m_Runtime.WindowManager();
    m_SavedLevel = manager.UserLevel();
    manager.PostJump(kEventReturnJump, m_ReturnScreen);
}

void CRtPasswordGate::Cancel()
{
    CRtWindowManager& manager = m_Runtime.WindowManager();
    if (!m_Active) {
        manager.ReturnToBase();
        return;
    }
    // Back to where the refused action wanted to go, or else to where it
    // was asked for, so the password screen never stays without a way out.
    const uint32_t back = int32_t(m_TargetScreen) > 0 ? m_TargetScreen : m_ReturnScreen;
    if (int32_t(back) > 0)
        manager.PostJump(kEventReturnJump, back);
    m_Active = false;
}

void CRtPasswordGate::Run()
{
    CRtScreenManager& screen = m_Runtime.Screen();
    if (!m_Active || m_ReturnScreen != screen.FrameNumber())
        return;
    // The gate ends before the press, and the press it makes is allowed
    // once: a key that always asks for the password acts after a good one.
    m_Active = false;
    if (m_ElementKey) {
        for (CRtListNode* n = screen.Elements().First(); n; n = screen.Elements().Next(n)) {
            CRtElementEntry* entry = n->Owner<CRtElementEntry>();
            if (entry->RecordOffset() != m_ElementKey)
                continue;
            if (CRtElement* element = entry->GetElement(m_Runtime)) {
                m_Authorised = m_ElementKey;
                element->Press();
                m_Authorised = 0;
            }
            break;
        }
        if (m_Restore)
            RestoreLevel();
    }
}

bool CRtPasswordGate::TakeAuthorisation(uint32_t a_ElementKey)
{
    if (!m_Authorised || m_Authorised != a_ElementKey)
        return false;
    m_Authorised = 0;
    return true;
}

void CRtPasswordGate::RestoreLevel()
{
    if (m_SavedLevel != kNoLevel)
        m_Runtime.WindowManager().SetUserLevel(m_SavedLevel);
    m_SavedLevel = kNoLevel;
}
