/*
 * Serves reads and writes of the panel's internal words and of the retentive words kept in a file.
 * Read and Write split a variable into 16-bit words and go through LoadWord and StoreWord, which
 * choose the storage by area and check the index. Transfers stop at the first word that fails and
 * return the amount done up to there. SyncClock exchanges the clock registers with the panel
 * clock, using the last seen values to tell a change by the project from its own update.
 */
#include "RtRegisters.h"

#include "RtVariable.h"

#include <algorithm>

namespace {

bool IsInternal(uint8_t a_Area) { return a_Area == CRtAddress::kAreaLW || a_Area == CRtAddress::kAreaLWBit; }

bool IsRetentive(uint8_t a_Area) { return a_Area == CRtAddress::kAreaRW || a_Area == CRtAddress::kAreaRWBit; }

} // namespace

// The index is 64-bit so that an address plus an offset cannot wrap round to a low register before
// the bounds check. On failure a_Word is left as it was.
bool CRtRegisters::LoadWord(uint8_t a_Area, uint64_t a_Index, uint16_t& a_Word) const
{
    if (IsInternal(a_Area)) {
        if (a_Index >= kWordCount)
            return false;
        a_Word = m_Words[a_Index].load(std::memory_order_relaxed);
        return true;
    }
    uint8_t bytes[2] = {};
    if (a_Index >= CRtRetentiveFile::kWordCount || m_Retentive.Read(bytes, uint32_t(a_Index), 2) != 2)
        return false;
    a_Word = uint16_t(bytes[0] | bytes[1] << 8);
    return true;
}

bool CRtRegisters::StoreWord(uint8_t a_Area, uint64_t a_Index, uint16_t a_Word)
{
    if (IsInternal(a_Area)) {
        if (a_Index >= kWordCount)
            return false;
        m_Words[a_Index].store(a_Word, std::memory_order_relaxed);
        return true;
    }
    const uint8_t bytes[2] = {uint8_t(a_Word), uint8_t(a_Word >> 8)};
    return a_Index < CRtRetentiveFile::kWordCount && m_Retentive.Write(bytes, uint32_t(a_Index), 2) == 2;
}

uint32_t CRtRegisters::Read(const CRtVariable& a_Variable, uint8_t* a_Destination)
{
    const CRtAddress& address = a_Variable.Address();
    const uint8_t area = address.AreaCode();
    if (!IsInternal(area) && !IsRetentive(area))
        return 0;
    if (address.IsBit()) {
        uint32_t walked = 0;
        uint16_t word = 0;
        // Marks that no word is loaded yet; a real word index cannot reach this value.
        uint64_t loaded = UINT64_MAX;
        for (; walked < address.BitLength(); ++walked) {
            const uint64_t bit = uint64_t(address.Address()) + walked;
            // A word is fetched once for all its bits. Address 14 with length 4 takes bits 14 and
            // 15 of word 0, then bits 0 and 1 of word 1, and puts them in destination bits 0 to 3.
            if (bit / 16 != loaded) {
                if (!LoadWord(area, bit / 16, word))
                    break;
                loaded = bit / 16;
            }
            const uint8_t mask = uint8_t(1 << (walked % 8));
            uint8_t& out = a_Destination[walked / 8];
            // Bits are set or cleared one at a time, so unused bits of the last destination byte
            // keep their value.
            out = (word >> (bit % 16)) & 1 ? uint8_t(out | mask) : uint8_t(out & ~mask);
        }
        return walked;
    }
    uint32_t n = 0;
    for (; n < address.ByteLength(); n += 2) {
        uint16_t word = 0;
        if (!LoadWord(area, uint64_t(address.Address()) + n / 2, word))
            break;
        a_Destination[n] = uint8_t(word);
        if (n + 1 < address.ByteLength())
            a_Destination[n + 1] = uint8_t(word >> 8);
    }
    // The loop counts in twos, so a length of 3 ends with n at 4 and has to be cut back to 3.
    return std::min(n, address.ByteLength());
}

