/*
 * Moves values between variables and one port's driver, with queues and cached copies in between.
 * Callers register reads and queue writes or actions; Step takes the work out under m_Lock,
 * performs it without holding the lock and stores the results under it again, and ReadValue later
 * copies them out. For a screen, Register stages addresses, BuildPollBlocks merges them and starts
 * polling, and RetireBlocks takes the blocks away; DisablePolling has to come before the next
 * staging. Panel addresses bypass the queues and go straight to the registers.
 */
#include "RtCommPort.h"

#include "RtHost.h"
#include "RtRuntime.h"
#include "RtVariable.h"
#include "RtVirtualPlc.h"

#include <algorithm>
#include <cstring>

namespace {

uint16_t Le16(const uint8_t* a_P) { return uint16_t(a_P[0] | a_P[1] << 8); }

// Continuous reads are matched by the exact range; a larger range that contains the key does not
// count, unlike in the poll block index.
bool SameKey(const RangeKey& a_A, const RangeKey& a_B)
{
    return a_A.area == a_B.area && a_A.start == a_B.start && a_A.length == a_B.length;
}

// Bits a_From.. of a_Source into a buffer starting at bit 0, and back.
void CopyBits(const uint8_t* a_Source, uint32_t a_SourceBit, uint8_t* a_Destination, uint32_t a_DestinationBit,
              uint32_t a_Count)
{
    // Going bit by bit lets the two sides start at different positions and leaves the
    // destination's other bits alone.
    for (uint32_t i = 0; i < a_Count; ++i) {
        const uint32_t s = a_SourceBit + i, d = a_DestinationBit + i;
        const uint8_t mask = uint8_t(1 << (d % 8));
        if ((a_Source[s / 8] >> (s % 8)) & 1)
            a_Destination[d / 8] |= mask;
        else
            a_Destination[d / 8] &= uint8_t(~mask);
    }
}

} // namespace

CRtCommPort::CRtCommPort(CRtRuntime& a_Runtime, int a_Number) : m_Runtime(a_Runtime), m_Number(a_Number) {}

CRtCommPort::~CRtCommPort() = default;

void CRtCommPort::Register(CRtVariable& a_Variable, int a_Kind)
{
    if (a_Variable.Address().IsPanel())
        return;
    std::lock_guard<std::mutex> lock(m_Lock);
    if (a_Kind == kReadPoll) {
        // Only a screen being opened stages its variables: once its blocks are
        // built nothing staged is used, and shared elements, reloaded at every
        // request, would otherwise stage theirs again at every step.
        if (m_Polling)
            return;
        // Keeps the staged addresses sorted by range, which BuildPollBlocks relies on because it
        // compares each one only with the block at hand.
        const RangeKey key = a_Variable.Address().Key();
        auto at = std::find_if(m_Staging.begin(), m_Staging.end(), [&](const CRtAddress& a_Staged) {
            return CompareRangeKeys(a_Staged.Key(), key) >= 0;
        });
        m_Staging.insert(at, a_Variable.Address());
    } else if (a_Kind == kReadContinuous) {
        a_Variable.DataForWrite();
        // The port reads into a copy of its own, which ReadValue finds by range and not by owner,
        // so variables with the same address can share it.
        m_Continuous.insert(m_Continuous.begin(), std::make_unique<CRtVariable>(a_Variable));
    } else if (a_Kind == kReadOnce) {
        // The caller's pointer serves only as an identity to compare, so the variable has to be
        // fetched through the same object that was registered.
        m_OneShots.push_front({&a_Variable, std::make_unique<CRtVariable>(a_Variable)});
    }
}

