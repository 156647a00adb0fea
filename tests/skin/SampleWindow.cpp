/*
 * Builds a right-to-left sample form full of skinned widgets and hands it back as a SampleWindow.
 * makeSampleWindow fills two image lists with generated pictures, lets a TsSkinProvider set up the
 * title bar and client area, and covers that area with one background panel. addRibbon, addContent
 * and addSides then lay out fixed-geometry widgets on that panel. Every widget, both image lists
 * and the provider are parented, directly or through panels, to s.form, so they live as long as
 * that unique_ptr. The image lists must exist before addRibbon runs, because the ribbon and its
 * buttons take them.
 */
#include "tests/skin/SampleWindow.h"

#include "skin/TsAlphaImageList.h"
#include "skin/TsBitBtn.h"
#include "skin/TsComboBox.h"
#include "skin/TsEdit.h"
#include "skin/TsLabel.h"
#include "skin/TsPageControl.h"
#include "skin/TsPanel.h"
#include "skin/TsSkinProvider.h"
#include "skin/TsSpeedButton.h"
#include "skin/TsTrackBar.h"

#include <QPainter>

// Draws a rounded square in a colour chosen by index, with a white disc at its centre. The hue is
// (index * 47) % 360, so index 5 gives 235 and index 8 wraps to 16. For size 16 the corner radius
// is 3.2 and the disc is 6.4 wide, starting at 4.8.
QImage samplePicture(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Starts transparent so the corners outside the rounded rectangle stay clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((index * 47) % 360, 150, 200));
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
    return image;
}

namespace {

// Creates the widget with a parent, which then owns it, and sets its geometry in the parent's
// coordinates.
template <typename T>
T *place(QWidget *parent, int x, int y, int w, int h)
{
    auto *widget = new T(parent);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Only this ribbon and its tool buttons are given `other` as their skin manager; the sticky label
// and track bar are not.
void addRibbon(QWidget *client, SampleWindow &s, TsSkinManager *other)
{
    auto *ribbon = place<TsPageControl>(client, 1, 1, 954, 104);
    ribbon->setSkinManager(other);
    ribbon->setSkinSection(QStringLiteral("RIBBONPAGE"));
    ribbon->setTabSection(QStringLiteral("RIBBONTAB"));
    ribbon->setTabHeight(26);
    ribbon->setImages(s.images16);
    QFont tabFont(QStringLiteral("Times New Roman"), 10, QFont::Bold);
    ribbon->setFont(tabFont);
    const QStringList tabs{"القائمة الرئيسية", "اعدادات المظهر", "تعليمات"};
    QList<TsTabSheet *> pages;
    for (int i = 0; i < tabs.size(); ++i) {
        auto *page = new TsTabSheet(ribbon);
        page->setCaption(tabs[i]);
        // Tab i takes picture i from the 16-pixel list, which holds 13 pictures.
        page->setImageIndex(i);
        pages.append(page);
    }
    const QStringList captions{"الرئيسيــــة", "الموظفيـــــن", "النفقــــــات", "تفريغ البيانـات"};
    for (int i = 0; i < captions.size(); ++i) {
        // Buttons step leftwards from x 836, so i = 1..3 start at 732, 628 and 524. The first
        // button is 2 pixels wider and ends at 942.
        auto *b = place<TsSpeedButton>(pages[0], 836 - i * 104, 0, i == 0 ? 106 : 104, 64);
        b->setSkinSection(QStringLiteral("TOOLBUTTON"));
        b->setSkinManager(other);
        b->setFlat(true);
        b->setCaption(captions[i]);
        b->setImages(s.images32);
        b->setImageIndex(i);
        b->setSpacing(8);
        b->setReflected(true);
        // The fourth button, for unloading the data, is left disabled.
        b->setEnabled(i != 3);
    }
    auto *hue = place<TsTrackBar>(pages[1], 80, 4, 825, 24);
    hue->setRange(0, 360);
    hue->setValue(120);
    auto *sticky = place<TsStickyLabel>(pages[1], 0, 0, 58, 13);
    sticky->setCaption(QStringLiteral("HUE Offset:"));
    // The Latin caption is laid out left to right inside the right-to-left form.
    sticky->setLayoutDirection(Qt::LeftToRight);
    sticky->setAttachTo(hue);
    ribbon->setActivePageIndex(0);
}

void addContent(QWidget *client)
{
    auto *strip = place<TsPanel>(client, 8, 112, 713, 25);
    strip->setSkinSection(QStringLiteral("MENULINE"));
    auto *year = place<TsLabelFX>(strip, 58, 4, 80, 19);
    year->setCaption(QStringLiteral("السنة المالية:"));
    year->setSkinSection(QStringLiteral("MENUITEM"));
    year->setShadowColor(QColor(128, 0, 128));

    // Ends at y 583, which leaves a 6-pixel gap above the bottom strip at 589.
    auto *content = place<TsPanel>(client, 8, 144, 713, 439);
    auto *header = place<TsPanel>(content, 0, 1, 489, 33);
    header->setSkinSection(QStringLiteral("TB_MENUBTN"));
    header->setCaption(QStringLiteral("المهام والتنقلات"));
    header->setFontColor(QColor(128, 0, 0));
    header->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));

