#pragma once
// A skinned horizontal track bar (section "TRACKBAR"). OnChange is emitted on every change
// of Position, whether by the mouse, the keyboard or the program.

#include "skin/SkinClient.h"

#include <QSlider>

class TsTrackBar : public QSlider, public SkinClient
{
    Q_OBJECT
    Q_PROPERTY(int Position READ Position WRITE setPosition)

public:
    explicit TsTrackBar(QWidget *parent = nullptr);

    int Min() const { return minimum(); }
    void setMin(int value) { setMinimum(value); }
    int Max() const { return maximum(); }
    void setMax(int value) { setMaximum(value); }
    int Position() const { return value(); }
    void setPosition(int value) { setValue(value); }
    int PageSize() const { return pageStep(); }
    void setPageSize(int value) { setPageStep(value); }
    int Frequency() const { return tickInterval(); }
    void setFrequency(int value) { setTickInterval(value); }
    bool ShowTicks() const { return tickPosition() != QSlider::NoTicks; }
    void setShowTicks(bool show) { setTickPosition(show ? QSlider::TicksBelow : QSlider::NoTicks); }

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;
};
