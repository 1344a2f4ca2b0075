#pragma once

#include "RtAddress.h"
#include "RtRangeTree.h"
#include "RtValueAction.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class CRtRuntime;
class CRtVariable;

// How a variable is read through its port.
enum RtReadKind : int { kReadPoll = 0, kReadContinuous = 1, kReadOnce = 2 };

// One communication object between the display elements and a port: the
// variables polled for the current screen (merged into blocks), the
// continuous reads, the one-shot reads and the writes, served one at a time
// by the port's worker against the simulated PLC. The panel's own variables
// are served at once from the registers.
//
// Everything the worker and the user-interface thread share is guarded by
// the port's mutex; the driver is called without it, on a private copy.
class CRtCommPort {
public:
    CRtCommPort(CRtRuntime& a_Runtime, int a_Number);
    ~CRtCommPort();

    // User-interface side.
    void Register(CRtVariable& a_Variable, int a_Kind);
    // Bytes copied into a_Destination, converted for the host; the variable
    // takes the status of what it was read from.
    uint32_t ReadValue(CRtVariable& a_Variable, uint8_t* a_Destination, int a_Kind);
    // A kept variable's write stays pending, for IsWritePending, until the
    // worker has performed it.
    void RequestWrite(const CRtVariable& a_Variable, const uint8_t* a_Bytes, bool a_Kept = false);
    // Changes the variable by its present value: a panel variable at once,
    // a PLC variable by the worker (read, apply, write).
    void RequestAction(const CRtVariable& a_Variable, const RtValueAction& a_Action);
    bool IsQueued(const CRtVariable& a_Variable);
    bool IsWritePending(const CRtVariable& a_Variable);
    void BuildPollBlocks();
    void RetireBlocks();
    void ResetStaging();
    void DisablePolling();
    // Whether the port stopped since the last call.
    bool TakeMessageFlag() { return m_MessageFlag.exchange(false); }
    bool IsStopped() const { return m_Stopped.load(); }
    size_t PollBlockCount();
    size_t StagedCount();
    // The poll block that holds a variable's range, as a copy.
    bool CopyPollBlock(const CRtVariable& a_Variable, CRtAddress& a_Address);

    // Worker side: one round of writes, actions, one-shot reads and one poll item;
    // whether anything was done.
    bool Step();
    // The driver's open request, when the panel is the slave on this port.
    void Open();
    // Performs a read (0) or write (1) of a worker-owned variable.
    int Perform(CRtVariable& a_Variable, int a_Operation);

private:
    struct PendingAction {
        std::unique_ptr<CRtVariable> variable;
        RtValueAction action;
    };
    // A queued request of a user-interface variable (owner; none for a
    // write of a temporary), on a worker-owned copy.
    struct OneShot {
        const CRtVariable* owner;
        std::unique_ptr<CRtVariable> variable;
    };

    int PerformChunk(const CRtVariable& a_Variable, uint8_t* a_Data, uint32_t a_Start, uint32_t a_Count,
                     int a_Operation, const uint8_t* a_Record);
    void CountResult(const CRtVariable& a_Variable, int a_Result, const uint8_t* a_Record);
    void UpdateAfterWrite(const CRtVariable& a_Written);
    bool PerformActions();
    CRtVariable* NextPollItem();
    void FreeRetired();

    CRtRuntime& m_Runtime;
    const int m_Number;
    std::mutex m_Lock;
    bool m_Polling = false;
    bool m_BlocksCurrent = true;
    size_t m_PollPosition = 0;
    CRtVariable* m_InService = nullptr;
    std::atomic<bool> m_Stopped{false};
    std::atomic<bool> m_MessageFlag{false};
    uint32_t m_Failures = 0;
    CRtRangeTree m_Index;
    std::vector<CRtAddress> m_Staging;
    std::vector<std::unique_ptr<CRtVariable>> m_Continuous;
    std::vector<std::unique_ptr<CRtVariable>> m_Blocks;
    std::vector<std::unique_ptr<CRtVariable>> m_Retired;
    std::deque<OneShot> m_OneShots;
    std::deque<OneShot> m_OneShotsDone;
    std::deque<OneShot> m_Writes;
    std::vector<const CRtVariable*> m_WritesInService;
    std::deque<PendingAction> m_Actions;
};