// Never talks to the device: outside the panel it copies what Step has stored. The result is the
// number of bytes copied, with 0 when nothing is there yet.
uint32_t CRtCommPort::ReadValue(CRtVariable& a_Variable, uint8_t* a_Destination, int a_Kind)
{
    const CRtAddress& address = a_Variable.Address();
    uint32_t n = 0;
    if (address.IsPanel()) {
        n = m_Runtime.Registers().Read(a_Variable, a_Destination);
        // Bit reads are counted in bits, so 10 bits become 2 bytes.
        if (address.IsBit())
            n = (n + 7) / 8;
        a_Variable.SetStatus(kStatusOk);
    } else {
        std::lock_guard<std::mutex> lock(m_Lock);
        const RangeKey key = address.Key();
        if (a_Kind == kReadContinuous) {
            for (const auto& read : m_Continuous)
                if (SameKey(read->Address().Key(), key)) {
                    n = read->Load(a_Destination, address.ByteLength());
                    a_Variable.SetStatus(read->Status());
                    break;
                }
        } else if (a_Kind == kReadOnce) {
            auto done = std::find_if(m_OneShotsDone.begin(), m_OneShotsDone.end(),
                                     [&](const OneShot& a_Entry) { return a_Entry.owner == &a_Variable; });
            if (done != m_OneShotsDone.end()) {
                // A failed read keeps the variable's old value.
                a_Variable.SetStatus(done->variable->Status());
                if (done->variable->Status() == kStatusOk)
                    n = done->variable->Load(a_Destination, address.ByteLength());
                // A result is handed out once. Left in place, it would keep IsQueued true and
                // answer the next request with an old value.
                m_OneShotsDone.erase(done);
            }
        } else if (auto* block = static_cast<CRtVariable*>(m_Index.FindContaining(key))) {
            // The variable may be a small part of a merged block, so its share is cut out and the
            // block's status applies to it.
            n = a_Variable.ExtractFrom(*block, a_Destination);
            a_Variable.SetStatus(block->Status());
        }
    }
    // The word order has to be settled before the BCD digits are decoded; RequestWrite goes the
    // opposite way, BCD first and word order second.
    address.ToHostOrder(a_Destination, n, m_Runtime.System().SwapWords());
    address.FromBcd(a_Destination, n);
    return n;
}

void CRtCommPort::RequestWrite(const CRtVariable& a_Variable, const uint8_t* a_Bytes, bool a_Kept)
{
    const CRtAddress& address = a_Variable.Address();
    // The conversions run on a copy, so the caller's bytes keep their host form.
    std::vector<uint8_t> bytes(a_Bytes, a_Bytes + address.ByteLength());
    address.ToBcd(bytes.data(), uint32_t(bytes.size()));
    address.ToHostOrder(bytes.data(), uint32_t(bytes.size()), m_Runtime.System().SwapWords());
    if (address.IsPanel()) {
        m_Runtime.Registers().Write(a_Variable, bytes.data());
        return;
    }
    auto write = std::make_unique<CRtVariable>(address);
    write->Store(bytes.data(), uint32_t(bytes.size()));
    std::lock_guard<std::mutex> lock(m_Lock);
    // The owner is recorded only for a kept variable, which IsWritePending can then recognise;
    // other writes carry null and match none.
    m_Writes.push_front({a_Kept ? &a_Variable : nullptr, std::move(write)});
}

void CRtCommPort::RequestAction(const CRtVariable& a_Variable, const RtValueAction& a_Action)
{
    if (a_Variable.Address().IsPanel()) {
        m_Runtime.Registers().Modify(a_Variable, a_Action, m_Runtime.System().SwapWords());
        return;
    }
    // The new value depends on the one in the device, so only the request is queued here and the
    // read, change and write follow in PerformActions.
    PendingAction pending{std::make_unique<CRtVariable>(a_Variable.Address()), a_Action};
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Actions.push_front(std::move(pending));
}

bool CRtCommPort::PerformActions()
{
    std::deque<PendingAction> actions;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        actions.swap(m_Actions);
    }
    const bool swap = m_Runtime.System().SwapWords();
    for (PendingAction& pending : actions) {
        if (m_Stopped)
            break;
        CRtVariable& variable = *pending.variable;
        // A failed read ends this action without a write, since there is no value to apply it to.
        if (Perform(variable, 0) != kStatusOk)
            continue;
        RtValueBytes bytes{};
        variable.Load(bytes.data(), uint32_t(bytes.size()));
        if (!ApplyValueAction(bytes, pending.action, variable.Address(), swap))
            continue;
        std::vector<uint8_t>& data = variable.DataForWrite();
        // The action works on a fixed-size buffer, and only as many bytes as both sides hold are
        // copied back.
        std::copy_n(bytes.begin(), std::min(data.size(), bytes.size()), data.begin());
        if (Perform(variable, 1) == kStatusOk)
            UpdateAfterWrite(variable);
    }
    return !actions.empty();
}

