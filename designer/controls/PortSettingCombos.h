#pragma once

class QComboBox;

// The drop-down lists of a serial port's line settings. Each empties the combo,
// inserts its entries in list-position order (so a position read back is the
// setting's index) and selects the first.
void FillBaudRateCombo(QComboBox* a_Combo);  // "1200" .. "187500"
void FillDataBitCombo(QComboBox* a_Combo);   // "7", "8"
void FillStopBitCombo(QComboBox* a_Combo);   // "1", "2"
void FillParityCombo(QComboBox* a_Combo);    // "无校验", "奇校验", "偶校验"
