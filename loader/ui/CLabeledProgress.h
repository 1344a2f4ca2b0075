#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A progress bar that shows a label and the percentage over the bar: the
// text is drawn in one colour over the filled part and in another over the
// rest, so it stays readable wherever the bar ends.
class CLabeledProgress : public QWidget {
    Q_OBJECT
public:
    explicit CLabeledProgress(QWidget* a_Parent = nullptr);

    // Stores the range; the bar is redrawn by the next position change.
    void SetRange(int a_Lower, int a_Upper);
    // Moves the bar and returns the previous position. Repaints at once only
    // when the filled width in pixels changes.
    int SetPos(int a_Position);
    void StepIt();
    void SetText(const QString& a_Text);

    QString Text() const { return m_Text; }
    // The label as drawn now, e.g. "下载GUI:45%".
    QString Label() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* a_Event) override;
    void resizeEvent(QResizeEvent* a_Event) override;

private:
    double Fraction() const;
    int FilledWidth() const;

    int m_Position = 0;
    int m_Step = 1;
    int m_Upper = 100;
    int m_Lower = 0;
    QString m_Text;
    bool m_ShowText = true;
    int m_DrawnWidth = -1;
    QColor m_BarColour;
    QColor m_BackgroundColour;
    QColor m_TextOnBackground;
    QColor m_TextOnBar;
};

// The label of a bar at a_Fraction (0 to 1) of its range: the text followed by
// the whole percentage (at most 100) when that is not 0, the text alone at 0,
// and the percentage alone when there is no text.
QString ProgressLabel(const QString& a_Text, double a_Fraction);
