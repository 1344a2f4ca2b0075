/*
 * Edits the data type, data width and two scale limits of the bound element straight through the
 * pointers in m_Fields. A derived panel builds the controls with AddScaleRows and AddSubDialogs,
 * and both must have run before Bind. A user's choice of type or width then passes through
 * RunTypeRules, RunBounds and ClampScale in that order: the first settles the width, the second
 * derives the range from the two combos, the third fits the stored limits into it. Filling the
 * panel takes the same path without storing or clamping, so showing an element leaves its scale
 * fields alone.
 */
#include "CScalePropDlg.h"

#include "CAddrPropDlg.h"
#include "CPanelForm.h"
#include "CPositionPropDlg.h"
#include "CRegisterEdit.h"
#include "CSizePropDlg.h"
#include "ScaleRecord.h"

#include <QComboBox>

#include <algorithm>

namespace {

// The largest finite single-precision number, written as a double. Highest and Lowest apply it to
// the double type too, through their default case.
constexpr double kFloatMax = 3.4028234663852886e38;

CRegisterEdit* ScaleEdit(CPanelForm& a_Form)
{
    auto* edit = static_cast<CRegisterEdit*>(a_Form.Field(new CRegisterEdit));
    edit->setFixedWidth(96);
    edit->SetMaxDecimals(0);
    return edit;
}

} // namespace

CScalePropDlg::CScalePropDlg(QWidget* a_pParent)
    : CPropPanel(a_pParent)
{
}

void CScalePropDlg::AddScaleRows(CPanelForm& a_Form)
{
    // The index of an entry is the type number written to the element, so the order here must
    // follow the kScale constants.
    a_Form.Row(QStringLiteral("数据类型:"));
    m_pType = a_Form.Combo({QStringLiteral("十进制有符号数"), QStringLiteral("十进制无符号数"),
                            QStringLiteral("十六进制/BCD"), QStringLiteral("单精度浮点"),
                            QStringLiteral("双精度浮点")});
    a_Form.Row(QStringLiteral("数据宽度:"));
    m_pWidth = a_Form.WidthCombo();
    a_Form.Row(QStringLiteral("零额度值:"));
    m_pZero = ScaleEdit(a_Form);
    a_Form.Row(QStringLiteral("满额度值:"));
    m_pFull = ScaleEdit(a_Form);

    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so filling the
    // combos does not come back as an edit.
    connect(m_pType, &QComboBox::activated, this, &CScalePropDlg::OnTypeChosen);
    connect(m_pWidth, &QComboBox::activated, this, &CScalePropDlg::OnWidthChosen);
    connect(m_pZero, &CRegisterEdit::focusLost, this, [this] { LeaveScale(false); });
    connect(m_pFull, &CRegisterEdit::focusLost, this, [this] { LeaveScale(true); });
}

void CScalePropDlg::AddSubDialogs(CPanelForm& a_Form, int a_MinWidth, int a_MinHeight)
{
    a_Form.Row();
    m_pPosition = static_cast<CPositionPropDlg*>(a_Form.Field(new CPositionPropDlg, 1));
    a_Form.Row();
    m_pSize = static_cast<CSizePropDlg*>(a_Form.Field(new CSizePropDlg, 1));
    m_pSize->SetMinimumSize(a_MinWidth, a_MinHeight);
    a_Form.Column();
    auto* addr = new CAddrPropDlg;
    addr->SetDataWidthMode(true);
    m_pAddr = static_cast<CAddrPropDlg*>(a_Form.Field(addr));

    // The canvas draws no address: an address edit only marks the document.
    connect(m_pAddr, &CAddrPropDlg::addrEdited, this, [] { MarkModified(); });
    // A move changes the room left for the size, a resize the room for the
    // position.
    connect(m_pPosition, &CPositionPropDlg::positionEdited, m_pSize, &CSizePropDlg::RefreshRanges);
    connect(m_pSize, &CSizePropDlg::elementResized, m_pPosition, &CPositionPropDlg::RefreshRanges);
}

