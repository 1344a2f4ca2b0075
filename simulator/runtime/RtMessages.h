#pragma once

#include "RtMessageBox.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

class CRtRuntime;

// System messages the panel shows in its message box.
enum RtSystemMessage : uint32_t { kMessageDataInvalid = 4, kMessageNoUserData = 5 };

// Counts failed requests per port and station, keeps the raised system
// messages and picks the message the box shows.
class CRtMessages {
public:
    enum ReportKind : uint32_t { kReportSuccess = 1, kReportTimeout = 3, kReportError = 4 };
    static constexpr uint32_t kInvalidTicks = 30;

    explicit CRtMessages(CRtRuntime& a_Runtime);
    ~CRtMessages();

    void Raise(uint32_t a_N);
    void Clear(uint32_t a_N);
    bool IsRaised(uint32_t a_N) const { return a_N < 32 && (m_Raised >> a_N) & 1; }

    // From the port workers: kept when the slot is empty, else lost.
    void Report(uint32_t a_Kind, uint8_t a_Port, uint8_t a_Station);
    void Step();
    void AfterScreenChange();
    uint32_t Current() const { return m_Current; }
    // The text of the current message (GBK or ASCII), empty for none.
    std::string CurrentText();
    bool BlinkOn() const { return m_Raised & 1; }
    // Paints the box when a message is showing and the blink phase is on.
    void Paint(CRtWindowManager& a_Manager);

private:
    struct Counter {
        uint8_t port = 0;
        uint8_t station = 0;
        uint8_t counts[4] = {};
        uint32_t firstShown = 0;

        uint32_t Level() const;
    };

    std::string TextOf(uint32_t a_Code);
    void TakeReport();
    bool InsideWindow(Counter& a_Counter);
    uint32_t ChooseCurrent();
    void InvalidateBox(size_t a_Length);

    CRtRuntime& m_Runtime;
    uint32_t m_Raised = 0;
    std::list<Counter> m_Counters;
    uint32_t m_Current = 0;
    std::atomic<uint32_t> m_Report{0};
    uint32_t m_Message4Start = 0;
    bool m_TimingMessage4 = false;
    CRtMessageBox m_Box;
};
