/*
 * Shows one bound numeric register in a panel and writes the user's changes straight back into it.
 * SetElement points the two limit pairs at the register's own fields, and UpdateFromElement then
 * fills the controls under the updating flag. A user's change enters through a slot that checks
 * CanEdit, adjusts digits and width to each other, and stores them. RunTypeRules then settles the
 * width and which controls are enabled, and RunBounds derives the limit ranges from the selected
 * type, width and digits, so it has to come after RunTypeRules. Both take a flag that separates
 * showing from storing, which keeps binding free of side effects on the register.
 */
#include "CRegisterPropDlg.h"

#include "CDisableComboBox.h"
#include "CPanelForm.h"
#include "CRegisterEdit.h"
#include "CRegisterGE.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace {

// The largest finite single-precision value. It bounds the scaling limits of both floating types,
// double precision included, although the limits themselves are held as doubles.
constexpr double kFloatMax = 3.4028234663852886e38;

// The item index doubles as the digit count throughout this class, so the items have to run
// upwards from 0. All items start enabled; EnableDigitItems later disables those the type and
// width cannot hold.
CDisableComboBox* DigitCombo(CPanelForm& a_Form)
{
    auto* combo = static_cast<CDisableComboBox*>(a_Form.Field(new CDisableComboBox));
    combo->addItems(CPanelForm::NumberItems(10));
    for (int i = 0; i < combo->count(); ++i)
        combo->EnableItem(i, 1);
    return combo;
}

// The edit comes without limits of its own: RunBounds sets how many decimals it takes, and
// LeaveLimit checks the value when the focus leaves.
CRegisterEdit* LimitEdit(CPanelForm& a_Form)
{
    auto* edit = static_cast<CRegisterEdit*>(a_Form.Field(new CRegisterEdit));
    edit->setFixedWidth(96);
    return edit;
}

} // namespace

