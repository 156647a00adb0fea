#pragma once
// Numbers with their expected words, shared by the example and coverage tests,
// and the module's vocabulary as its word tables give it.

#include <QSet>
#include <QString>
#include <QStringView>

#include <span>

namespace StringToolTest {

struct WordsCase
{
    qint32 n;
    QStringView words;
};

std::span<const WordsCase> workedExamples();
std::span<const WordsCase> edgeCases();

// Every word of every table entry (the two-word forms split at their blank).
QSet<QString> tableWords();

} // namespace StringToolTest
