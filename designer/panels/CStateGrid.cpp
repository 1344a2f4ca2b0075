/*
 * Shows a two-column table of states and lets the owner decide whether an edit is taken. When an
 * editor closes, the delegate's setModelData passes changed text to CheckEndEdit, which calls the
 * owner's function and returns its verdict; the delegate then writes the text or leaves the cell
 * alone. States count from 1 and rows from 0, and the conversion is made in the grid's own
 * methods. ShowState writes to the cells directly, without that check.
 */
#include "CStateGrid.h"

#include "MessageSink.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kValueWidth = 40;
constexpr int kTextWidth = 172;
constexpr int kHeaderHeight = 25;

void ShowRefusal(const CStateGrid::Verdict& a_Verdict)
{
    ShowMessage(a_Verdict.m_Message, MsgButtons::Ok, MsgIcon::None, a_Verdict.m_Caption);
}

// Ends an edit only as the grid's check allows.
class CStateGridDelegate : public QStyledItemDelegate
{
public:
    // The grid is also the delegate's parent and deletes it, so m_pGrid stays valid for the
    // delegate's life.
    explicit CStateGridDelegate(CStateGrid* a_pGrid) : QStyledItemDelegate(a_pGrid), m_pGrid(a_pGrid) {}

    QWidget* createEditor(QWidget* a_pParent, const QStyleOptionViewItem& a_Option,
                          const QModelIndex& a_Index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(a_pParent, a_Option, a_Index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        // The pattern also matches an empty text, so a value can be erased. The validator belongs
        // to the editor and goes with it.
        if (line && a_Index.column() == CStateGrid::ValueColumn)
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
        return editor;
    }

    // The editor's text goes to the check; a refusal leaves the model as it
    // was and its message waits until the editor is gone.
    void setModelData(QWidget* a_pEditor, QAbstractItemModel* a_pModel, const QModelIndex& a_Index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(a_pEditor);
        if (!line) {
            QStyledItemDelegate::setModelData(a_pEditor, a_pModel, a_Index);
            return;
        }
        QString text = line->text();
        // Closing an editor without a change asks nothing and shows no message.
        if (text == a_Index.data(Qt::EditRole).toString())
            return;
        // The check gets text by reference, and setData below writes what it left there: if it
        // cuts "12345" to "123", the cell takes "123".
        const CStateGrid::Verdict verdict = m_pGrid->CheckEndEdit(a_Index.row(), a_Index.column(), text);
        if (!verdict.m_bAccepted) {
            // The queued call runs from the event loop after this function has returned, so the
            // verdict is captured by copy. With the grid as context, the call is dropped if the
            // grid is destroyed first.
            if (!verdict.m_Message.isEmpty())
                QMetaObject::invokeMethod(m_pGrid, [verdict] { ShowRefusal(verdict); }, Qt::QueuedConnection);
            return;
        }
        a_pModel->setData(a_Index, text, Qt::EditRole);
    }

private:
    CStateGrid* m_pGrid;
};

} // namespace

CStateGrid::CStateGrid(int a_StateCount, QWidget* a_pParent)
    : QTableWidget(a_StateCount, 2, a_pParent)
{
    setHorizontalHeaderLabels({QStringLiteral("数值"), QStringLiteral("内容")});
    verticalHeader()->hide();
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setColumnWidth(ValueColumn, kValueWidth);
    setColumnWidth(TextColumn, kTextWidth);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setStyleSheet(QStringLiteral("QTableWidget { background: white; color: black; }"
                                 "QHeaderView::section { background: rgb(240, 240, 240); color: black; }"));
    setItemDelegate(new CStateGridDelegate(this));
    // QTableWidget creates no items by itself and item() would return null; ShowState and CellText
    // use its result untested.
    for (int row = 0; row < a_StateCount; ++row)
        for (int column : {ValueColumn, TextColumn})
            setItem(row, column, new QTableWidgetItem);
    // The columns take 40 + 172 = 212 dots; the frame on both sides and room for the scroll bar
    // come on top, so a vertical bar does not cover the text.
    setFixedWidth(kValueWidth + kTextWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
}

// a_State must lie between 1 and the state count; state 1 is row 0.
void CStateGrid::ShowState(int a_State, const QString& a_Value, const QString& a_Text)
{
    item(a_State - 1, ValueColumn)->setText(a_Value);
    item(a_State - 1, TextColumn)->setText(a_Text);
}

QString CStateGrid::CellText(int a_State, int a_Column) const
{
    return item(a_State - 1, a_Column)->text();
}

CStateGrid::Verdict CStateGrid::CheckEndEdit(int a_Row, int a_Column, QString& a_Text)
{
    // Without a check set, the default Verdict accepts the edit and the text stays unchanged.
    return m_Check ? m_Check(a_Row + 1, a_Column, a_Text) : Verdict{};
}
