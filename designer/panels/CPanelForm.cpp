/*
 * Nests Qt layouts into a table: a vertical layout on the owner, a horizontal one for the columns,
 * a vertical one for each column and a horizontal one inside each row's widget. The builder
 * remembers only the open column and row. Row and Column close the open row before starting anew,
 * and the field helpers all end in Field, which appends to the open row. Finish comes last, since
 * it adds the closing stretches.
 */
#include "CPanelForm.h"

#include "CNumEdit.h"
#include "CNumSpinButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A minimum, not a fixed width: fields of captioned rows line up as long as no caption needs more
// than 96 pixels.
constexpr int kCaptionWidth = 96;
constexpr int kSpacing = 4;

} // namespace

CPanelForm::CPanelForm(QWidget* a_pOwner, const QString& a_GroupCaption)
    : m_pOwner(a_pOwner)
{
    // Installs the layout on the owner, which must not have one yet, because a Qt widget takes a
    // single layout.
    auto* outer = new QVBoxLayout(a_pOwner);
    outer->setContentsMargins(0, 0, 0, 0);
    if (!a_GroupCaption.isEmpty()) {
        m_pGroup = new QGroupBox(a_GroupCaption, a_pOwner);
        outer->addWidget(m_pGroup);
        m_pColumns = new QHBoxLayout(m_pGroup);
        m_pColumns->setContentsMargins(6, 6, 6, 6);
    } else {
        m_pColumns = new QHBoxLayout;
        outer->setContentsMargins(8, 16, 8, 8);
        outer->addLayout(m_pColumns);
    }
    m_pColumns->setSpacing(8);
    Column();
}

QWidget* CPanelForm::Parent() const
{
    return m_pGroup ? static_cast<QWidget*>(m_pGroup) : m_pOwner;
}

CPanelForm& CPanelForm::Column()
{
    // Without this, the next field would still join the last row of the previous column.
    CloseRow();
    m_pColumn = new QVBoxLayout;
    m_pColumn->setSpacing(kSpacing);
    m_pColumns->addLayout(m_pColumn);
    return *this;
}

QWidget* CPanelForm::Row(const QString& a_Caption)
{
    CloseRow();
    m_pRow = new QWidget(Parent());
    m_pRowLayout = new QHBoxLayout(m_pRow);
    m_pRowLayout->setContentsMargins(0, 0, 0, 0);
    m_pRowLayout->setSpacing(kSpacing);
    if (!a_Caption.isEmpty()) {
        auto* caption = new QLabel(a_Caption, m_pRow);
        caption->setMinimumWidth(kCaptionWidth);
        m_pRowLayout->addWidget(caption);
    }
    m_pColumn->addWidget(m_pRow);
    return m_pRow;
}

QWidget* CPanelForm::Field(QWidget* a_pField, int a_Stretch)
{
    // A form may begin with a field: it then gets a row without a caption.
    if (!m_pRow)
        Row();
    a_pField->setParent(m_pRow);
    m_pRowLayout->addWidget(a_pField, a_Stretch);
    return a_pField;
}

QStringList CPanelForm::NumberItems(int a_Last)
{
    QStringList items;
    for (int number = 0; number <= a_Last; ++number)
        items << QString::number(number);
    return items;
}

QStringList CPanelForm::SizeItems()
{
    // The order matters, because the lamp's panel uses the combo index as the size value: index 0
    // is "8" and index 4 is "32".
    return {QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")};
}

QComboBox* CPanelForm::WidthCombo()
{
    QComboBox* combo = Combo({QStringLiteral("单字"), QStringLiteral("双字")});
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // "4WORD" comes and goes
    return combo;
}

void CPanelForm::ListFourWords(QComboBox* a_pWidth, bool a_Listed)
{
    static const QString fourWords = QStringLiteral("4WORD");
    // findText gives -1 when the entry is absent, so repeated calls neither add it twice nor
    // remove another item. In a combo from WidthCombo the entry is appended at index 2.
    const int index = a_pWidth->findText(fourWords);
    if (!a_Listed && index >= 0)
        a_pWidth->removeItem(index);
    else if (a_Listed && index < 0)
        a_pWidth->addItem(fourWords);
}

QComboBox* CPanelForm::Combo(const QStringList& a_Items)
{
    auto* combo = new QComboBox;
    combo->addItems(a_Items);
    Field(combo);
    return combo;
}

CNumEdit* CPanelForm::Edit(int a_Width)
{
    auto* edit = new CNumEdit;
    edit->setFixedWidth(a_Width);
    Field(edit);
    return edit;
}

CNumSpinButton* CPanelForm::Spin(CNumEdit* a_pBuddy)
{
    auto* spin = new CNumSpinButton;
    spin->SetBuddy(a_pBuddy);
    Field(spin);
    return spin;
}

QCheckBox* CPanelForm::Check(const QString& a_Text)
{
    auto* check = new QCheckBox(a_Text);
    Field(check);
    return check;
}

QLabel* CPanelForm::Text(const QString& a_Text)
{
    auto* label = new QLabel(a_Text);
    Field(label);
    return label;
}

void CPanelForm::CloseRow()
{
    // No row is open when the constructor calls Column. Clearing the pointers below also keeps a
    // second call from adding another stretch.
    if (m_pRowLayout)
        m_pRowLayout->addStretch(1);
    m_pRow = nullptr;
    m_pRowLayout = nullptr;
}

void CPanelForm::Finish()
{
    CloseRow();
    for (int i = 0; i < m_pColumns->count(); ++i) {
        if (auto* column = static_cast<QBoxLayout*>(m_pColumns->itemAt(i)->layout()))
            column->addStretch(1);
    }
}