CRegisterPropDlg::CRegisterPropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
    // Two columns, so that the panel fits the view's panel area: what the
    // number shows and how it is entered on the left, with pairs that belong
    // together sharing a row; the address and the position on the right.
    CPanelForm form(this);
    form.Row(QStringLiteral("类  型："));
    // The order of these entries is part of the logic: an index is compared with and stored as a
    // CRegisterGE type constant, so a new or moved entry must match those constants.
    m_pType = form.Combo({QStringLiteral("十进制有符号数"), QStringLiteral("十进制无符号数"),
                          QStringLiteral("十六进制/BCD"), QStringLiteral("单精度浮点"),
                          QStringLiteral("双精度浮点"), QStringLiteral("密码")});
    form.Row(QStringLiteral("整数位："));
    m_pDigits = DigitCombo(form);
    form.Text(QStringLiteral("小数位："));
    m_pDecimals = DigitCombo(form);
    form.Row(QStringLiteral("数据宽度："));
    m_pWidth = form.WidthCombo();
    form.Row(QStringLiteral("显示大小："));
    m_pSize = form.Combo(CPanelForm::SizeItems());
    form.Row();
    m_pFillZero = form.Check(QStringLiteral("前导零"));
    m_pReverse = form.Check(QStringLiteral("反相"));
    form.Text(QStringLiteral("对齐:"));
    m_pAlign = form.Combo({QStringLiteral("左对齐"), QStringLiteral("右对齐"), QStringLiteral("居中")});
    form.Row();
    m_pInput = form.Check(QStringLiteral("允许输入"));
    form.Row(QStringLiteral("密码等级："));
    m_pGrade = form.Combo(CPanelForm::NumberItems(8));
    m_pKeep = form.Check(QStringLiteral("不改变当前等级"));
    form.Row();
    m_pLimits = form.Check(QStringLiteral("输入上下限"));
    form.Row(QStringLiteral("输入最小值："));
    m_pInMin = LimitEdit(form);
    form.Row(QStringLiteral("输入最大值："));
    m_pInMax = LimitEdit(form);
    form.Row();
    m_pScaling = form.Check(QStringLiteral("使用比例转换"));
    form.Row(QStringLiteral("输入最小值："));
    m_pScMin = LimitEdit(form);
    form.Row(QStringLiteral("输入最大值："));
    m_pScMax = LimitEdit(form);
    form.Column();
    auto* addr = new CAddrPropDlg;
    addr->SetDataWidthMode(true);
    m_pAddr = static_cast<CAddrPropDlg*>(form.Field(addr));
    form.Row();
    m_pPosition = static_cast<CPositionPropDlg*>(form.Field(new CPositionPropDlg));
    form.Finish();

    // Only the edits are tied to the pairs here, once for the panel's lifetime. The pointers to
    // the stored values depend on the bound register and are set in SetElement.
    m_Input.m_pMin = m_pInMin;
    m_Input.m_pMax = m_pInMax;
    m_Scale.m_pMin = m_pScMin;
    m_Scale.m_pMax = m_pScMax;

    // The slots listen to activated and clicked, which Qt emits for user actions and not for
    // setCurrentIndex or setChecked, so a slot can correct the controls without calling itself
    // again.
    connect(m_pType, &QComboBox::activated, this, &CRegisterPropDlg::OnTypeChosen);
    connect(m_pWidth, &QComboBox::activated, this, &CRegisterPropDlg::OnWidthChosen);
    connect(m_pDigits, &QComboBox::activated, this, &CRegisterPropDlg::OnDigitsChosen);
    connect(m_pDecimals, &QComboBox::activated, this, &CRegisterPropDlg::OnDecimalsChosen);
    connect(m_pSize, &QComboBox::activated, this, &CRegisterPropDlg::OnSizeChosen);
    connect(m_pReverse, &QCheckBox::clicked, this, &CRegisterPropDlg::OnReverseClicked);
    connect(m_pFillZero, &QCheckBox::clicked, this, &CRegisterPropDlg::OnFillZeroClicked);
    connect(m_pInput, &QCheckBox::clicked, this, &CRegisterPropDlg::OnInputClicked);
    connect(m_pLimits, &QCheckBox::clicked, this, &CRegisterPropDlg::OnLimitsClicked);
    connect(m_pScaling, &QCheckBox::clicked, this, &CRegisterPropDlg::OnScalingClicked);
    // The grade and the keep-level flag only mark the document modified, whereas the alignment
    // below goes through NotifyElementChanged because it changes what the canvas draws.
    connect(m_pGrade, &QComboBox::activated, this, [this](int a_Index) {
        if (CanEdit() && m_pReg->GetGrade() != quint8(a_Index)) {
            m_pReg->SetGrade(quint8(a_Index));
            MarkModified();
        }
    });
    connect(m_pAlign, &QComboBox::activated, this, [this](int a_Index) {
        if (CanEdit() && m_pReg->GetAlign() != quint32(a_Index)) {
            m_pReg->SetAlign(quint32(a_Index));
            NotifyElementChanged(m_pReg);
        }
    });
    connect(m_pKeep, &QCheckBox::clicked, this, [this](bool a_Checked) {
        if (CanEdit()) {
            m_pReg->m_KeepLevel = a_Checked ? 1 : 0;
            MarkModified();
        }
    });
    // Input limits are cut to the register's decimal count (last argument true); scaling limits
    // keep the decimals typed, whatever that count is.
    connect(m_pInMin, &CRegisterEdit::focusLost, this, [this] { LeaveLimit(m_Input, false, true); });
    connect(m_pInMax, &CRegisterEdit::focusLost, this, [this] { LeaveLimit(m_Input, true, true); });
    connect(m_pScMin, &CRegisterEdit::focusLost, this, [this] { LeaveLimit(m_Scale, false, false); });
    connect(m_pScMax, &CRegisterEdit::focusLost, this, [this] { LeaveLimit(m_Scale, true, false); });
    connect(m_pAddr, &CAddrPropDlg::addrEdited, this, [] { MarkModified(); });
}

