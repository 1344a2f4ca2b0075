/*
 * Edits one event or alarm entry on a private copy, m_Item. LoadFromItem copies the caller's item
 * in, ShowItem spreads it over the controls, accept checks the entries and writes them back to
 * m_Item, and SaveToItem hands the result out, so a caller reads it after OK. The address takes
 * another path: the address editor gets a pointer to m_Item.m_Addr, and accept does not copy it.
 * ApplyEnableRules matches the controls to the address type, comparison and range box, while
 * OnMessageChanged and RememberMessageCaret together undo message edits that are not accepted.
 */
#include "CEventAlarmSetDlg.h"

#include "CAddrPropDlg.h"
#include "CRegisterEdit.h"
#include "DataModeText.h"
#include "DesignerStrings.h"
#include "DialogButtons.h"
#include "ImageLayout.h"
#include "MessageSink.h"
#include "TextUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// The item's flags: bit 0 word address, bits 1-3 the comparison, bit 4 a bit
// address triggers at 1, bit 5 the buzzer sounds.
constexpr quint32 kFlagWord = 1u << 0;
constexpr int kComparisonShift = 1;
// Applied after the shift, so it covers the lowest three bits and yields codes 0 to 7.
constexpr quint32 kComparisonMask = 0x7;
constexpr quint32 kFlagOn = 1u << 4;
constexpr quint32 kFlagBuzzer = 1u << 5;

// Held in 64 bits so that a number beyond the 32-bit range can be compared before it is narrowed.
constexpr qint64 kMinValue = std::numeric_limits<qint32>::min();
constexpr qint64 kMaxValue = std::numeric_limits<qint32>::max();

void TellIntegerBetween(qint64 a_Min, qint64 a_Max)
{
    ShowMessage(FormatPrintf(DesignerString(IDS_ENTER_INTEGER_BETWEEN),
                             {QString::number(a_Min), QString::number(a_Max)}));
}

// A whole number as typed (a sign and digits); empty or a lone sign is none.
bool IsInteger(const QString& a_Text)
{
    return !a_Text.isEmpty() && a_Text != QLatin1String("-");
}

} // namespace

// A new entry watches a bit that turns on; the working address starts as a
// word and follows the address type.
CEventAlarmSetDlg::CEventAlarmSetDlg(bool a_EnglishOnly, QWidget* a_pParent)
    : QDialog(a_pParent)
    , m_bEnglishOnly(a_EnglishOnly)
{
    m_Item.m_Flags = kFlagOn;
    m_Item.m_UpperLimit = 1;
    m_Item.m_Addr.Init(CAddr::Word, 0);
    setWindowTitle(QStringLiteral("事件与报警设置"));
    CreateControls();
    ShowItem();
}

// The edit is created without a parent; the layout it is added to gives it one, and with it an
// owner. The seconds pass true because they start at 0, the compared value and the limits pass
// false because they may be negative.
CRegisterEdit* CEventAlarmSetDlg::AddNumberEdit(bool a_DigitsOnly)
{
    auto* edit = new CRegisterEdit;
    edit->SetMaxDecimals(0);
    edit->SetDigitsOnly(a_DigitsOnly);
    edit->setMaximumWidth(110);
    return edit;
}