    auto *entry = place<TsPanel>(content, 8, 40, 481, 300);
    entry->setSkinSection(QStringLiteral("PANEL_LOW"));
    const QStringList labels{"الاســـــــــم :", "اللقـــــــــب :", "الشهــــــــر :", "كلمة المـــرور :"};
    for (int i = 0; i < labels.size(); ++i) {
        // Rows are 34 pixels apart, at y 14, 48, 82 and 116. Each label sits 2 pixels below the
        // field beside it, which start at 12, 46, 80 and 114.
        auto *label = place<TsLabelFX>(entry, 370, 14 + i * 34, 100, 19);
        label->setSkinSection(QStringLiteral("CHECKBOX"));
        label->setCaption(labels[i]);
        label->setFontColor(Qt::black);
        label->setShadowColor(QColor(128, 0, 128));
    }
    auto *name = place<TsEdit>(entry, 160, 12, 200, 21);
    name->setText(QStringLiteral("بن علي محمد"));
    auto *surname = place<TsEdit>(entry, 160, 46, 200, 21);
    surname->setText(QStringLiteral("عبد القادر"));
    auto *month = place<TsComboBox>(entry, 160, 80, 200, 21);
    month->setItems({"جانفي", "فيفري", "مارس"});
    month->setText(QStringLiteral("فيفري"));
    auto *password = place<TsEdit>(entry, 160, 114, 200, 21);
    password->setPasswordChar(QLatin1Char('*'));
    password->setText(QStringLiteral("secret"));
    auto *plainLabel = place<TsLabel>(entry, 160, 150, 300, 19);
    plainLabel->setCaption(QStringLiteral("نص عادي بلون الجلد"));

    // Occupies y 180 to 292, inside the 300-pixel entry panel.
    auto *tabs = place<TsPageControl>(entry, 8, 180, 465, 112);
    tabs->setTabPosition(TsPageControl::TabSide::Right);
    tabs->setTabWidth(170);
    tabs->setTabHeight(27);
    tabs->setShowCloseBtns(true);
    for (const QString &caption : QStringList{"السلك أو القطاع", "شعب السلك", "الرتب والوظائف"}) {
        auto *page = new TsTabSheet(tabs);
        page->setCaption(caption);
        page->setSkinSection(QStringLiteral("BAR"));
    }
    // Opens on the last of the three pages.
    tabs->setActivePageIndex(2);

    auto *details = place<TsPanel>(content, 8, 352, 481, 81);
    auto *total = place<TsPanel>(details, 4, 4, 121, 73);
    total->setSkinSection(QStringLiteral("ALPHACOMBOBOX"));
    total->setCaption(QStringLiteral("مجموع نفقات المهمة\n12.500,00 د.ج"));

    auto *toolbar = place<TsPanel>(content, 500, 2, 209, 433);
    toolbar->setSkinSection(QStringLiteral("TOOLBAR"));
    const QStringList buttons{"معاينة قبل الطباعة ", "اضافة أمـــر بمهمة ", "تعديل أمــــر بمهمة ", "حذف أمــــــر بمهمة "};
    for (int i = 0; i < buttons.size(); ++i) {
        auto *b = place<TsBitBtn>(toolbar, 24, 120 + i * 41, 161, 33);
        b->setCaption(buttons[i]);
        // Glyphs use picture indices 5 to 8, so they differ from the ribbon's first images.
        b->setGlyph(QPixmap::fromImage(samplePicture(i + 5, 16)));
    }
}

void addSides(QWidget *client, TsSkinManager *other)
{
    // Spans x 725 to 950, inside the 956-pixel client width.
    auto *column = place<TsPanel>(client, 725, 110, 225, 523);
    auto *picture = place<TsPanel>(column, 12, 12, 201, 499);
    picture->setSkinSection(QStringLiteral("PANEL_LOW"));
    picture->setCaption(QStringLiteral("برنامج تسيير نفقات المهام والتنقلات"));
    picture->setFont(QFont(QStringLiteral("Times New Roman"), 11, QFont::Bold));

    // The bottom strip, its label and its close button all take `other`, like the ribbon.
    auto *bottom = place<TsPanel>(client, 8, 589, 713, 41);
    bottom->setSkinManager(other);
    auto *credits = place<TsLabelFX>(bottom, 200, 12, 473, 19);
    credits->setCaption(QStringLiteral("لكل المؤسسات والادارات العمومية"));
    credits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    credits->setSkinManager(other);
    auto *close = place<TsBitBtn>(bottom, 6, 8, 123, 25);
    close->setSkinManager(other);
    close->setCaption(QStringLiteral("إغـــــــــــلاق"));
    close->setGlyph(QPixmap::fromImage(samplePicture(11, 16)));
}

} // namespace

SampleWindow makeSampleWindow(TsSkinManager *other)
{
    SampleWindow s;
    s.form = std::make_unique<QWidget>();
    s.form->setLayoutDirection(Qt::RightToLeft);
    s.form->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    s.images32 = new TsAlphaImageList(32, 32, s.form.get());
    s.images16 = new TsAlphaImageList(16, 16, s.form.get());
    // Adds the same 13 indices to both lists, so an index means the same picture at either size.
    // The 32-pixel list is given 48-pixel pictures.
    for (int i = 0; i < 13; ++i) {
        s.images32->Add(samplePicture(i, 48));
        s.images16->Add(samplePicture(i, 16));
    }
    s.provider = new TsSkinProvider(s.form.get());
    TsTitleBar *bar = s.provider->TitleBar();
    bar->addItem(TsTitleItem::Kind::MenuButton, QStringLiteral("القائمة"), 47, 22)->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Caption item width is 179 + 60 = 239.
    bar->addItem(TsTitleItem::Kind::Caption, QStringLiteral("برنامج تسيير نفقات المهام والتنقلات"), 179 + 60, 21);
    s.provider->setClientSize(QSize(956, 638));

    QWidget *client = s.provider->clientArea();
    // Matches the client size set just above, so the three builders place their widgets in one 956
    // x 638 panel.
    auto *background = place<TsPanel>(client, 0, 0, 956, 638);
    addRibbon(background, s, other);
    addContent(background);
    addSides(background, other);
    return s;
}
