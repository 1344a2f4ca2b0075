/*
 * Drives the panel runtime from a frameless Qt window. Init loads the image, starts the runtime
 * and reads the skin; the timers then advance the runtime, which can ask for a repaint through the
 * host methods, and paintEvent draws what ComposeFrame builds. Mouse and wheel input goes the
 * other way, into the runtime. Init has to succeed before the window is shown, since it sets the
 * size and starts the step timer.
 */
#include "SimDlg.h"

#include "SimAboutDlg.h"
#include "SimStrings.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

#include <chrono>
#include <thread>

namespace {

// The program's icon: a small panel with its green LCD.
QIcon SimIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 48), 2));
    painter.setBrush(QColor(214, 218, 222));
    painter.drawRoundedRect(QRectF(1, 5, 30, 22), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(84, 188, 13));
    painter.drawRect(QRectF(5, 9, 16, 10));
    painter.setBrush(QColor(70, 74, 82));
    for (int i = 0; i < 3; ++i)
        painter.drawRect(QRectF(24, 9 + 4 * i, 4, 2));
    return QIcon(pixmap);
}

} // namespace

CSimDlg::CSimDlg(const SimCommandLine& a_CommandLine, const QString& a_ProgramDir, QWidget* a_Parent)
    : QWidget(a_Parent, Qt::FramelessWindowHint), m_SkinEntry(GetSkin(a_CommandLine.skin)),
      m_ImagePath(a_CommandLine.imagePath), m_ProgramDir(a_ProgramDir), m_Runtime(*this)
{
    // Each paint covers the window with the composed frame, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("PanelSim"));
    setWindowIcon(SimIcon());
    connect(&m_TickTimer, &QTimer::timeout, this, [this] { m_Runtime.AdvanceTicks(); });
    connect(&m_StepTimer, &QTimer::timeout, this, [this] { m_Runtime.Step(); });
}

// Members are destroyed in reverse order of declaration, so both timers are gone before the
// runtime they drive.
CSimDlg::~CSimDlg() = default;

bool CSimDlg::Init(QString* a_Message)
{
    m_Lcd.InitDescriptor(m_SkinEntry.lcdWidth, m_SkinEntry.lcdHeight);
    const RtLoadResult loaded = m_Runtime.LoadImageFile(QFile::encodeName(m_ImagePath).toStdString());
    // Neither case stops the start-up: the text waits in m_ImageMessage for RunSimulator, and
    // other results leave it empty.
    if (loaded == RtLoadResult::kTooLarge)
        m_ImageMessage = SimString(kStrImageTooLarge).arg(m_ImagePath).arg(CRtImage::kCapacity);
    else if (loaded == RtLoadResult::kLoaded && !m_Runtime.RetentiveProblem().empty())
        m_ImageMessage = SimString(kStrRetentiveUnusable).arg(QString::fromStdString(m_Runtime.RetentiveProblem()));
    m_Runtime.Start(m_SkinEntry.lcdWidth, m_SkinEntry.lcdHeight);
    m_TickTimer.start(kTickMs);

    // The skin is looked up in the program's folder, while the image path is used as given, so a
    // relative one depends on the working directory.
    const QString skinPath = QDir(m_ProgramDir).filePath(QString::fromLatin1(m_SkinEntry.fileName));
    QString why;
    if (!m_Skin.Load(skinPath, &why)) {
        if (a_Message)
            *a_Message = SimString(kStrSkinMissing).arg(QDir::toNativeSeparators(skinPath)) +
                         QStringLiteral(" (") + why + QLatin1Char(')');
        return false;
    }
    // Shape and size come from the loaded bitmap, so both have to follow Load.
    if (m_SkinEntry.flags & SkinEntry::kFlagShaped)
        setMask(QRegion(m_Skin.WindowShape(), Qt::WindingFill));
    setFixedSize(m_Skin.Width(), m_Skin.Height());
    move(200, 200);
    m_StepTimer.start(kStepMs);
    return true;
}