void CEventAlarmSetDlg::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* typeRow = new QHBoxLayout;
    m_pAddrType = new QComboBox;
    // The word address must stay at index 1: ShowItem sets it, and ApplyEnableRules and accept
    // test for it, by number.
    m_pAddrType->addItems({QStringLiteral("位地址"), QStringLiteral("字地址")});
    typeRow->addWidget(new QLabel(QStringLiteral("地址类型:")));
    typeRow->addWidget(m_pAddrType);
    typeRow->addStretch();
    layout->addLayout(typeRow);

    auto* middle = new QHBoxLayout;
    m_pAddrEditor = new CAddrPropDlg;
    middle->addWidget(m_pAddrEditor);
    auto* conditions = new QVBoxLayout;
    conditions->addWidget(CreateTriggerGroup());
    conditions->addWidget(CreateWordGroup());
    auto* buzzerRow = new QHBoxLayout;
    m_pBuzzer = new QCheckBox(QStringLiteral("触发蜂鸣器"));
    m_pSeconds = AddNumberEdit(true);
    buzzerRow->addWidget(m_pBuzzer);
    buzzerRow->addWidget(m_pSeconds);
    buzzerRow->addWidget(new QLabel(QStringLiteral("秒(0~10)")));
    buzzerRow->addStretch();
    conditions->addLayout(buzzerRow);
    conditions->addStretch();
    middle->addLayout(conditions);
    layout->addLayout(middle);

    layout->addWidget(new QLabel(QStringLiteral("文字内容")));
    m_pMessage = new QPlainTextEdit;
    // Tab moves to the next control instead of entering a tab character into the message.
    m_pMessage->setTabChangesFocus(true);
    m_pMessage->setMaximumHeight(80);
    layout->addWidget(m_pMessage);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this, [this] { accept(); });
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确  定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取  消"));
    layout->addWidget(buttons);

    // activated and clicked fire only when the user acts, so filling the controls in ShowItem does
    // not run these slots. textChanged also fires for setPlainText, which is why the message needs
    // m_bRestoringMessage.
    connect(m_pAddrType, &QComboBox::activated, this, &CEventAlarmSetDlg::ApplyEnableRules);
    connect(m_pComparison, &QComboBox::activated, this, &CEventAlarmSetDlg::OnComparisonChosen);
    connect(m_pRange, &QCheckBox::clicked, this, &CEventAlarmSetDlg::ApplyEnableRules);
    connect(m_pBuzzer, &QCheckBox::clicked, this, &CEventAlarmSetDlg::ApplyEnableRules);
    connect(m_pMessage, &QPlainTextEdit::textChanged, this, &CEventAlarmSetDlg::OnMessageChanged);
    connect(m_pMessage, &QPlainTextEdit::cursorPositionChanged, this, &CEventAlarmSetDlg::RememberMessageCaret);
    connect(m_pMessage, &QPlainTextEdit::selectionChanged, this, &CEventAlarmSetDlg::RememberMessageCaret);
}

QWidget* CEventAlarmSetDlg::CreateTriggerGroup()
{
    auto* group = new QGroupBox(QStringLiteral("位状态触发条件"));
    auto* box = new QVBoxLayout(group);
    m_pOn = new QRadioButton(QStringLiteral("置1时触发(ON触发)"));
    m_pOff = new QRadioButton(QStringLiteral("置0时触发(OFF触发)"));
    auto* buttons = new QButtonGroup(group);
    buttons->addButton(m_pOn);
    buttons->addButton(m_pOff);
    box->addWidget(m_pOn);
    box->addWidget(m_pOff);
    return group;
}

QWidget* CEventAlarmSetDlg::CreateWordGroup()
{
    auto* group = new QGroupBox;
    auto* grid = new QGridLayout(group);
    m_pComparison = new QComboBox;
    // An entry's index is the code that gets stored, so the order is part of the data: choosing
    // ">=" at index 4 puts 4 << 1 = 8 into the flags.
    m_pComparison->addItems({QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("=="), QStringLiteral("<>"),
                             QStringLiteral(">="), QStringLiteral("<=")});
    m_pValue = AddNumberEdit(false);
    grid->addWidget(new QLabel(QStringLiteral("当地址值")), 0, 0);
    grid->addWidget(m_pComparison, 0, 1);
    grid->addWidget(m_pValue, 0, 2);
    m_pRange = new QCheckBox(QStringLiteral("取值范围"));
    grid->addWidget(m_pRange, 1, 0);
    m_pLower = AddNumberEdit(false);
    m_pUpper = AddNumberEdit(false);
    grid->addWidget(new QLabel(QStringLiteral("下限:")), 2, 0);
    grid->addWidget(m_pLower, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("上限:")), 3, 0);
    grid->addWidget(m_pUpper, 3, 1, 1, 2);
    return group;
}

void CEventAlarmSetDlg::LoadFromItem(const CEventDefineItem& a_Item)
{
    m_Item = a_Item;
    ShowItem();
}

void CEventAlarmSetDlg::SaveToItem(CEventDefineItem& a_Item) const
{
    a_Item = m_Item;
}