// The counts follow from the largest values: 65535 has 5 decimal digits and 4294967295 has 10,
// while 16 bits fill 4 hex digits and 32 bits fill 8. The password type falls to the default 0, so
// callers that need its digit count set it themselves.
int CRegisterPropDlg::MaxDigits(quint32 a_Type, quint32 a_Width)
{
    const bool oneWord = a_Width == CRegisterGE::WidthOneWord;
    switch (a_Type) {
    case CRegisterGE::TypeSigned:
    case CRegisterGE::TypeUnsigned: return oneWord ? 5 : 10;
    case CRegisterGE::TypeHex: return oneWord ? 4 : 8;
    case CRegisterGE::TypeFloat:
    case CRegisterGE::TypeDouble: return 10;
    default: return 0;
    }
}

// Leaving double precision cannot keep four words, so the width falls back to one word: double to
// signed gives one word, while single precision to signed keeps its two words.
quint32 CRegisterPropDlg::WidthForType(quint32 a_Type, quint32 a_Width)
{
    switch (a_Type) {
    case CRegisterGE::TypeFloat: return CRegisterGE::WidthTwoWords;
    case CRegisterGE::TypeDouble: return CRegisterGE::WidthFourWords;
    default: return a_Width >= CRegisterGE::WidthFourWords ? quint32(CRegisterGE::WidthOneWord) : a_Width;
    }
}

void CRegisterPropDlg::SetElement(CGraphElement* a_pElement)
{
    // Null and elements of another type both end up as a null m_pReg, which takes the clearing
    // branch.
    m_pReg = dynamic_cast<CRegisterGE*>(a_pElement);
    if (m_pReg) {
        // The pairs point into the register itself, so a limit is stored by writing through them.
        // They have to be set before UpdateFromElement and be renewed for each register.
        m_Input.m_pLower = &m_pReg->m_InputLower;
        m_Input.m_pUpper = &m_pReg->m_InputUpper;
        m_Scale.m_pLower = &m_pReg->m_ScaleLower;
        m_Scale.m_pUpper = &m_pReg->m_ScaleUpper;
        m_pAddr->SetAddr(&m_pReg->m_Addr);
        m_pPosition->SetElement(m_pReg);
    } else {
        ClearPanel();
    }
    UpdateFromElement();
}

CGraphElement* CRegisterPropDlg::GetElement() const
{
    return m_pReg;
}

void CRegisterPropDlg::ClearPanel()
{
    // The pairs' value pointers are left as they are, so code that writes through them must first
    // pass CanEdit, which fails once m_pReg is null. The sub-dialogs hold their own pointers and
    // are cleared along with it.
    m_pReg = nullptr;
    m_pAddr->ClearAddr();
    m_pPosition->ClearElement();
}

