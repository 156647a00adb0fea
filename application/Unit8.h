#pragma once
// The reference-data editor: the four levels of the classification of posts (corps,
// branches of a corps, corps of a branch, grades), one page each, edited through the
// worker dialog's tables. The operator may close pages for the rest of the run: a
// closed page goes with everything on it, and its members here turn null.

#include "app/Form.h"

#include <QPointer>

class TDBGrid;
class TDBLookupComboBox;
class TDBNavigator;
class TsBitBtn;
class TsLabelFX;
class TsPageControl;
class TsPanel;
class TsTabSheet;

class TForm8 : public TForm
{
    Q_OBJECT
public:
    TForm8();

    // sPanel1: the client area; sBitBtn10: cancel; sBitBtn9: OK.
    TsPanel *sPanel1;
    TsBitBtn *sBitBtn10;
    TsBitBtn *sBitBtn9;
    // sPanel3: holds sPageControl2, the pages below with their tabs down the right side.
    TsPanel *sPanel3;
    TsPageControl *sPageControl2;
    // sTabSheet8: the corps.
    QPointer<TsTabSheet> sTabSheet8;
    QPointer<TDBGrid> sDBGrid1;
    QPointer<TDBNavigator> sDBNavigator1;
    // sTabSheet9: the branches of the corps picked in DBLookupComboBox1.
    QPointer<TsTabSheet> sTabSheet9;
    QPointer<TsLabelFX> sLabelFX1;
    QPointer<TDBLookupComboBox> DBLookupComboBox1;
    QPointer<TDBGrid> sDBGrid2;
    QPointer<TDBNavigator> sDBNavigator2;
    // sTabSheet10: the corps of the branch picked through DBLookupComboBox2 and 3.
    QPointer<TsTabSheet> sTabSheet10;
    QPointer<TsLabelFX> sLabelFX2;
    QPointer<TDBLookupComboBox> DBLookupComboBox2;
    QPointer<TsLabelFX> sLabelFX3;
    QPointer<TDBLookupComboBox> DBLookupComboBox3;
    QPointer<TDBGrid> sDBGrid3;
    QPointer<TDBNavigator> sDBNavigator3;
    // sTabSheet11: the grades of the corps of a branch picked through DBLookupComboBox4 to 6.
    QPointer<TsTabSheet> sTabSheet11;
    QPointer<TsLabelFX> sLabelFX4;
    QPointer<TDBLookupComboBox> DBLookupComboBox4;
    QPointer<TsLabelFX> sLabelFX5;
    QPointer<TDBLookupComboBox> DBLookupComboBox5;
    QPointer<TsLabelFX> sLabelFX6;
    QPointer<TDBLookupComboBox> DBLookupComboBox6;
    QPointer<TDBGrid> sDBGrid4;
    QPointer<TDBNavigator> sDBNavigator4;

    // Handlers.
    void sBitBtn9Click(QObject *Sender);
    void sBitBtn10Click(QObject *Sender);

private:
    void createButtons();
    void createPages();
    void createCorpsPage();
    void createBranchesPage();
    void createBranchCorpsPage();
    void createGradesPage();
    void bindHandlers();
};

extern TForm8 *Form8;
