#pragma once

#include "RtAddress.h"
#include "RtList.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

class CRtRuntime;
class CRtVariable;

// One watched alarm: its record, whether it is active, and the panel clock
// (year, month, day, hour, minute, second) when it became active.
class CRtAlarm {
public:
    static constexpr uint32_t kRecordSize = 32;

    CRtAlarm(CRtRuntime& a_Runtime, const uint8_t* a_Record);
    ~CRtAlarm();
    CRtAlarm(const CRtAlarm&) = delete;
    CRtAlarm& operator=(const CRtAlarm&) = delete;

    // Reads the value and follows it; whether the active bit changed.
    bool Evaluate();
    // Whether value v makes the alarm active.
    bool IsActiveFor(int32_t a_Value) const;

    bool IsActive() const { return m_Active; }
    uint16_t BeepSeconds() const;
    uint32_t MessageOffset() const { return m_MessageOffset; }
    const std::array<uint16_t, 6>& Stamp() const { return m_Stamp; }
    void TakeStamp(const std::tm& a_Panel);
    CRtVariable& Variable() { return *m_Variable; }

    CRtListNode m_ActiveNode{this};

private:
    CRtRuntime& m_Runtime;
    uint32_t m_Flags = 0;
    int32_t m_A = 0;
    int32_t m_B = 0;
    uint16_t m_BeepSeconds = 0;
    uint32_t m_MessageOffset = 0;
    std::unique_ptr<CRtVariable> m_Variable;
    std::vector<uint8_t> m_Bytes;  // the value read each step
    bool m_Active = false;
    std::array<uint16_t, 6> m_Stamp{};
};

// Watches the image's alarms, keeps the active ones newest first, beeps for
// their beep time and shows the alarm screen over the current screen.
class CRtAlarmManager {
public:
    enum HeaderBit : uint32_t {
        kPopUp = 1u << 0,
        kListChanged = 1u << 1,
        kScreenWanted = 1u << 8,
        kScreenShown = 1u << 9,
    };
    // The panel loads no section of this many alarms or more.
    static constexpr uint32_t kMaxAlarms = 256;

    explicit CRtAlarmManager(CRtRuntime& a_Runtime);
    ~CRtAlarmManager();

    void Load();
    void Step();
    // 1 when the alarm screen is shown (or posted), 0 when it cannot be now.
    int ShowScreen();
    void CloseScreen();

    uint32_t Flags() const { return m_Flags; }
    uint32_t AlarmScreen() const { return m_Screen; }
    uint32_t ReturnScreen() const { return m_ReturnScreen; }
    uint32_t BeepRemaining() const { return m_BeepRemaining; }
    uint32_t GlyphText() const { return m_GlyphText; }
    const CRtList& ActiveList() const { return m_Active; }
    size_t Count() const { return m_Alarms.size(); }
    bool IsAlarmScreenShown() const;

private:
    bool TakeChanges();
    void Beep();

    CRtRuntime& m_Runtime;
    std::vector<std::unique_ptr<CRtAlarm>> m_Alarms;
    uint32_t m_Flags = 0;
    uint32_t m_Screen = 0;
    uint32_t m_ReturnScreen = 0;
    uint32_t m_BeepRemaining = 0;
    uint32_t m_GlyphText = 0;
    CRtList m_Active;
};