void CRegisterPropDlg::UpdateFromElement()
{
    // With nothing bound the controls keep what they showed last.
    if (!m_pReg)
        return;
    {
        const CUpdating updating(*this);
        // The type, digits and check boxes are filled before RunTypeRules and RunBounds, because
        // those read the controls rather than the register. Stored values beyond a list's end show
        // its last entry; the register keeps its own value.
        m_pType->setCurrentIndex(int(std::min<quint32>(m_pReg->m_DataType, CRegisterGE::TypePassword)));
        m_pDigits->setCurrentIndex(std::min<int>(m_pReg->GetShowBits(), 10));
        m_pDecimals->setCurrentIndex(std::min<int>(m_pReg->GetFloatBits(), 10));
        m_pSize->setCurrentIndex(int(std::min<quint32>(m_pReg->GetFontSize(), CRegisterGE::kSizeCount - 1)));
        m_pGrade->setCurrentIndex(std::min<int>(m_pReg->GetGrade(), 8));
        m_pFillZero->setChecked(m_pReg->m_FillZero != 0);
        m_pReverse->setChecked(m_pReg->IsReverse() != 0);
        m_pInput->setChecked(m_pReg->m_InputAllowed != 0);
        m_pLimits->setChecked(m_pReg->m_LimitsOn != 0);
        m_pScaling->setChecked(m_pReg->m_ScalingOn != 0);
        // The texts are taken from the stored limits first, since LeaveLimit falls back on them
        // when an entry is refused.
        m_Input.m_MaxText = LimitText(m_pReg->m_InputUpper);
        m_Input.m_MinText = LimitText(m_pReg->m_InputLower);
        m_Scale.m_MaxText = LimitText(m_pReg->m_ScaleUpper);
        m_Scale.m_MinText = LimitText(m_pReg->m_ScaleLower);
        for (const CLimitPair* pair : {&m_Input, &m_Scale}) {
            pair->m_pMin->setText(pair->m_MinText);
            pair->m_pMax->setText(pair->m_MaxText);
        }
        // False in both calls: what the rules force is shown, but a register that breaks them is
        // not altered merely by being selected.
        RunTypeRules(false);
        RunBounds(false);
        m_pAlign->setCurrentIndex(int(std::min<quint32>(m_pReg->GetAlign(), CRegisterGE::AlignCentre)));
    }
    m_pAddr->UpdateFromElement();
    m_pPosition->UpdateFromElement();
}

quint32 CRegisterPropDlg::SelectedType() const
{
    // A combo box without a selection reports -1, which is read as the first type here instead of
    // wrapping to a huge unsigned number.
    return quint32(std::max(m_pType->currentIndex(), 0));
}

quint32 CRegisterPropDlg::SelectedWidth() const
{
    return quint32(std::max(m_pWidth->currentIndex(), 0));
}

bool CRegisterPropDlg::IsFloatType() const
{
    const quint32 type = SelectedType();
    return type == CRegisterGE::TypeFloat || type == CRegisterGE::TypeDouble;
}

// The digit lists offer no more digits than the type and width hold.
void CRegisterPropDlg::EnableDigitItems()
{
    // Each list is limited on its own: a signed one-word register enables 0 to 5 in both. That the
    // two together stay within the limit is left to OnDigitsChosen and OnDecimalsChosen.
    const int most = MaxDigits(SelectedType(), SelectedWidth());
    for (CDisableComboBox* combo : {m_pDigits, m_pDecimals})
        for (int i = 0; i < combo->count(); ++i)
            combo->EnableItem(i, i <= most ? 1 : 0);
}

