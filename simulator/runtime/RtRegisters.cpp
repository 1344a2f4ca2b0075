#include "RtRegisters.h"

#include "RtVariable.h"

uint16_t* CRtRegisters::AreaWords(uint8_t a_AreaCode, uint32_t& a_Count)
{
    if (a_AreaCode == CRtAddress::kAreaLW || a_AreaCode == CRtAddress::kAreaLWBit) {
        a_Count = kWordCount;
        return m_Words.data();
    }
    a_Count = 0;
    return nullptr;
}

uint32_t CRtRegisters::Read(const CRtVariable& a_Variable, uint8_t* a_Destination)
{
    const CRtAddress& address = a_Variable.Address();
    uint32_t count = 0;
    const uint16_t* words = AreaWords(address.AreaCode(), count);
    if (!words)
        return 0;
    if (address.IsBit()) {
        uint32_t walked = 0;
        for (uint32_t i = 0; i < address.BitLength(); ++i, ++walked) {
            const uint64_t bit = uint64_t(address.Address()) + i;
            if (bit / 16 >= count)
                break;
            uint8_t& out = a_Destination[i / 8];
            const uint8_t mask = uint8_t(1 << (i % 8));
            out = (words[bit / 16] >> (bit % 16)) & 1 ? uint8_t(out | mask) : uint8_t(out & ~mask);
        }
        return walked;
    }
    uint32_t n = 0;
    for (; n < address.ByteLength(); ++n) {
        const uint64_t word = uint64_t(address.Address()) + n / 2;
        if (word >= count)
            break;
        a_Destination[n] = uint8_t(words[word] >> (8 * (n % 2)));
    }
    return n;
}

uint32_t CRtRegisters::Write(const CRtVariable& a_Variable, const uint8_t* a_Source)
{
    const CRtAddress& address = a_Variable.Address();
    uint32_t count = 0;
    uint16_t* words = AreaWords(address.AreaCode(), count);
    if (!words)
        return 0;
    if (address.IsBit()) {
        uint32_t walked = 0;
        for (uint32_t i = 0; i < address.BitLength(); ++i, ++walked) {
            const uint64_t bit = uint64_t(address.Address()) + i;
            if (bit / 16 >= count)
                break;
            const uint16_t mask = uint16_t(1 << (bit % 16));
            uint16_t& word = words[bit / 16];
            word = (a_Source[i / 8] >> (i % 8)) & 1 ? uint16_t(word | mask) : uint16_t(word & ~mask);
        }
        return walked;
    }
    uint32_t n = 0;
    for (; n < address.ByteLength(); ++n) {
        const uint64_t word = uint64_t(address.Address()) + n / 2;
        if (word >= count)
            break;
        const int shift = 8 * (n % 2);
        words[word] = uint16_t((words[word] & ~(0xFF << shift)) | a_Source[n] << shift);
    }
    if (n && address.AreaCode() == CRtAddress::kAreaLW && address.Address() <= kRegPasswordLow &&
        uint64_t(address.Address()) + (n + 1) / 2 > kRegPasswordLow)
        m_Flags |= 1;
    return n;
}

int16_t CRtRegisters::GetWord(uint32_t a_Register) const
{
    return a_Register < kWordCount ? int16_t(m_Words[a_Register]) : 0;
}

void CRtRegisters::SetWord(uint32_t a_Register, int16_t a_Value)
{
    if (a_Register < kWordCount)
        m_Words[a_Register] = uint16_t(a_Value);
}

uint32_t CRtRegisters::GetDword(uint32_t a_Register) const
{
    return uint32_t(uint16_t(GetWord(a_Register))) | uint32_t(uint16_t(GetWord(a_Register + 1))) << 16;
}

void CRtRegisters::SetDword(uint32_t a_Register, uint32_t a_Value)
{
    SetWord(a_Register, int16_t(a_Value & 0xFFFF));
    SetWord(a_Register + 1, int16_t(a_Value >> 16));
}