// For the integer types, a width other than one word counts as two: signed gives 32767 for one
// word and 2147483647 otherwise.
double CScalePropDlg::Highest(quint32 a_Type, quint32 a_Width)
{
    const bool oneWord = a_Width == WidthOneWord;
    switch (a_Type) {
    case kScaleSigned: return oneWord ? 32767.0 : 2147483647.0;
    case kScaleUnsigned:
    case kScaleHex: return oneWord ? 65535.0 : 4294967295.0;
    default: return kFloatMax;
    }
}

double CScalePropDlg::Lowest(quint32 a_Type, quint32 a_Width)
{
    switch (a_Type) {
    case kScaleSigned: return a_Width == WidthOneWord ? -32768.0 : -2147483648.0;
    case kScaleUnsigned:
    case kScaleHex: return 0.0;
    default: return -kFloatMax;
    }
}

// The pointers in a_Fields are kept and written through later, so they must stay valid until the
// next Bind or ClearPanel.
void CScalePropDlg::Bind(CGraphElement* a_pElement, const ScaleFields& a_Fields)
{
    if (!a_pElement) {
        ClearPanel();
        return;
    }
    m_pElement = a_pElement;
    m_Fields = a_Fields;
    // The three sub-dialogs get their targets before UpdateFromElement, which hands the width to
    // m_pAddr and refreshes all of them.
    m_pAddr->SetAddr(m_Fields.m_pAddr);
    m_pPosition->SetElement(m_pElement);
    m_pSize->SetElement(m_pElement);
    UpdateFromElement();
}

// Drops the element and the field pointers together: CanEdit tests the element alone, and a field
// losing focus afterwards then finds nothing to write to. The scale texts stay as they were.
void CScalePropDlg::ClearPanel()
{
    m_pElement = nullptr;
    m_Fields = ScaleFields{};
    m_pAddr->ClearAddr();
    m_pPosition->ClearElement();
    m_pSize->ClearElement();
}

void CScalePropDlg::UpdateFromElement()
{
    if (!m_pElement)
        return;
    {
        // While this guard lives CanEdit is false, so handlers triggered by the filling do
        // nothing. It ends before the sub-dialogs refresh.
        const CUpdating updating(*this);
        // A stored type beyond kScaleDouble is shown as double precision; the element keeps its
        // number.
        m_pType->setCurrentIndex(int(std::min<quint32>(*m_Fields.m_pType, kScaleDouble)));
        RunTypeRules(false);
        RunBounds();
        ShowScale();
        FillOwnControls();
    }
    m_pAddr->UpdateFromElement();
    UpdatePosition();
    UpdateSize();
}

void CScalePropDlg::UpdatePosition()
{
    m_pPosition->UpdateFromElement();
}

void CScalePropDlg::UpdateSize()
{
    m_pSize->UpdateFromElement();
}

quint32 CScalePropDlg::SelectedType() const
{
    // A combo without a selection reports -1, which is read as the first entry.
    return quint32(std::max(m_pType->currentIndex(), 0));
}

quint32 CScalePropDlg::SelectedWidth() const
{
    return quint32(std::max(m_pWidth->currentIndex(), 0));
}

void CScalePropDlg::RunTypeRules(bool a_Store)
{
    const CUpdating updating(*this);
    const quint32 type = SelectedType();
    // The width is read before ListFourWords changes the list, since removing an entry can move
    // the current index. Going from double to signed, the combo still gives 2 here, and the test
    // below turns that into one word.
    quint32 width = a_Store ? SelectedWidth() : std::min<quint32>(*m_Fields.m_pWidth, WidthFourWords);
    m_pWidth->setEnabled(true);
    CPanelForm::ListFourWords(m_pWidth, type == kScaleDouble);
    if (type != kScaleDouble && width == WidthFourWords)
        width = WidthOneWord;
    if (type == kScaleFloat) {
        width = WidthTwoWords;
        m_pWidth->setEnabled(false);
    } else if (type == kScaleDouble) {
        width = WidthFourWords;
        m_pWidth->setEnabled(false);
    }
    // The list must already have its final entries, or index 2 for double precision would not
    // exist.
    m_pWidth->setCurrentIndex(int(width));
    if (a_Store) {
        *m_Fields.m_pWidth = width;
        m_pAddr->SetOwnerWidth(width);
    } else {
        m_pAddr->ShowOwnerWidth(width);
    }
}