bool CRtCommPort::IsQueued(const CRtVariable& a_Variable)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    auto mine = [&](const OneShot& a_Entry) { return a_Entry.owner == &a_Variable; };
    return std::any_of(m_OneShots.begin(), m_OneShots.end(), mine) ||
           std::any_of(m_OneShotsDone.begin(), m_OneShotsDone.end(), mine);
}

// A write that Step has taken off the queue is still pending until the driver is done with it,
// hence the second list.
bool CRtCommPort::IsWritePending(const CRtVariable& a_Variable)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return std::any_of(m_Writes.begin(), m_Writes.end(),
                       [&](const OneShot& a_Entry) { return a_Entry.owner == &a_Variable; }) ||
           std::find(m_WritesInService.begin(), m_WritesInService.end(), &a_Variable) != m_WritesInService.end();
}

void CRtCommPort::BuildPollBlocks()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    std::unique_ptr<CRtVariable> block;
    auto add = [&] {
        if (!block)
            return;
        // The index keeps a plain pointer while m_Blocks owns the block; moving the unique_ptr
        // leaves the block at its address.
        m_Index.Insert(block.get());
        m_Blocks.insert(m_Blocks.begin(), std::move(block));
    };
    // One pass over the sorted addresses: an address that CanMerge accepts needs no block of its
    // own, any other closes the current block and starts the next.
    for (const CRtAddress& staged : m_Staging) {
        if (block && block->CanMerge(CRtVariable(staged), m_Runtime.Image().FindPortRecord(staged.Port())))
            continue;
        add();
        block = std::make_unique<CRtVariable>(staged);
        block->DataForWrite();
    }
    add();
    m_Staging.clear();
    m_PollPosition = 0;
    // From here on Step polls and Register ignores further staging.
    m_Polling = true;
}

// Step may be reading for one of these blocks right now and will store the result through its
// pointer. The blocks are therefore parked in m_Retired, and the one in service lives on until
// Step has finished with it.
void CRtCommPort::RetireBlocks()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Index.Clear();
    for (auto& block : m_Blocks)
        m_Retired.push_back(std::move(block));
    m_Blocks.clear();
    m_PollPosition = 0;
    FreeRetired();
}

// Expects the caller to hold m_Lock.
void CRtCommPort::FreeRetired()
{
    std::erase_if(m_Retired, [this](const std::unique_ptr<CRtVariable>& a_Block) { return a_Block.get() != m_InService; });
}

void CRtCommPort::ResetStaging()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Staging.clear();
}

void CRtCommPort::DisablePolling()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Polling = false;
}

size_t CRtCommPort::StagedCount()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Staging.size();
}

size_t CRtCommPort::PollBlockCount()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Blocks.size();
}

bool CRtCommPort::CopyPollBlock(const CRtVariable& a_Variable, CRtAddress& a_Address)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    auto* block = static_cast<CRtVariable*>(m_Index.FindContaining(a_Variable.Address().Key()));
    if (block)
        a_Address = block->Address();
    return block != nullptr;
}

// Runs through one list completely and then the other: two continuous reads and three blocks give
// C0 C1 B0 B1 B2 C0. Three attempts are enough, because the first list may be at its end and the
// second empty, which leads back to the first from its start. Null means both are empty. The
// caller holds m_Lock.
CRtVariable* CRtCommPort::NextPollItem()
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto& list = m_BlocksCurrent ? m_Blocks : m_Continuous;
        if (m_PollPosition < list.size()) {
            m_InService = list[m_PollPosition++].get();
            return m_InService;
        }
        m_PollPosition = 0;
        m_BlocksCurrent = !m_BlocksCurrent;
    }
    return nullptr;
}

