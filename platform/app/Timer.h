#pragma once
// A timer whose handler runs inside the error guard. It ticks while it is enabled,
// has an interval and has a handler.

#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject
{
    Q_OBJECT
public:
    explicit TTimer(QObject *owner);

    int Interval() const { return timer_.interval(); }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void setOnTimer(std::function<void()> handler);
    template <typename Object, typename Class>
    void setOnTimer(Object *receiver, void (Class::*handler)())
    {
        setOnTimer([receiver, handler] { (receiver->*handler)(); });
    }

private:
    void update();

    QTimer timer_;
    std::function<void()> onTimer_;
    bool enabled_ = true;
};
