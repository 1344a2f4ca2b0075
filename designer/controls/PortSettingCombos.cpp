/*
 * Fills the serial-port combos through FillInOrder, which replaces the old items with the given
 * texts and selects item 0.
 */
#include "PortSettingCombos.h"

#include "ComboUtils.h"
#include "CommuUtils.h"

#include <QComboBox>

namespace {

void FillInOrder(QComboBox* a_Combo, const QStringList& a_Entries)
{
    a_Combo->clear();
    // Inserting ignores the sorted mark, so a position stays the index into the text list.
    FillComboFromList(a_Combo, a_Entries, true);
    ComboSetCurSel(a_Combo, 0);
}

} // namespace

void FillBaudRateCombo(QComboBox* a_Combo)
{
    FillInOrder(a_Combo, BaudRateTexts());
}

void FillDataBitCombo(QComboBox* a_Combo)
{
    FillInOrder(a_Combo, DataBitTexts());
}

void FillStopBitCombo(QComboBox* a_Combo)
{
    FillInOrder(a_Combo, StopBitTexts());
}

void FillParityCombo(QComboBox* a_Combo)
{
    FillInOrder(a_Combo, ParityTexts());
}