// Writes come first, then actions, then one-time reads, and at most one polled item last, so a new
// write waits behind no more than one poll. Returns whether there was any work, even if it failed.
bool CRtCommPort::Step()
{
    if (m_Stopped)
        return false;
    bool worked = false;
    std::deque<OneShot> writes;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        writes.swap(m_Writes);
        // Noted under the same lock as the swap, so IsWritePending never sees a kept write in
        // neither list.
        for (const OneShot& write : writes)
            if (write.owner)
                m_WritesInService.push_back(write.owner);
    }
    // The queue's head is the newest write: perform the oldest first.
    for (auto it = writes.rbegin(); it != writes.rend() && !m_Stopped; ++it) {
        if (Perform(*it->variable, 1) == kStatusOk)
            UpdateAfterWrite(*it->variable);
        worked = true;
    }
    if (!writes.empty()) {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_WritesInService.clear();
    }
    if (PerformActions())
        worked = true;
    std::deque<OneShot> reads;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        reads.swap(m_OneShots);
    }
    for (OneShot& read : reads) {
        Perform(*read.variable, 0);
        std::lock_guard<std::mutex> lock(m_Lock);
        // Failed reads are delivered too; the owner learns of the failure from the status.
        m_OneShotsDone.push_back(std::move(read));
        worked = true;
    }
    CRtVariable* item = nullptr;
    std::unique_ptr<CRtVariable> work;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // Continuous reads are also served only while polling is on. The driver works on a copy,
        // so ReadValue can use the stored value during a slow request.
        if (m_Polling && !m_Stopped && (item = NextPollItem()))
            work = std::make_unique<CRtVariable>(*item);
    }
    if (work) {
        Perform(*work, 0);
        std::lock_guard<std::mutex> lock(m_Lock);
        // A failed poll passes on its status but leaves the last good bytes in place.
        item->SetStatus(work->Status());
        if (work->Status() == kStatusOk)
            item->Store(work->Data().data(), uint32_t(work->Data().size()));
        // Has to be cleared before FreeRetired, which then releases the block if it was retired
        // during the read; item must not be used after that.
        m_InService = nullptr;
        FreeRetired();
        worked = true;
    }
    return worked;
}

void CRtCommPort::Open()
{
    const uint8_t* record = m_Runtime.Image().FindPortRecord(uint8_t(m_Number));
    if (record && record[9] == 1)
        m_Runtime.Plc().Driver(nullptr, nullptr, uint8_t(m_Number), 2);
}

// Operation 0 reads and 1 writes, split into chunks that respect the port record's limits. The
// first failing chunk ends the request, so a failed write may already have changed the earlier
// part.
int CRtCommPort::Perform(CRtVariable& a_Variable, int a_Operation)
{
    const CRtAddress& address = a_Variable.Address();
    const uint8_t* record = m_Runtime.Image().FindPortRecord(address.Port());
    if (!record) {
        a_Variable.SetStatus(kStatusTimeout);
        return kStatusTimeout;
    }
    std::vector<uint8_t>& data = a_Variable.DataForWrite();
    int result = kStatusOk;
    if (address.IsBit()) {
        // A limit of 0 means the whole range at once; with a limit of 16, 40 bits go as 16, 16 and
        // 8.
        const uint32_t limit = Le16(record + 28) ? Le16(record + 28) : address.BitLength();
        for (uint32_t start = 0; start < address.BitLength() && result == kStatusOk; start += limit)
            result = PerformChunk(a_Variable, data.data(), start, std::min(limit, address.BitLength() - start),
                                  a_Operation, record);
    } else if (address.ElementSize()) {
        const uint32_t size = address.ElementSize();
        const uint32_t words = Le16(record + 26);
        // The limit counts 16-bit words and is rounded down to whole elements, but to no less than
        // one: 5 words with 4-byte elements give 10 / 4 * 4 = 8 bytes.
        const uint32_t limit = words ? std::max(size, 2 * words / size * size) : address.ByteLength();
        for (uint32_t start = 0; start < address.ByteLength() && result == kStatusOk; start += limit)
            result = PerformChunk(a_Variable, data.data(), start, std::min(limit, address.ByteLength() - start),
                                  a_Operation, record);
    }
    // Clears the unused high bits of the last byte: 10 bits keep 0x03 of byte 1.
    if (result == kStatusOk && a_Operation == 0 && address.IsBit() && address.BitLength() % 8 && !data.empty())
        data.back() &= uint8_t((1u << (address.BitLength() % 8)) - 1);
    a_Variable.SetStatus(uint8_t(result));
    CountResult(a_Variable, result, record);
    // The pause follows failed requests as well.
    if (record[32])
        m_Runtime.Host().Sleep(record[32]);
    return result;
}