// Fills every control from m_Item and ends with ApplyEnableRules, since none of the calls before
// it triggers the enable rules. SetAddr has to come before that, because the rules also act on the
// address editor.
void CEventAlarmSetDlg::ShowItem()
{
    const quint32 flags = m_Item.m_Flags;
    // For flags 0x15 the shift gives 10 and the mask leaves 2, the "==" comparison; bit 0 makes it
    // a word address and bit 4 checks the ON radio button.
    m_Comparison = (flags >> kComparisonShift) & kComparisonMask;
    m_pAddrType->setCurrentIndex((flags & kFlagWord) ? 1 : 0);
    m_pOn->setChecked(flags & kFlagOn);
    m_pOff->setChecked(!(flags & kFlagOn));
    m_pComparison->setCurrentIndex(m_Comparison < quint32(m_pComparison->count()) ? int(m_Comparison) : -1);
    m_pValue->setText(QString::number(m_Item.m_Value));
    m_pRange->setChecked(m_Item.m_Range != 0);
    m_pLower->setText(QString::number(m_Item.m_LowerLimit));
    m_pUpper->setText(QString::number(m_Item.m_UpperLimit));
    m_pBuzzer->setChecked(flags & kFlagBuzzer);
    m_pSeconds->setText(QString::number(m_Item.m_BuzzerSeconds));
    m_MessageText = m_Item.m_Message;
    // Without the flag, OnMessageChanged would treat the loaded text as typing, and the caret
    // would be recorded halfway through the fill.
    m_bRestoringMessage = true;
    m_pMessage->setPlainText(m_MessageText);
    m_bRestoringMessage = false;
    // The caret signals were ignored during the fill, so the starting position is recorded here.
    RememberMessageCaret();
    m_pAddrEditor->SetAddr(&m_Item.m_Addr);
    ApplyEnableRules();
}

// Runs after each choice that affects other controls, and after loading. It also keeps the address
// width in step with the type: a new entry starts with a word address but the bit type, so both
// sides of the width test are false, they match, and the editor is switched to a bit.
void CEventAlarmSetDlg::ApplyEnableRules()
{
    const bool word = m_pAddrType->currentIndex() == 1;
    // Taken from m_Comparison and not from the list, which has no current entry while a stored
    // code of 6 or 7 is kept.
    const bool rangeable = m_Comparison == Equal || m_Comparison == NotEqual;
    if (!rangeable)
        m_pRange->setChecked(false);
    // Read after the box may have been cleared above, so that switching from "==" to "<" enables
    // the single value again and disables both limits.
    const bool range = m_pRange->isChecked();
    m_pOn->setEnabled(!word);
    m_pOff->setEnabled(!word);
    m_pComparison->setEnabled(word);
    m_pValue->setEnabled(word && !range);
    m_pRange->setEnabled(word && rangeable);
    m_pLower->setEnabled(word && range);
    m_pUpper->setEnabled(word && range);
    m_pSeconds->setEnabled(m_pBuzzer->isChecked());
    // Only a change between bit and word picks a new register: a double
    // word stays as it is.
    if ((m_Item.m_Addr.m_Width == CAddr::Bit) == word)
        m_pAddrEditor->ChangeWidth(word ? CAddr::Word : CAddr::Bit);
    else
        m_pAddrEditor->UpdateFromElement();
}

void CEventAlarmSetDlg::OnComparisonChosen(int a_Index)
{
    // Stored first, because ApplyEnableRules decides from m_Comparison whether a range is
    // possible.
    m_Comparison = quint32(a_Index);
    ApplyEnableRules();
}

// A message the panel shows in the 8-dot font takes only English
// characters; a message already holding others (a stored project) may still
// lose them.
void CEventAlarmSetDlg::OnMessageChanged()
{
    if (m_bRestoringMessage)
        return;
    const QString text = m_pMessage->toPlainText();
    // Length alone does not refuse a text; it must also have grown. A stored message of 1100
    // characters can be cut to 1099, but adding one to that is undone.
    const bool tooLong = text.size() > kMaxMessageChars && text.size() > m_MessageText.size();
    const bool foreign = m_bEnglishOnly && CountNonAsciiChars(text) > CountNonAsciiChars(m_MessageText);
    if (!tooLong && !foreign) {
        m_MessageText = text;
        RememberMessageCaret();
        return;
    }
    // setPlainText emits textChanged and moves the caret, so both handlers must stand aside until
    // the old text and selection are back.
    m_bRestoringMessage = true;
    m_pMessage->setPlainText(m_MessageText);
    QTextCursor cursor = m_pMessage->textCursor();
    // Setting the anchor first and then moving with KeepAnchor rebuilds the selection, including
    // its direction.
    cursor.setPosition(m_MessageAnchor);
    cursor.setPosition(m_MessageCaret, QTextCursor::KeepAnchor);
    m_pMessage->setTextCursor(cursor);
    m_bRestoringMessage = false;
}

