/*
 * Wraps a QTimer whose ticks call the handler through ErrorGuard. Each setter re-checks whether
 * the timer should run.
 */
#include "app/Timer.h"

#include "app/ErrorGuard.h"

TTimer::TTimer(QObject *owner) : QObject(owner)
{
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer_)
            ErrorGuard::run(onTimer_);
    });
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

void TTimer::setOnTimer(std::function<void()> handler)
{
    onTimer_ = std::move(handler);
    update();
}

void TTimer::update()
{
    // An interval of zero or less, no handler, or being disabled stops the timer.
    if (enabled_ && onTimer_ && timer_.interval() > 0)
        timer_.start(); // restarts the count, as changing a running timer's settings does
    else
        timer_.stop();
}
