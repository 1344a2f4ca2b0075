/*
 * Edits a trend's point count and sample period alongside the scale controls of the base class.
 * The text fields are read when they lose focus and the arrow bars when an arrow acts; both routes
 * end in StorePoints or StorePeriod, which refresh the field, write the trend and mark the change.
 * The upper limit of the count follows the trend's width, so a resize can lower the count as well.
 */
#include "CTrendPropDlg.h"

#include "CPanelForm.h"
#include "CRegisterEdit.h"
#include "CSizePropDlg.h"
#include "CTrendGE.h"

#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

constexpr quint32 kMaxPeriod = std::numeric_limits<quint32>::max();

CRegisterEdit* CountEdit(CPanelForm& a_Form)
{
    auto* edit = static_cast<CRegisterEdit*>(a_Form.Field(new CRegisterEdit));
    edit->setFixedWidth(56);
    edit->SetDigitsOnly(true);
    return edit;
}

// Two arrows beside a count: only the step it asks for counts, so the bar
// stays in the middle of its range.
QScrollBar* StepScrollBar(CPanelForm& a_Form, int a_Height)
{
    auto* bar = static_cast<QScrollBar*>(a_Form.Field(new QScrollBar(Qt::Vertical)));
    // From the middle value 1 there is room for one step either way. The page step of 1000 against
    // a range of 2 makes the handle fill nearly the whole groove, which leaves the arrows to
    // click.
    bar->setRange(0, 2);
    bar->setPageStep(1000);
    bar->setValue(1);
    bar->setFixedSize(16, a_Height);
    return bar;
}

// The up arrow asks for one more; every other action for one less.
bool AsksForMore(int a_Action)
{
    // In Qt a vertical bar has its minimum at the top, so the up arrow arrives as a subtracting
    // step although it raises the count.
    return a_Action == QAbstractSlider::SliderSingleStepSub;
}

} // namespace

CTrendPropDlg::CTrendPropDlg(QWidget* a_pParent)
    : CScalePropDlg(a_pParent)
{
    CPanelForm form(this);
    AddScaleRows(form);
    form.Row(QStringLiteral("数据采集:"));
    m_pPoints = CountEdit(form);
    m_pPointsScroll = StepScrollBar(form, m_pPoints->sizeHint().height());
    form.Text(QStringLiteral("点"));
    form.Row(QStringLiteral("采样频率:"));
    m_pPeriod = CountEdit(form);
    m_pPeriodScroll = StepScrollBar(form, m_pPeriod->sizeHint().height());
    form.Text(QStringLiteral("x100mS"));
    AddSubDialogs(form, CTrendGE::kMinSide, CTrendGE::kMinSide);
    form.Finish();

    connect(m_pPoints, &CRegisterEdit::focusLost, this, &CTrendPropDlg::LeavePoints);
    connect(m_pPeriod, &CRegisterEdit::focusLost, this, &CTrendPropDlg::LeavePeriod);
    connect(m_pPointsScroll, &QAbstractSlider::actionTriggered, this, &CTrendPropDlg::OnPointsScrolled);
    connect(m_pPeriodScroll, &QAbstractSlider::actionTriggered, this, &CTrendPropDlg::OnPeriodScrolled);
    connect(SizeDlg(), &CSizePropDlg::elementResized, this, &CTrendPropDlg::ElementResized);
}

void CTrendPropDlg::SetElement(CGraphElement* a_pElement)
{
    // An element of another type gives null here, just as no element does, and then the base class
    // gets empty fields. Otherwise it gets pointers to the trend's own members.
    auto* trend = dynamic_cast<CTrendGE*>(a_pElement);
    Bind(trend, trend ? ScaleFields{&trend->m_Addr, &trend->m_DataType, &trend->m_DataWidth, &trend->m_FullScale,
                                    &trend->m_ZeroScale}
                      : ScaleFields{});
}

CTrendGE* CTrendPropDlg::Trend() const
{
    // The static cast holds because SetElement lets nothing but a trend or null through. The
    // result is null while unbound, so callers check first.
    return static_cast<CTrendGE*>(GetElement());
}