uint32_t CRtRegisters::Write(const CRtVariable& a_Variable, const uint8_t* a_Source)
{
    const CRtAddress& address = a_Variable.Address();
    const uint8_t area = address.AreaCode();
    if (!IsInternal(area) && !IsRetentive(area))
        return 0;
    if (address.IsBit()) {
        uint32_t walked = 0;
        uint16_t word = 0;
        uint64_t loaded = UINT64_MAX;
        for (; walked < address.BitLength(); ++walked) {
            const uint64_t bit = uint64_t(address.Address()) + walked;
            if (bit / 16 != loaded) {
                // The finished word is stored before the next one replaces it. Each word is loaded
                // first and stored whole, which keeps the neighbouring bits outside the variable.
                if (loaded != UINT64_MAX)
                    StoreWord(area, loaded, word);
                if (!LoadWord(area, bit / 16, word)) {
                    // The previous word is already stored, so the marker is reset to keep the
                    // store after the loop from repeating it.
                    loaded = UINT64_MAX;
                    break;
                }
                loaded = bit / 16;
            }
            const uint16_t mask = uint16_t(1 << (bit % 16));
            word = (a_Source[walked / 8] >> (walked % 8)) & 1 ? uint16_t(word | mask) : uint16_t(word & ~mask);
        }
        if (loaded != UINT64_MAX)
            StoreWord(area, loaded, word);
        return walked;
    }
    uint32_t n = 0;
    for (; n < address.ByteLength(); n += 2) {
        const uint64_t index = uint64_t(address.Address()) + n / 2;
        uint16_t word = 0;
        if (n + 1 < address.ByteLength()) {
            word = uint16_t(a_Source[n] | a_Source[n + 1] << 8);
        } else {
            // An odd last byte replaces the low half only; the word is read first to keep its high
            // byte.
            if (!LoadWord(area, index, word))
                break;
            word = uint16_t((word & 0xFF00) | a_Source[n]);
        }
        if (!StoreWord(area, index, word))
            break;
        // PasswordEntered reports this flag. It is raised by a word write through this method,
        // even when the value is unchanged, but not by SetWord or a bit write.
        if (area == CRtAddress::kAreaLW && index == kRegPasswordLow)
            m_Flags |= 1;
    }
    return std::min(n, address.ByteLength());
}

int16_t CRtRegisters::GetWord(uint32_t a_Register) const
{
    return a_Register < kWordCount ? int16_t(m_Words[a_Register].load(std::memory_order_relaxed)) : 0;
}

void CRtRegisters::SetWord(uint32_t a_Register, int16_t a_Value)
{
    if (a_Register < kWordCount)
        m_Words[a_Register].store(uint16_t(a_Value), std::memory_order_relaxed);
}

uint32_t CRtRegisters::GetDword(uint32_t a_Register) const
{
    // Going through uint16_t stops a negative low word from spreading its sign into the upper
    // half: words 0x8000 and 1 give 0x00018000. The halves are two separate atomic loads, so a
    // concurrent writer can change one between them.
    return uint32_t(uint16_t(GetWord(a_Register))) | uint32_t(uint16_t(GetWord(a_Register + 1))) << 16;
}

void CRtRegisters::SetDword(uint32_t a_Register, uint32_t a_Value)
{
    SetWord(a_Register, int16_t(a_Value & 0xFFFF));
    SetWord(a_Register + 1, int16_t(a_Value >> 16));
}

std::array<uint16_t, 6> CRtRegisters::ClockRegisters() const
{
    std::array<uint16_t, 6> values{};
    for (uint32_t i = 0; i < values.size(); ++i)
        values[i] = uint16_t(GetWord(kRegYear + i));
    return values;
}

void CRtRegisters::SyncClock(std::time_t a_Now, bool a_ReadBack)
{
    const std::array<uint16_t, 6> now = ClockRegisters();
    // Tested before the read-back, which would otherwise overwrite a time just set by the project.
    // The tm fields count years from 1900 and months from 0, so 2024 and 3 become 124 and 2.
    if (now != m_LastClock) {
        std::tm panel{};
        panel.tm_year = int(now[0]) - 1900;
        panel.tm_mon = int(now[1]) - 1;
        panel.tm_mday = int(now[2]);
        panel.tm_hour = int(now[3]);
        panel.tm_min = int(now[4]);
        panel.tm_sec = int(now[5]);
        m_Clock.Set(panel, a_Now);
        m_LastClock = now;
    }
    if (!a_ReadBack)
        return;
    const std::tm panel = m_Clock.Get(a_Now);
    const int fields[6] = {panel.tm_year + 1900, panel.tm_mon + 1, panel.tm_mday,
                           panel.tm_hour,        panel.tm_min,     panel.tm_sec};
    for (uint32_t i = 0; i < 6; ++i)
        SetWord(kRegYear + i, int16_t(fields[i]));
    // Remembers what the registers now hold, so the next call does not take this update for a
    // change by the project.
    m_LastClock = ClockRegisters();
}

bool CRtRegisters::Modify(const CRtVariable& a_Variable, const RtValueAction& a_Action, bool a_Swap)
{
    // A value too large for the buffer, an empty read or an action that does not apply ends the
    // call before anything is written.
    RtValueBytes bytes{};
    if (a_Variable.Address().ByteLength() > bytes.size() || !Read(a_Variable, bytes.data()))
        return false;
    if (!ApplyValueAction(bytes, a_Action, a_Variable.Address(), a_Swap))
        return false;
    return Write(a_Variable, bytes.data()) > 0;
}
