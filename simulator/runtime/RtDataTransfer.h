#pragma once

#include "RtTransfer.h"

#include <memory>
#include <vector>

class CRtRuntime;

// Every data transfer of the image, stepped once per main step whatever
// screen is shown.
class CRtDataTransfer {
public:
    // The panel loads no transfers from a section of this many records or more.
    static constexpr uint32_t kMaxTransfers = 256;

    explicit CRtDataTransfer(CRtRuntime& a_Runtime) : m_Runtime(a_Runtime) {}

    void Load();
    void Step();

    size_t Count() const { return m_Transfers.size(); }
    const CRtTransfer& Transfer(size_t a_N) const { return *m_Transfers[a_N]; }

private:
    CRtRuntime& m_Runtime;
    std::vector<std::unique_ptr<CRtTransfer>> m_Transfers;
};