QImage CSimDlg::ComposeFrame()
{
    // Until the window manager has started, the LCD buffer is copied into the skin without being
    // rendered anew.
    if (m_Runtime.WindowManager().IsStarted())
        m_Lcd.RenderRgb(m_Runtime.Lcd(), m_Runtime.System().BacklightOn());
    m_Skin.PutLcd(m_Lcd, m_SkinEntry.lcdX, m_SkinEntry.lcdY);
    return m_Skin.ToImage();
}

void CSimDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, ComposeFrame());
}

void CSimDlg::mousePressEvent(QMouseEvent* a_Event)
{
    if (a_Event->button() == Qt::RightButton) {
        ShowPopup(a_Event->globalPosition().toPoint());
        return;
    }
    if (a_Event->button() != Qt::LeftButton)
        return;
    const QPoint at = a_Event->position().toPoint();
    const uint32_t bits = HitTestKey(m_SkinEntry, at.x(), at.y());
    if (bits) {
        m_Runtime.SetKeyBits(bits);
        m_MouseMode = kMouseKey;
        return;
    }
    // Dragging uses global positions because the window moves under the pointer, which would shift
    // window coordinates with it.
    m_DragFrom = a_Event->globalPosition().toPoint();
    m_MouseMode = kMouseDrag;
}

// Qt sends a double-click event in place of the second press, so without this a key tapped quickly
// would miss every other press.
void CSimDlg::mouseDoubleClickEvent(QMouseEvent* a_Event) { mousePressEvent(a_Event); }

void CSimDlg::mouseReleaseEvent(QMouseEvent* a_Event)
{
    if (a_Event->button() != Qt::LeftButton)
        return;
    m_DragFrom = QPoint(-1, -1);
    // Clears the whole key word wherever the pointer is by now; Qt keeps sending mouse events to
    // the pressed widget until release.
    m_Runtime.SetKeyBits(0);
    m_MouseMode = kMouseNone;
}

void CSimDlg::mouseMoveEvent(QMouseEvent* a_Event)
{
    if (m_MouseMode != kMouseDrag)
        return;
    const QPoint now = a_Event->globalPosition().toPoint();
    // Moves by the step since the last event: from (500, 300) to (510, 305) shifts the window by
    // 10 and 5, and the new point becomes the next start.
    move(pos() + now - m_DragFrom);
    m_DragFrom = now;
}

void CSimDlg::wheelEvent(QWheelEvent* a_Event)
{
    if (m_SkinEntry.flags & SkinEntry::kFlagWheel)
        m_Runtime.AddWheel(a_Event->angleDelta().y() <= 0 ? -1 : 1);
}

void CSimDlg::keyPressEvent(QKeyEvent* a_Event)
{
    switch (a_Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        Quit();
        return;
    default:
        QWidget::keyPressEvent(a_Event);
    }
}

void CSimDlg::ShowPopup(const QPoint& a_GlobalPos)
{
    QMenu menu(this);
    menu.addAction(SimString(kStrAboutMenu), this, [this] { CSimAboutDlg(this).exec(); });
    menu.addSeparator();
    menu.addAction(SimString(kStrClose), this, [this] { Quit(); });
    menu.exec(a_GlobalPos);
}

void CSimDlg::Quit()
{
    // Stopping the timers first keeps the runtime from being stepped once the window is closed.
    m_StepTimer.stop();
    m_TickTimer.stop();
    close();
}

void CSimDlg::Beep()
{
    // The clock starts at the first beep, so the limiter sees times counted from then; elapsed()
    // has no defined value on a clock not yet started.
    if (!m_BeepClock.isValid())
        m_BeepClock.start();
    if (m_BeepLimiter.Allow(m_BeepClock.elapsed()))
        QApplication::beep();
}

// update() only schedules a paint, so several requests before the next one merge into a single
// frame.
void CSimDlg::RequestRepaint() { update(); }

void CSimDlg::Sleep(uint32_t a_Milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(a_Milliseconds)); }

std::time_t CSimDlg::Now() { return std::time(nullptr); }
