#pragma once

#include <QtGlobal>

#include <array>

class CNumEdit;
class CPLCDefine;

// The eleven advanced values of a serial port, in the order of the port
// settings: communication timeout, protocol timeouts 1 and 2, word and bit
// packet sizes, word and bit packet gaps, communication interval, message
// time, retries, keep retrying.
using AdvancedValues = std::array<quint32, 11>;

// The values of a new page, before any protocol was chosen.
AdvancedValues InitialAdvancedValues();
// The protocol's timing values, then message time 0, retries 10, keep
// retrying 1.
AdvancedValues ProtocolAdvancedValues(const CPLCDefine& a_Define);
// The largest value each field takes: the width of its field in the port's
// compiled record (32, 16 or 8 bits; keep retrying 0 or 1).
quint32 AdvancedValueMax(int a_Index);

// Largest panel station: the compiled record holds 16 bits.
inline constexpr quint32 kMaxPanelStation = 65535;

// The edit's value kept within its bounds: an entry confirmed without a focus
// change has not been corrected by the edit yet.
qint64 CorrectedValue(const CNumEdit* a_Edit);
