#pragma once
// How error messages are completed before they are shown.

#include <QString>
#include <exception>

// The error box's rule: a full stop is added when the last character sorts after
// "." (code units compared), so "abc!" stays and an Arabic message gets one.
QString withFullStop(const QString &message);

// The message of any error: Exception's own text, else what() read as UTF-8.
QString errorMessage(const std::exception &error);

// The error's class name: Exception::ClassName(), or "Exception" for others.
QString errorClassName(const std::exception &error);
