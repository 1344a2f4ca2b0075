#include "PortSettingCombos.h"

#include "ComboUtils.h"
#include "CommuUtils.h"

#include "ComboItems.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

// Each list replaces what the combo held, keeps list-position order even in a
// sorted combo (the position is the stored index) and selects the first entry.
TEST(PortSettingCombos, EachListIsTheSettingsTextsInPositionOrderWithTheFirstSelected)
{
    struct Case { const char* name; void (*fill)(QComboBox*); QStringList items; int (*trans)(const QString&); };
    const Case cases[] = {
        {"baud rate", FillBaudRateCombo,
         {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "187500"}, TransBaudRate},
        {"data bits", FillDataBitCombo, {"7", "8"}, TransDataBit},
        {"stop bits", FillStopBitCombo, {"1", "2"}, TransStopBit},
        {"parity", FillParityCombo, {"无校验", "奇校验", "偶校验"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox combo;
        SetComboSorted(&combo, true);
        combo.addItems({"old", "entries"});
        combo.setCurrentIndex(1);
        c.fill(&combo);
        EXPECT_EQ(ComboItems(combo), c.items);
        EXPECT_EQ(combo.currentIndex(), 0);
        for (int i = 0; c.trans && i < combo.count(); ++i)
            EXPECT_EQ(c.trans(combo.itemText(i)), i) << "the position is the setting's index";
    }
}

} // namespace