void CEventAlarmSetDlg::RememberMessageCaret()
{
    // A caret is recorded only if it belongs to the accepted text. The cursor signal may come
    // while the edit already holds a text that is about to be refused, and that position might not
    // exist in the restored one.
    if (m_bRestoringMessage || m_pMessage->toPlainText() != m_MessageText)
        return;
    const QTextCursor cursor = m_pMessage->textCursor();
    m_MessageAnchor = cursor.anchor();
    m_MessageCaret = cursor.position();
}

bool CEventAlarmSetDlg::ReadSeconds(quint32& a_Seconds) const
{
    const QString text = m_pSeconds->text();
    const qint64 seconds = WToI64(text);
    // An empty field needs its own test, as it must be refused and not pass as 0 seconds.
    // a_Seconds is left alone on failure.
    if (!IsInteger(text) || seconds < 0 || seconds > kMaxBuzzerSeconds) {
        TellIntegerBetween(0, kMaxBuzzerSeconds);
        return false;
    }
    a_Seconds = quint32(seconds);
    return true;
}

bool CEventAlarmSetDlg::ReadMessage(QString& a_Message) const
{
    // Trimming comes before both checks, so a message of blanks counts as empty and outer blanks
    // do not use up the length. The trimmed text is what gets stored.
    a_Message = m_pMessage->toPlainText().trimmed();
    if (a_Message.isEmpty()) {
        ShowMessage(DesignerString(IDS_MESSAGE_EMPTY));
        return false;
    }
    // A text record holds no more characters; the panel would cut the rest.
    if (a_Message.size() > kMaxTextLength) {
        ShowMessage(FormatPrintf(DesignerString(IDS_ALARM_MESSAGE_TOO_LONG), {kMaxTextLength}));
        return false;
    }
    return true;
}

// Read with the model's saturating parse, so a number of any length is
// refused by its range rather than wrapped into it.
bool CEventAlarmSetDlg::ReadNumbers(qint32& a_Value, qint32& a_Lower, qint32& a_Upper) const
{
    // All three fields must hold a number, even those disabled for the current type or range
    // setting, because accept stores all of them.
    for (const CRegisterEdit* edit : {m_pValue, m_pLower, m_pUpper}) {
        if (!IsInteger(edit->text())) {
            TellIntegerBetween(kMinValue, kMaxValue);
            return false;
        }
    }
    const qint64 value = WToI64(m_pValue->text());
    const qint64 lower = WToI64(m_pLower->text());
    const qint64 upper = WToI64(m_pUpper->text());
    // The lower limit is tested only downwards and the upper one only upwards; the order check
    // below closes the gap. A lower limit of 3000000000 with an upper limit of 5 passes here and
    // is refused there, so the casts at the end cannot overflow.
    if (lower < kMinValue || upper > kMaxValue || value < kMinValue || value > kMaxValue) {
        ShowMessage(DesignerString(IDS_WORD_VALUE_OUT_OF_RANGE));
        return false;
    }
    if (lower > upper) {
        ShowMessage(DesignerString(IDS_UPPER_BELOW_LOWER));
        return false;
    }
    a_Value = qint32(value);
    a_Lower = qint32(lower);
    a_Upper = qint32(upper);
    return true;
}

void CEventAlarmSetDlg::accept()
{
    // The readers fill locals, and the first one to fail shows its message and skips the rest. The
    // dialog then stays open with these fields of m_Item unchanged.
    quint32 seconds = 0;
    QString message;
    qint32 value = 0;
    qint32 lower = 0;
    qint32 upper = 0;
    if (!ReadSeconds(seconds) || !ReadMessage(message) || !ReadNumbers(value, lower, upper))
        return;
    const bool word = m_pAddrType->currentIndex() == 1;
    // A word address with ">=" and the buzzer, while the OFF radio button is checked, gives 1 | (4
    // << 1) | 32 = 41.
    m_Item.m_Flags = (word ? kFlagWord : 0) | (m_Comparison << kComparisonShift)
                     | (m_pOn->isChecked() ? kFlagOn : 0) | (m_pBuzzer->isChecked() ? kFlagBuzzer : 0);
    m_Item.m_Value = value;
    m_Item.m_Range = m_pRange->isChecked() ? 1 : 0;
    m_Item.m_LowerLimit = lower;
    m_Item.m_UpperLimit = upper;
    m_Item.m_BuzzerSeconds = seconds;
    m_Item.m_Message = message;
    QDialog::accept();
}
