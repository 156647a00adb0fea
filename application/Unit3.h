#pragma once
// The worker dialog and its four-level classification of posts.

#include "app/Form.h"
#include "application/SharedTables.h"

class TDataSource;
class TTable;

class TForm3 : public TForm, public ClassificationFields
{
    Q_OBJECT
public:
    TForm3();

    // 1silk.db, 2cho.DB, 3slk.DB and 4rotb.DB, each level the detail of the one above; their
    // fields are the ClassificationFields.
    TTable *Table1;
    TDataSource *DataSource1;
    TTable *Table2;
    TDataSource *DataSource2;
    TTable *Table3;
    TDataSource *DataSource3;
    TTable *Table4;
    TDataSource *DataSource4;
};

extern TForm3 *Form3;