// Derives the width from the selected type and the register's stored width, not from the width
// list, so a caller changing the width must store it first. Controls are enabled afresh on each
// run, since an earlier type may have disabled them.
void CRegisterPropDlg::RunTypeRules(bool a_Store)
{
    const CUpdating updating(*this);
    const quint32 type = SelectedType();
    m_pWidth->setEnabled(true);
    m_pDigits->setEnabled(true);
    m_pDecimals->setEnabled(true);
    m_pInput->setEnabled(true);
    m_pGrade->setEnabled(false);

    const quint32 width = WidthForType(type, m_pReg->m_DataWidth);
    // Comes before the index is set below, so that the index is chosen in the list as it stands
    // for this type.
    CPanelForm::ListFourWords(m_pWidth, type == CRegisterGE::TypeDouble);
    switch (type) {
    case CRegisterGE::TypeHex: m_pDecimals->setEnabled(false); break;
    case CRegisterGE::TypeFloat: m_pWidth->setEnabled(false); break;
    case CRegisterGE::TypeDouble: m_pWidth->setEnabled(false); break;
    case CRegisterGE::TypePassword:
        m_pDigits->setEnabled(false);
        m_pDecimals->setEnabled(false);
        break;
    default: break;
    }
    m_pWidth->setCurrentIndex(int(width));
    if (a_Store)
        m_pReg->m_DataWidth = quint8(width);

    // Grade and keep-level make sense only with input allowed, and limit edits only with their
    // check box on. The boxes are read as they stand on screen, so they must already show the new
    // state.
    const bool input = m_pInput->isChecked();
    m_pGrade->setEnabled(input);
    m_pKeep->setEnabled(input);
    m_pKeep->setChecked(m_pReg->m_KeepLevel != 0);
    m_pInMin->setEnabled(m_pLimits->isChecked());
    m_pInMax->setEnabled(m_pLimits->isChecked());
    m_pScMin->setEnabled(m_pScaling->isChecked());
    m_pScMax->setEnabled(m_pScaling->isChecked());
    m_pLimits->setEnabled(true);
    m_pScaling->setEnabled(true);

    // A password is always entered and has neither limits nor scaling. This block has to follow
    // the general enabling above, or that would switch the controls back on.
    if (type == CRegisterGE::TypePassword) {
        m_pInput->setChecked(true);
        m_pLimits->setChecked(false);
        m_pScaling->setChecked(false);
        if (a_Store) {
            m_pReg->SetInputAllowed(1);
            m_pReg->m_LimitsOn = 0;
            m_pReg->m_ScalingOn = 0;
        }
        for (QWidget* control : std::initializer_list<QWidget*>{m_pInput, m_pLimits, m_pScaling, m_pGrade, m_pKeep,
                                                                m_pInMin, m_pInMax, m_pScMin, m_pScMax})
            control->setEnabled(false);
    }
    // Needs the final width selection, as the digit limit depends on it.
    EnableDigitItems();
    if (a_Store)
        m_pAddr->SetOwnerWidth(SelectedWidth());
    else
        m_pAddr->ShowOwnerWidth(SelectedWidth());
}

// Works out the range of the input limits from the digits, then narrows it to what the data type
// holds. The scaling range depends on the type alone. Only with a_Store are the register's limits
// clamped to the result.
void CRegisterPropDlg::RunBounds(bool a_Store)
{
    const quint32 type = SelectedType();
    const bool oneWord = SelectedWidth() == CRegisterGE::WidthOneWord;
    const int digits = m_pDigits->currentIndex();
    const int decimals = m_pDecimals->currentIndex();

    if (type == CRegisterGE::TypeHex) {
        // Four hex digits give 16^4 - 1 = 65535.
        m_Input.m_Highest = std::pow(16.0, digits) - 1;
        m_Input.m_Lowest = 0;
    } else {
        // The largest number the digits can show, written as nines. Floating types get a real
        // point: 4 and 2 give 9999.99, 0 and 2 give 0.99. Other types have no point in the value,
        // so 3 and 2 give 99999.
        QString nines(digits, u'9');
        if (IsFloatType())
            nines = (digits == 0 ? QStringLiteral("0") : nines) + u'.';
        nines += QString(decimals, u'9');
        m_Input.m_Highest = nines.toDouble();
        m_Input.m_Lowest = -m_Input.m_Highest;
    }
    if (type == CRegisterGE::TypeSigned) {
        // Five digits would reach 99999, but a signed word ends at 32767, so the narrower of the
        // two counts; with 3 digits and no decimals the range stays -999 to 999.
        m_Input.m_Highest = std::min(m_Input.m_Highest, oneWord ? 32767.0 : 2147483647.0);
        m_Input.m_Lowest = std::max(m_Input.m_Lowest, oneWord ? -32768.0 : -2147483648.0);
    } else if (type == CRegisterGE::TypeUnsigned) {
        m_Input.m_Highest = std::min(m_Input.m_Highest, oneWord ? 65535.0 : 4294967295.0);
        m_Input.m_Lowest = std::max(m_Input.m_Lowest, 0.0);
    }

    switch (type) {
    case CRegisterGE::TypeSigned: m_Scale.m_Lowest = -2147483648.0; m_Scale.m_Highest = 2147483647.0; break;
    case CRegisterGE::TypeUnsigned:
    case CRegisterGE::TypeHex: m_Scale.m_Lowest = 0; m_Scale.m_Highest = 4294967295.0; break;
    case CRegisterGE::TypeFloat:
    case CRegisterGE::TypeDouble: m_Scale.m_Lowest = -kFloatMax; m_Scale.m_Highest = kFloatMax; break;
    default: m_Scale.m_Lowest = 0; m_Scale.m_Highest = 2147483647.0; break;
    }

    const bool floatType = IsFloatType();
    m_pInMin->SetMaxDecimals(floatType ? decimals : 0);
    m_pInMax->SetMaxDecimals(floatType ? decimals : 0);
    m_pScMin->SetMaxDecimals(floatType ? 10 : 0);
    m_pScMax->SetMaxDecimals(floatType ? 10 : 0);
    if (a_Store) {
        ClampPair(m_Input, !floatType);
        ClampPair(m_Scale, !floatType);
    }
}