qint64 CTrendPropDlg::MaxPoints() const
{
    // Signed 64-bit arithmetic keeps a tiny width from wrapping: width 2 gives -1, not a huge
    // count. Width 100 gives 97.
    return qint64{Trend()->GetWidth()} - 3;
}

void CTrendPropDlg::FillOwnControls()
{
    m_pPoints->setText(QString::number(Trend()->m_Points));
    m_pPeriod->setText(QString::number(Trend()->m_Period));
}

void CTrendPropDlg::ElementResized()
{
    // With 60 points, a resize to width 50 cuts them to 47; widening it again does not bring them
    // back. The lower bound matters below width 5, where width - 3 would drop under 2.
    if (GetElement() && Trend()->m_Points > MaxPoints())
        StorePoints(quint32(std::max<qint64>(MaxPoints(), kMinPoints)));
}

// An empty field gives 2 points; an entry outside 2 .. width - 3 puts the
// previous number back.
void CTrendPropDlg::LeavePoints()
{
    if (!CanEdit())
        return;
    const QString text = m_pPoints->text().trimmed();
    quint32 points = kMinPoints;
    if (!text.isEmpty()) {
        bool ok = false;
        // Parsing in 64 bits and checking before the cast keeps 4294967298 from wrapping to a
        // valid 2.
        const qint64 value = text.toLongLong(&ok);
        if (!ok || value < kMinPoints || value > MaxPoints()) {
            m_pPoints->setText(QString::number(Trend()->m_Points));
            return;
        }
        points = quint32(value);
    }
    StorePoints(points);
}

// An empty field gives one second; 0 (or a number beyond 32 bits) puts the
// previous period back.
void CTrendPropDlg::LeavePeriod()
{
    if (!CanEdit())
        return;
    const QString text = m_pPeriod->text().trimmed();
    quint32 period = kDefaultPeriod;
    if (!text.isEmpty()) {
        bool ok = false;
        const qulonglong value = text.toULongLong(&ok);
        if (!ok || value == 0 || value > kMaxPeriod) {
            m_pPeriod->setText(QString::number(Trend()->m_Period));
            return;
        }
        period = quint32(value);
    }
    StorePeriod(period);
}

void CTrendPropDlg::OnPointsScrolled(int a_Action)
{
    // Qt emits actionTriggered after moving the slider position but before taking it over as the
    // value, so resetting it here keeps the bar at 1. It comes before the check so that the bar is
    // centred even when nothing can be edited.
    m_pPointsScroll->setSliderPosition(1);
    if (!CanEdit())
        return;
    const quint32 points = Trend()->m_Points;
    if (AsksForMore(a_Action)) {
        if (points < MaxPoints())
            StorePoints(points + 1);
    } else if (points > kMinPoints) {
        StorePoints(points - 1);
    }
}

// The period has no upper limit of its own; it stops at what 32 bits hold.
void CTrendPropDlg::OnPeriodScrolled(int a_Action)
{
    m_pPeriodScroll->setSliderPosition(1);
    if (!CanEdit())
        return;
    const quint32 period = Trend()->m_Period;
    if (AsksForMore(a_Action)) {
        // Without this stop, one more step from 4294967295 would wrap the period to 0.
        if (period < kMaxPeriod)
            StorePeriod(period + 1);
    } else if (period >= 2) {
        StorePeriod(period - 1);
    }
}

void CTrendPropDlg::StorePoints(quint32 a_Points)
{
    // The text is written even if the number is unchanged, so an entry such as "007" turns into
    // "7" without marking the document.
    m_pPoints->setText(QString::number(a_Points));
    if (Trend()->m_Points == a_Points)
        return;
    Trend()->m_Points = a_Points;
    MarkModified();
}

void CTrendPropDlg::StorePeriod(quint32 a_Period)
{
    m_pPeriod->setText(QString::number(a_Period));
    if (Trend()->m_Period == a_Period)
        return;
    Trend()->m_Period = a_Period;
    MarkModified();
}
