/*
 * Joins one table to the links and Qt signals of its controls and to the detail tables that follow
 * it. The table calls the private notify methods. Each of these tells every registered link first
 * and then emits the signal of the same name; updateRecord goes to links only. setDataSet keeps
 * the table's source list in step with this source, and the destructor unhooks both the table and
 * the details.
 */
#include "data/TDataSource.h"

#include "data/TTable.h"

#include <QMetaMethod>

#include <algorithm>

TDataSource::TDataSource(QObject *owner) : QObject(owner) {}

TDataSource::~TDataSource()
{
    if (TTable *table = dataSet_.data())
        table->removeSource(this);
    // A copy is walked because setMasterSource(nullptr) calls back into removeDetail, which erases
    // from details_ during the loop.
    for (TTable *detail : std::vector<TTable *>(details_))
        detail->setMasterSource(nullptr);
}

TTable *TDataSource::DataSet() const { return dataSet_; }

void TDataSource::setDataSet(TTable *dataSet)
{
    if (dataSet_ == dataSet)
        return;
    if (TTable *previous = dataSet_.data())
        previous->removeSource(this);
    dataSet_ = dataSet;
    if (dataSet != nullptr)
        dataSet->addSource(this);
    // Both notifications go out also when the new table is null, so the links see the source lose
    // its table.
    notifyDataSetChanged();
    notifyStateChanged();
}

bool TDataSource::Edit()
{
    TTable *table = dataSet_.data();
    if (table == nullptr)
        return false;
    // Only a browsing table is switched. A table already editing or inserting is left as it is,
    // and a closed table gives false.
    if (autoEdit_ && table->State() == dsBrowse)
        table->Edit();
    return table->State() == dsEdit || table->State() == dsInsert;
}

void TDataSource::addLink(TDataLink *link)
{
    // A link added twice stays in the list once, so it is told once per notification.
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
}

void TDataSource::removeLink(TDataLink *link) { std::erase(links_, link); }

bool TDataSource::watched() const
{
    // A registered link counts only while it shows. Any connection to one of the three signals
    // counts, whatever its receiver shows.
    return std::any_of(links_.begin(), links_.end(), [](const TDataLink *link) { return link->showing(); })
           || isSignalConnected(QMetaMethod::fromSignal(&TDataSource::dataSetChanged))
           || isSignalConnected(QMetaMethod::fromSignal(&TDataSource::stateChanged))
           || isSignalConnected(QMetaMethod::fromSignal(&TDataSource::fieldChanged));
}

void TDataSource::addDetail(TTable *detail)
{
    if (std::find(details_.begin(), details_.end(), detail) == details_.end())
        details_.push_back(detail);
}

void TDataSource::removeDetail(TTable *detail) { std::erase(details_, detail); }

// Links are copied first: a link may remove itself while it is told.
void TDataSource::notifyDataSetChanged()
{
    for (TDataLink *link : std::vector<TDataLink *>(links_))
        link->dataSetChanged();
    emit dataSetChanged();
}

void TDataSource::notifyStateChanged()
{
    for (TDataLink *link : std::vector<TDataLink *>(links_))
        link->stateChanged();
    emit stateChanged();
}

void TDataSource::notifyFieldChanged(TField *field)
{
    for (TDataLink *link : std::vector<TDataLink *>(links_))
        link->fieldChanged(field);
    emit fieldChanged(field);
}

void TDataSource::notifyUpdateRecord()
{
    for (TDataLink *link : std::vector<TDataLink *>(links_))
        link->updateRecord();
}