int CRtCommPort::PerformChunk(const CRtVariable& a_Variable, uint8_t* a_Data, uint32_t a_Start, uint32_t a_Count,
                              int a_Operation, const uint8_t* a_Record)
{
    const CRtAddress& address = a_Variable.Address();
    RtDriverAddress target{address.Station(), address.AreaCode(), address.KindByte(), address.Address()};
    // Bits travel in a buffer of their own starting at bit 0, so a chunk
    // that starts inside a byte loses no bits.
    std::vector<uint8_t> buffer;
    RtChunk chunk;
    if (address.IsBit()) {
        target.address += a_Start;
        buffer.assign((a_Count + 7) / 8, 0);
        CopyBits(a_Data, a_Start, buffer.data(), 0, a_Count);
        chunk = {a_Count, buffer.data()};
    } else {
        const uint32_t step = address.Step() ? address.Step() : 1;
        // a_Start counts bytes while the driver's address advances once per step bytes: byte 8
        // with step 2 is 4 addresses further on.
        target.address += a_Start / step;
        chunk = {a_Count / address.ElementSize(), a_Data + a_Start};
    }
    // A write gets up to three attempts and a read one. The result starts as a timeout so that the
    // loop is entered.
    const int attempts = a_Operation == 1 ? 3 : 1;
    int result = kStatusTimeout;
    for (int attempt = 0; attempt < attempts && result != kStatusOk; ++attempt)
        result = m_Runtime.Plc().Driver(&target, &chunk, a_Record[0], uint8_t(a_Operation));
    // Copied back only on success, so a failed chunk leaves the old bits.
    if (address.IsBit() && a_Operation == 0 && result == kStatusOk)
        CopyBits(buffer.data(), 0, a_Data, a_Start, a_Count);
    return result;
}

void CRtCommPort::CountResult(const CRtVariable& a_Variable, int a_Result, const uint8_t* a_Record)
{
    const uint8_t port = a_Variable.Address().Port();
    const uint8_t station = a_Variable.Address().Station();
    const bool counting = a_Record[35] == 1;
    if (a_Result == kStatusOk) {
        m_Runtime.Messages().Report(CRtMessages::kReportSuccess, port, station);
        // Only failures in a row count; one success starts the count again.
        if (counting)
            m_Failures = 0;
        return;
    }
    m_Runtime.Messages().Report(a_Result == kStatusTimeout ? CRtMessages::kReportTimeout : CRtMessages::kReportError,
                                port, station);
    if (!counting)
        return;
    // Compares the count before this failure: after a success, a limit of 3 stops the port at the
    // fourth failure in a row. Once m_Stopped is set, Step returns without doing anything.
    if (m_Failures++ >= a_Record[34]) {
        m_Stopped = true;
        m_MessageFlag = true;
    }
}

// Puts the written bytes into the cached copies as well, so ReadValue does not return the old
// value until the next poll. Every continuous read of the same range is updated, and in a poll
// block just the written part.
void CRtCommPort::UpdateAfterWrite(const CRtVariable& a_Written)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    const RangeKey key = a_Written.Address().Key();
    for (auto& read : m_Continuous)
        if (SameKey(read->Address().Key(), key))
            read->Store(a_Written.Data().data(), uint32_t(a_Written.Data().size()));
    if (auto* block = static_cast<CRtVariable*>(m_Index.FindContaining(key)))
        a_Written.InsertInto(*block, a_Written.Data().data());
}