// Integer types hold whole limits; a limit outside the range gives way to its
// end.
void CRegisterPropDlg::ClampPair(CLimitPair& a_Pair, bool a_Cut)
{
    // For integer types the accepted texts, not the stored numbers, are the source: "12.5" is
    // stored as 12. The texts must therefore be current before this is called. Floating types go
    // on with the stored values.
    if (a_Cut) {
        *a_Pair.m_pUpper = CutDecimals(a_Pair.m_MaxText).toDouble();
        *a_Pair.m_pLower = CutDecimals(a_Pair.m_MinText).toDouble();
    }
    double& upper = *a_Pair.m_pUpper;
    double& lower = *a_Pair.m_pLower;
    // The end taken depends on which limit it is, not on the side it missed: an upper limit of -5
    // under an unsigned type becomes m_Highest, not 0.
    if (upper > a_Pair.m_Highest || upper < a_Pair.m_Lowest)
        upper = a_Pair.m_Highest;
    if (lower < a_Pair.m_Lowest || lower > a_Pair.m_Highest)
        lower = a_Pair.m_Lowest;
    a_Pair.m_MaxText = LimitText(upper);
    a_Pair.m_MinText = LimitText(lower);
    a_Pair.m_pMax->setText(a_Pair.m_MaxText);
    a_Pair.m_pMin->setText(a_Pair.m_MinText);
}

// A change of digits changes the sample's size: the old and the new area are
// redrawn.
void CRegisterPropDlg::StoreDigits(int a_Digits, int a_Decimals)
{
    CRegisterGE* reg = m_pReg;
    ChangeGeometry(reg, [&] {
        reg->SetShowBits(quint8(a_Digits));
        reg->SetFloatBits(quint8(a_Decimals));
        reg->RecalcSize();
    });
    // Callers may have corrected the picked numbers, so both lists are set to what was stored.
    // RunBounds reads its digits from these lists and so has to run after this.
    const CUpdating updating(*this);
    m_pDigits->setCurrentIndex(a_Digits);
    m_pDecimals->setCurrentIndex(a_Decimals);
}

