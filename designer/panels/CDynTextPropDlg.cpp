/*
 * Binds one dynamic text to a set of controls and writes each accepted edit into it at once.
 * SetElement hands the element's address and position to the sub-panels, then UpdateFromElement
 * fills the controls. The grid reports the end of a cell edit to OnEndEdit, which stores the cell
 * or refuses it. The width of the address sets the value limit, so switching from word to bit
 * first deals with the values that no longer fit. Font changes come through the overrides of the
 * base class, which read and write the same element.
 */
#include "CDynTextPropDlg.h"

#include "CDynamicText.h"
#include "CPanelForm.h"
#include "DataModeText.h"
#include "DesignerStrings.h"
#include "MessageSink.h"
#include "TextUtils.h"

#include <QComboBox>

#include <algorithm>

namespace {

// These match the positions of the entries in the data type combo, so both have to change
// together.
enum DataType { BitAddress = 0, WordAddress = 1 };
constexpr qint64 kHighestBitValue = 1;
constexpr qint64 kHighestWordValue = 65535;

} // namespace

CDynTextPropDlg::CDynTextPropDlg(QWidget* a_pParent)
    : CTextPropDlgBase(a_pParent)
{
    CPanelForm form(this);
    form.Row(QStringLiteral("数据类型:"));
    m_pDataType = form.Combo({QStringLiteral("位地址"), QStringLiteral("字地址")});
    form.Row(QStringLiteral("对齐:"));
    m_pAlign = form.Combo({QStringLiteral("左对齐"), QStringLiteral("右对齐"), QStringLiteral("居中")});
    AddFontRows(form);
    form.Row();
    m_pGrid = static_cast<CStateGrid*>(form.Field(new CStateGrid(CDynamicText::kStateCount)));
    m_pGrid->setMinimumHeight(150);
    form.Column();
    m_pAddr = static_cast<CAddrPropDlg*>(form.Field(new CAddrPropDlg));
    AddPosition(form);
    form.Finish();

    // The text comes by reference, which lets the check shorten it before the edit ends.
    m_pGrid->SetEndEditCheck(
        [this](int a_State, int a_Column, QString& a_Text) { return OnEndEdit(a_State, a_Column, a_Text); });
    connect(m_pDataType, &QComboBox::activated, this, &CDynTextPropDlg::OnDataTypeChosen);
    connect(m_pAlign, &QComboBox::activated, this, &CDynTextPropDlg::OnAlignChosen);
    // The canvas draws no address: an address edit only marks the document.
    connect(m_pAddr, &CAddrPropDlg::addrEdited, this, [] { MarkModified(); });
}

void CDynTextPropDlg::SetElement(CGraphElement* a_pElement)
{
    // An element of another kind gives null here and is treated like no element, so the panel ends
    // up cleared.
    m_pDynamic = dynamic_cast<CDynamicText*>(a_pElement);
    if (m_pDynamic) {
        // The address panel gets a pointer into the element and edits it in place. ClearPanel must
        // therefore run before the element is destroyed, or the sub-panels would keep dangling
        // pointers.
        m_pAddr->SetAddr(&m_pDynamic->m_Addr);
        PositionDlg()->SetElement(m_pDynamic);
    } else {
        ClearPanel();
    }
    UpdateFromElement();
}

CGraphElement* CDynTextPropDlg::GetElement() const
{
    return m_pDynamic;
}

void CDynTextPropDlg::ClearPanel()
{
    m_pDynamic = nullptr;
    m_pAddr->ClearAddr();
    PositionDlg()->ClearElement();
}

void CDynTextPropDlg::UpdateFromElement()
{
    if (!m_pDynamic)
        return;
    {
        // The guard covers the filling of this panel's own controls and ends with the block; the
        // sub-panels are refreshed after it.
        const CUpdating updating(*this);
        m_pDataType->setCurrentIndex(m_pDynamic->m_Addr.m_Width == CAddr::Bit ? BitAddress : WordAddress);
        ShowStates();
        ShowFont();
        // An alignment above AlignCentre counts as AlignCentre, so the index stays inside the
        // list. The comparison is unsigned and comes before the cast, so a huge stored number
        // cannot turn into a negative index. The stored value itself is not touched.
        m_pAlign->setCurrentIndex(int(std::min<quint32>(m_pDynamic->GetAlign(), CDynamicText::AlignCentre)));
    }
    m_pAddr->UpdateFromElement();
    PositionDlg()->UpdateFromElement();
}

void CDynTextPropDlg::ShowStates()
{
    // States are numbered from 1, not 0, in the element and in the grid alike.
    for (int number = 1; number <= CDynamicText::kStateCount; ++number) {
        const CTextItem& state = m_pDynamic->GetState(number);
        m_pGrid->ShowState(number, state.GetValueText(), state.GetDisplayText());
    }
}

CTextPropDlgBase::TextFont CDynTextPropDlg::GetTextFont() const
{
    return {m_pDynamic->GetFontSize(), m_pDynamic->GetFontName(), m_pDynamic->GetUseBuiltinFont()};
}

void CDynTextPropDlg::SetTextFont(const TextFont& a_Font)
{
    m_pDynamic->SetFontSize(a_Font.m_Size);
    m_pDynamic->SetFontName(a_Font.m_Face);
    m_pDynamic->SetUseBuiltinFont(a_Font.m_UseBuiltin);
}

bool CDynTextPropDlg::HasNonEnglishText() const
{
    return m_pDynamic->HasDoubleByteText();
}

UINT CDynTextPropDlg::NonEnglishQuestion() const
{
    return IDS_STATE_NON_ENGLISH_LOST;
}

bool CDynTextPropDlg::IsWiderThanScreen()
{
    return m_pDynamic->MeasureTexts() > ScreenWidth();
}