// Reads the combos rather than the element, so RunTypeRules has to set the width combo first.
void CScalePropDlg::RunBounds()
{
    m_Highest = Highest(SelectedType(), SelectedWidth());
    m_Lowest = Lowest(SelectedType(), SelectedWidth());
}

// A limit outside the range goes to its own end, not the nearest one. Changing one-word unsigned 0
// to 60000 into signed gives 0 to 32767; a signed full scale of -5 changed to one-word unsigned
// becomes 65535, not 0. A zero scale that was not above the full scale therefore stays so.
void CScalePropDlg::ClampScale()
{
    double& full = *m_Fields.m_pFullScale;
    double& zero = *m_Fields.m_pZeroScale;
    if (full > m_Highest || full < m_Lowest)
        full = m_Highest;
    if (zero < m_Lowest || zero > m_Highest)
        zero = m_Lowest;
    ShowScale();
}

void CScalePropDlg::ShowScale()
{
    m_ZeroText = LimitText(*m_Fields.m_pZeroScale);
    m_FullText = LimitText(*m_Fields.m_pFullScale);
    m_pZero->setText(m_ZeroText);
    m_pFull->setText(m_FullText);
}

// An entry stands when it lies between the lowest value of the type and the
// full scale (zero scale), or between the zero scale and the highest value
// (full scale); an empty entry is 0. Any other entry puts the previous text
// back.
void CScalePropDlg::LeaveScale(bool a_Full)
{
    if (!CanEdit())
        return;
    CRegisterEdit* edit = a_Full ? m_pFull : m_pZero;
    QString& shown = a_Full ? m_FullText : m_ZeroText;
    const QString text = edit->text().trimmed();
    bool ok = true;
    const double value = text.isEmpty() || text == u"-" ? 0.0 : text.toDouble(&ok);
    double& stored = a_Full ? *m_Fields.m_pFullScale : *m_Fields.m_pZeroScale;
    // With a zero scale of 100 and a full scale of 1000, a zero entry of 1500 and a full entry of
    // 50 are both refused, while equal limits pass.
    const bool inRange = a_Full ? *m_Fields.m_pZeroScale <= value && value <= m_Highest
                                : m_Lowest <= value && value <= *m_Fields.m_pFullScale;
    if (!ok || !inRange) {
        edit->setText(shown);
        return;
    }
    shown = LimitText(value);
    edit->setText(shown);
    // Leaving a field without a new value must not mark the document.
    if (stored != value) {
        stored = value;
        MarkModified();
    }
}

void CScalePropDlg::OnTypeChosen(int a_Index)
{
    if (!CanEdit() || *m_Fields.m_pType == quint32(a_Index))
        return;
    *m_Fields.m_pType = quint32(a_Index);
    // RunTypeRules has to come first: the new type can force another width, and the bounds depend
    // on both.
    RunTypeRules(true);
    RunBounds();
    ClampScale();
    MarkModified();
}

void CScalePropDlg::OnWidthChosen(int a_Index)
{
    if (!CanEdit() || *m_Fields.m_pWidth == quint32(a_Index))
        return;
    // The chosen width is not written here; RunTypeRules takes it from the combo, applies the
    // type's limits and stores it.
    RunTypeRules(true);
    RunBounds();
    ClampScale();
    MarkModified();
}