// Normalises the text of one limit edit, then either stores it or puts back the last accepted
// text. Besides focus loss it is called after a type or decimals change, to fit the existing
// entries to the new decimal count.
void CRegisterPropDlg::LeaveLimit(CLimitPair& a_Pair, bool a_Max, bool a_CutDecimals)
{
    if (!CanEdit())
        return;
    CRegisterEdit* edit = a_Max ? a_Pair.m_pMax : a_Pair.m_pMin;
    QString& accepted = a_Max ? a_Pair.m_MaxText : a_Pair.m_MinText;
    QString text = TrimNumberText(edit->text().trimmed());
    const int decimals = m_pDecimals->currentIndex();
    const qsizetype point = text.indexOf(u'.');
    // Cuts rather than rounds: "12.345" with 2 decimals has 3 after the point and keeps 2 + 1 + 2
    // = 5 characters, "12.34". With 0 decimals "12." is left, and trimming drops the point.
    if (a_CutDecimals && point >= 0 && text.size() - point - 1 > decimals)
        text = TrimNumberText(text.left(point + 1 + decimals));
    if (text.isEmpty() || text == u"-")
        text = QStringLiteral("0");
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Each limit is checked against the type's range on one side and its stored partner on the
    // other, so an accepted entry cannot push the minimum above the maximum.
    const bool inRange = a_Max ? (*a_Pair.m_pLower <= value && value <= a_Pair.m_Highest)
                               : (a_Pair.m_Lowest <= value && value <= *a_Pair.m_pUpper);
    if (!ok || !inRange) {
        edit->setText(accepted.isEmpty() ? QStringLiteral("0") : accepted);
        return;
    }
    edit->setText(text);
    accepted = text;
    double& stored = a_Max ? *a_Pair.m_pUpper : *a_Pair.m_pLower;
    // The document is marked modified only if the parsed number differs from the stored one.
    if (stored != value) {
        stored = value;
        MarkModified();
    }
}

void CRegisterPropDlg::OnTypeChosen(int a_Index)
{
    if (!CanEdit())
        return;
    const quint32 type = quint32(a_Index);
    if (type == m_pReg->m_DataType)
        return;
    int digits = m_pDigits->currentIndex();
    int decimals = m_pDecimals->currentIndex();
    const quint32 width = WidthForType(type, m_pReg->m_DataWidth);
    // A combination the new type cannot hold is replaced, not shortened: double precision with 6
    // and 3 digits going to signed gets one word, and 9 exceeds 5, so it becomes 4 and 0.
    if (MaxDigits(type, width) < digits + decimals) {
        digits = 4;
        decimals = 0;
    }
    switch (type) {
    case CRegisterGE::TypeHex: decimals = 0; break;
    case CRegisterGE::TypeFloat:
    case CRegisterGE::TypeDouble: digits = 4; decimals = 0; break;
    // MaxDigits gives 0 for a password, so the fallback above may already have set 4 digits; the
    // count that belongs to the width replaces it here.
    case CRegisterGE::TypePassword:
        digits = width == CRegisterGE::WidthOneWord ? 5 : 10;
        decimals = 0;
        break;
    default: break;
    }
    m_pReg->SetDataType(type);
    {
        const CUpdating updating(*this);
        m_pGrade->setCurrentIndex(m_pReg->GetGrade());
    }
    StoreDigits(digits, decimals);
    // The order matters: the type rules store and select the width, the bounds are computed from
    // it, and the limits are then checked against those new bounds.
    RunTypeRules(true);
    RunBounds(true);
    LeaveLimit(m_Input, true, true);
    LeaveLimit(m_Input, false, true);
}

void CRegisterPropDlg::OnWidthChosen(int a_Index)
{
    if (!CanEdit() || m_pReg->m_DataWidth == quint8(a_Index))
        return;
    const quint32 type = SelectedType();
    int digits = m_pDigits->currentIndex();
    int decimals = m_pDecimals->currentIndex();
    const bool oneWord = a_Index == CRegisterGE::WidthOneWord;
    // Hex has no decimals to weigh, so 8 digits going down to one word become 4, while going up to
    // two words keeps the count.
    if (type == CRegisterGE::TypeHex) {
        if (oneWord && digits >= 5)
            digits = 4;
    } else if (type == CRegisterGE::TypePassword) {
        // A password's digit list is disabled, so its count follows the width.
        digits = oneWord ? 5 : 10;
    } else if (digits + decimals > MaxDigits(type, quint32(a_Index))) {
        digits = 4;
        decimals = 0;
    }
    // Stored before RunTypeRules, which takes the width from the register and would otherwise set
    // the list back to the old one.
    m_pReg->m_DataWidth = quint8(a_Index);
    StoreDigits(digits, decimals);
    RunTypeRules(true);
    RunBounds(true);
}