// Only the texts that were really cut are stored and shown again. The size is recalculated once
// after the loop, when all the texts have their final length.
void CDynTextPropDlg::CutToScreenWidth()
{
    for (int number = 1; number <= CDynamicText::kStateCount; ++number) {
        CTextItem& state = m_pDynamic->GetState(number);
        QString text = state.GetDisplayText();
        if (m_pDynamic->TruncateToScreenWidth(text)) {
            state.SetDisplayText(text);
            m_pGrid->ShowState(number, state.GetValueText(), text);
        }
    }
    m_pDynamic->RecalcSize();
}

// With another font in use the texts stay as they are. After filtering, the whole grid is filled
// again, since any state may have lost characters.
void CDynTextPropDlg::FilterForBuiltinFont()
{
    if (!m_pDynamic->UsesBuiltinFont())
        return;
    m_pDynamic->FilterTextsForBuiltinFont();
    ShowStates();
}

qint64 CDynTextPropDlg::HighestValue() const
{
    return m_pDynamic->m_Addr.m_Width == CAddr::Bit ? kHighestBitValue : kHighestWordValue;
}

// Going from word to bit empties the states whose values a bit cannot hold;
// the address takes a bit register of its port.
void CDynTextPropDlg::OnDataTypeChosen(int a_Index)
{
    if (!CanEdit())
        return;
    const bool bit = a_Index == BitAddress;
    if (bit == (m_pDynamic->m_Addr.m_Width == CAddr::Bit))
        return;
    // The question comes before any change, so answering no leaves the element intact. With a
    // highest state value of 5, going to bit asks first; with a highest value of 1 it goes through
    // without a question.
    if (bit && m_pDynamic->GetMaxStateValue() > kHighestBitValue) {
        if (ShowMessage(DesignerString(IDS_STATE_VALUES_LOST), MsgButtons::YesNo, MsgIcon::Question) !=
            MsgAnswer::Yes) {
            // The combo already shows the user's choice when this slot runs, so a refusal has to
            // put the word entry back.
            const CUpdating updating(*this);
            m_pDataType->setCurrentIndex(WordAddress);
            return;
        }
        CDynamicText* text = m_pDynamic;
        ChangeGeometry(text, [&] {
            text->ClearStatesAbove(kHighestBitValue);
            text->RecalcSize();
        });
        // The cleared states still stand in the grid, and the new size may alter the position
        // fields, so both are refreshed.
        ShowStates();
        PositionDlg()->UpdateFromElement();
    }
    // The width changes last, after the question is settled, and through the address panel, so
    // that its fields follow the new width.
    m_pAddr->ChangeWidth(bit ? CAddr::Bit : CAddr::Word);
    MarkModified();
}

void CDynTextPropDlg::OnAlignChosen(int a_Index)
{
    if (!CanEdit() || m_pDynamic->GetAlign() == quint32(a_Index))
        return;
    m_pDynamic->SetAlign(quint32(a_Index));
    NotifyElementChanged(m_pDynamic);
}

// A verdict that starts with false refuses the edit; its two strings are the message and the
// caption, left empty for a silent refusal. A default verdict is returned once the edit has been
// stored.
CStateGrid::Verdict CDynTextPropDlg::OnEndEdit(int a_State, int a_Column, QString& a_Text)
{
    if (!CanEdit())
        return {false, QString(), QString()};
    if (a_Column == CStateGrid::ValueColumn)
        return EndValueEdit(a_State, a_Text);
    EndTextEdit(a_State, a_Text);
    return {};
}

// A value is a decimal number within the address's range that leaves room
// among the distinct values; an empty value empties the state.
CStateGrid::Verdict CDynTextPropDlg::EndValueEdit(int a_State, const QString& a_Text)
{
    // For a word address 70000 is above 65535 and is refused; for a bit address 2 already is. Both
    // tests return before the state is touched, so a refused edit leaves nothing half done.
    const qint64 value = ParseByDataMode(a_Text, DataModeDec);
    const qint64 highest = HighestValue();
    if (value > highest) {
        const QString range = QStringLiteral("%1 ( %2-%3 )")
                                  .arg(DesignerString(IDS_INPUT_OUT_OF_RANGE), FormatWithRadixMark(0, DataModeDec),
                                       FormatWithRadixMark(highest, DataModeDec));
        return {false, range, DesignerString(IDS_INPUT_OUT_OF_RANGE_CAPTION)};
    }
    // An empty text skips this test because it adds no value to the distinct ones.
    if (!a_Text.isEmpty() && !m_pDynamic->HasRoomForValue(a_State, value))
        return {false, FormatPrintf(DesignerString(IDS_TOO_MANY_STATE_VALUES), {CDynamicText::kMaxCompiledStates}), QString()};
    CDynamicText* text = m_pDynamic;
    CTextItem& state = text->GetState(a_State);
    ChangeGeometry(text, [&] {
        state.SetValueText(a_Text);
        text->RecalcSize();
    });
    // The display text is read after the change, so the row shows the state as it now stands.
    m_pGrid->ShowState(a_State, a_Text, state.GetDisplayText());
    PositionDlg()->UpdateFromElement();
    return {};
}

void CDynTextPropDlg::EndTextEdit(int a_State, QString& a_Text)
{
    // The cut needs a screen width to measure against, so without a screen the text is kept whole.
    // As a_Text is a reference, the caller receives the shortened text too.
    if (HasScreen())
        m_pDynamic->TruncateToScreenWidth(a_Text);
    CDynamicText* text = m_pDynamic;
    ChangeGeometry(text, [&] {
        text->GetState(a_State).SetDisplayText(a_Text);
        text->RecalcSize();
    });
    PositionDlg()->UpdateFromElement();
}
