#pragma once
// A small demonstration data set, so that a newcomer sees a working program: the
// establishment record, a classification of posts, a few workers and their orders.

#include <QString>

namespace DataFolder {

// Fills a freshly created, empty data folder.
void writeDemoData(const QString &folder);

} // namespace DataFolder