void CRegisterPropDlg::OnDigitsChosen(int a_Index)
{
    if (!CanEdit())
        return;
    const int most = MaxDigits(SelectedType(), SelectedWidth());
    int digits = a_Index;
    int decimals = m_pDecimals->currentIndex();
    // The digits just picked win and the decimals give way: signed one-word, 4 digits with 2
    // decimals exceeds 5, so 1 decimal is left.
    if (digits + decimals > most)
        decimals = std::max(most - digits, 0);
    // A number with no digits at all is not allowed, so the list just used goes to 1.
    if (digits == 0 && decimals == 0)
        digits = 1;
    StoreDigits(digits, decimals);
    RunBounds(true);
    // Shows the limits as clamped and refreshes the position, whose range depends on the element's
    // size.
    UpdateFromElement();
}

void CRegisterPropDlg::OnDecimalsChosen(int a_Index)
{
    if (!CanEdit())
        return;
    const int most = MaxDigits(SelectedType(), SelectedWidth());
    int digits = m_pDigits->currentIndex();
    int decimals = a_Index;
    // The mirror of OnDigitsChosen: here the decimals win and the integer digits are reduced.
    if (digits + decimals > most)
        digits = std::max(most - decimals, 0);
    if (digits == 0 && decimals == 0)
        decimals = 1;
    StoreDigits(digits, decimals);
    // Runs ahead of RunBounds because clamping a floating type keeps the stored decimals: after a
    // change from 2 decimals to 1, a maximum of 1.25 is cut to 1.2 here, if it still lies in
    // range.
    LeaveLimit(m_Input, true, true);
    LeaveLimit(m_Input, false, true);
    RunBounds(true);
    UpdateFromElement();
}

void CRegisterPropDlg::OnSizeChosen(int a_Index)
{
    if (!CanEdit() || m_pReg->GetFontSize() == quint32(a_Index))
        return;
    CRegisterGE* reg = m_pReg;
    ChangeGeometry(reg, [&] { reg->SetFontSize(quint32(a_Index)); });
    // Another font size can change the element's width and height, and with them the furthest
    // corner that still fits the screen.
    m_pPosition->UpdateFromElement();
}

void CRegisterPropDlg::OnReverseClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    CRegisterGE* reg = m_pReg;
    ChangeGeometry(reg, [&] { reg->SetReverse(a_Checked ? 1 : 0); });
    m_pPosition->UpdateFromElement();
}

void CRegisterPropDlg::OnFillZeroClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pReg->SetFillZero(a_Checked ? 1 : 0);
    NotifyElementChanged(m_pReg);
    m_pPosition->UpdateFromElement();
}

void CRegisterPropDlg::OnInputClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pReg->SetInputAllowed(a_Checked ? 1 : 0);
    MarkModified();
    // The check box already holds the new state when clicked arrives, so the rules can enable or
    // disable the grade and keep-level controls from it.
    RunTypeRules(true);
    RunBounds(true);
}

void CRegisterPropDlg::OnLimitsClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pReg->m_LimitsOn = a_Checked ? 1 : 0;
    // Scaling does not stay on without limits; OnScalingClicked keeps the same rule from its side
    // by switching the limits on.
    if (!a_Checked)
        m_pReg->m_ScalingOn = 0;
    MarkModified();
    RunTypeRules(true);
    RunBounds(true);
    // RunTypeRules above still saw the old scaling box. This sets both boxes from the register and
    // runs the rules again, so the scaling edits are disabled too.
    UpdateFromElement();
}

void CRegisterPropDlg::OnScalingClicked(bool a_Checked)
{
    if (!CanEdit())
        return;
    m_pReg->m_ScalingOn = a_Checked ? 1 : 0;
    if (a_Checked)
        m_pReg->m_LimitsOn = 1;
    MarkModified();
    RunTypeRules(true);
    RunBounds(true);
    // Needed for the limits box, which may just have been switched on in the register but is still
    // unchecked on screen, with its edits disabled.
    UpdateFromElement();
}
