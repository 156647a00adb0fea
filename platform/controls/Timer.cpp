/*
 * Runs a QTimer only while three things hold: the timer is enabled, its interval is positive, and
 * OnTimer has a receiver. Every setter and every connection change of OnTimer re-decides this
 * through update(). A new timer has 1000 ms and is enabled, so it ticks as soon as a handler is
 * connected.
 */
#include "controls/Timer.h"

#include <QMetaMethod>

TTimer::TTimer(QObject *owner) : QObject(owner)
{
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TTimer::OnTimer);
}

void TTimer::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
    update();
}

void TTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    update();
}

void TTimer::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&TTimer::OnTimer))
        update();
}

void TTimer::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&TTimer::OnTimer))
        update();
}

bool TTimer::hasHandler() const { return isSignalConnected(QMetaMethod::fromSignal(&TTimer::OnTimer)); }

void TTimer::update()
{
    // An interval of 0 stops the timer rather than letting QTimer fire on every pass of the event
    // loop.
    if (enabled_ && hasHandler() && timer_.interval() > 0)
        timer_.start(); // restarts the count, as changing a running timer's settings does
    else
        timer_.stop();
}
