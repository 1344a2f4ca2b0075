/*
 * Moves one value between variables in repeated calls of Step. A panel source is read and written
 * in the same step; any other source is first queued for a single read, and kCopying marks the
 * copy that later steps must finish. Arm decides when a copy is due from the screen, the trigger
 * edge and the interval.
 */
#include "RtTransfer.h"

#include "RtBytes.h"
#include "RtRuntime.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kSourceAt = 4;
constexpr uint32_t kDestinationAt = 16;
constexpr uint32_t kTriggerAt = 28;
constexpr uint32_t kIntervalAt = 40;
constexpr uint32_t kScreenAt = 44;
constexpr uint32_t kCopiesAt = 46;

CRtVariable ZeroedVariable(const uint8_t* a_Record)
{
    CRtVariable variable{CRtAddress(a_Record)};
    variable.DataForWrite();
    return variable;
}

} // namespace

// The addresses are built from a_Record, because m_Record is filled only in the body.
CRtTransfer::CRtTransfer(CRtRuntime& a_Runtime, const uint8_t* a_Record)
    : m_Runtime(a_Runtime), m_Trigger(a_Record + kTriggerAt), m_Source(ZeroedVariable(a_Record + kSourceAt)),
      m_Destination(ZeroedVariable(a_Record + kDestinationAt))
{
    std::memcpy(m_Record.data(), a_Record, kRecordSize);
}

uint32_t CRtTransfer::Interval() const
{
    return RtU32At(m_Record.data() + kIntervalAt);
}

uint16_t CRtTransfer::Screen() const
{
    return RtU16At(m_Record.data() + kScreenAt);
}

uint16_t CRtTransfer::CopyLimit() const
{
    return RtU16At(m_Record.data() + kCopiesAt);
}

void CRtTransfer::RegisterTrigger()
{
    CRtVariable trigger(m_Trigger);
    m_Runtime.Port(m_Trigger.Port()).Register(trigger, kReadContinuous);
}

bool CRtTransfer::ScreenHolds() const
{
    return !(Flags() & kInScreen) || m_Runtime.WindowManager().BaseScreen() == Screen();
}

// Follows the trigger bit; true on an edge the record asks for.
bool CRtTransfer::SeesEdge()
{
    CRtVariable trigger(m_Trigger);
    std::vector<uint8_t> value(std::max<uint32_t>(m_Trigger.ByteLength(), 4), 0);
    if (!m_Runtime.Port(m_Trigger.Port()).ReadValue(trigger, value.data(), kReadContinuous))
        return false;
    const uint8_t bit = value[0] & 1;
    if (bit == (m_State & kLastTrigger))
        return false;
    // Both edges are remembered even if the record asks for one. With only kRisingEdge set, the
    // readings 0, 1, 1, 0, 1 give true at the second and the fifth.
    m_State = uint8_t((m_State & ~kLastTrigger) | bit);
    return bit ? (Flags() & kRisingEdge) : (Flags() & kFallingEdge);
}

void CRtTransfer::Disarm()
{
    m_State &= uint8_t(~kArmed);
    // With the last tick at 0 the next arming does not wait out a previous copy: at tick 500 an
    // interval of 10 has long passed.
    m_LastTick = 0;
}

bool CRtTransfer::Arm()
{
    const bool screen = ScreenHolds();
    if (!screen)
        m_Copies = CopyLimit();
    if (HasTrigger()) {
        // SeesEdge comes first so that the bit is followed even off the screen or while armed. An
        // edge seen then is used up and does not arm later.
        if (SeesEdge() && screen && !(m_State & kArmed)) {
            m_State |= kArmed;
            m_Copies = 0;
        }
    } else if (screen) {
        // Without a trigger each call on the right screen arms again and restarts the count.
        m_State |= kArmed;
        m_Copies = 0;
    }
    if (!screen)
        Disarm();
    const uint32_t now = m_Runtime.Ticks().Count();
    if (!(m_State & kArmed) || now - m_LastTick < Interval())
        return false;
    m_LastTick = now;
    return true;
}

bool CRtTransfer::DestinationPending()
{
    return m_Runtime.Port(m_Destination.Address().Port()).IsWritePending(m_Destination);
}

void CRtTransfer::Copy()
{
    // An early return leaves kCopying set, so a later step tries again for a queued source.
    if (DestinationPending())
        return;
    std::array<uint8_t, kBufferSize> buffer{};
    const CRtAddress& source = m_Source.Address();
    const uint32_t n = m_Runtime.Port(source.Port()).ReadValue(m_Source, buffer.data(), kReadOnce);
    if (!n)
        return;
    const bool swap = m_Runtime.System().SwapWords();
    const CRtAddress& destination = m_Destination.Address();
    source.ToHostOrder(buffer.data(), n, swap);
    source.SwapEachElement(buffer.data(), n);
    // The destination sets the length written. A 2-byte source for a 4-byte destination is filled
    // up with zeros from the cleared buffer.
    const uint32_t length = std::min(destination.ByteLength(), kBufferSize);
    // The destination's conversions run in the reverse order of the source's, to get from host
    // order back to its own layout.
    destination.SwapEachElement(buffer.data(), length);
    destination.ToHostOrder(buffer.data(), length, swap);
    // The destination's bytes past the buffer stay zero.
    m_Destination.Store(buffer.data(), length);
    m_Runtime.Port(destination.Port()).RequestWrite(m_Destination, m_Destination.Data().data(), true);
    m_State &= uint8_t(~kCopying);
    // With a limit of 3 the first two copies return here and the third disarms. A limit of 0 still
    // allows one copy.
    if (!(Flags() & kCounted) || ++m_Copies < CopyLimit())
        return;
    // An untriggered transfer re-arms at the next step: keeping the last tick
    // keeps its copies one interval apart.
    m_State &= uint8_t(~kArmed);
    if (HasTrigger())
        m_LastTick = 0;
}

void CRtTransfer::Step()
{
    if (!SourceFits())
        return;
    CRtCommPort& sourcePort = m_Runtime.Port(m_Source.Address().Port());
    if (m_Source.Address().IsPanel()) {
        // Arm changes the trigger state and the last tick, so it is not called while an earlier
        // write is pending.
        if (!DestinationPending() && Arm()) {
            m_State |= kCopying;
            Copy();
        }
        return;
    }
    // The value asked for earlier is fetched before another read may be queued.
    if (m_State & kCopying)
        Copy();
    if (!DestinationPending() && Arm() && !sourcePort.IsQueued(m_Source)) {
        sourcePort.Register(m_Source, kReadOnce);
        m_State |= kCopying;
    }
}
