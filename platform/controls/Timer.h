#pragma once
// A timer that ticks while it is enabled, has an interval and has a handler: OnTimer,
// bound like every other event (through the application's guarded bind).

#include <QObject>
#include <QTimer>

class TTimer : public QObject
{
    Q_OBJECT
public:
    explicit TTimer(QObject *owner);

    int Interval() const { return timer_.interval(); }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

signals:
    void OnTimer();

protected:
    // A handler connected or disconnected starts or stops the ticks.
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    bool hasHandler() const;
    void update();

    QTimer timer_;
    bool enabled_ = true;
};
