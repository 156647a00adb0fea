#pragma once
// A window of every skinned control, shaped like the main window (956 x 638 client, right
// to left), for snapshots and for looking at skins side by side.

#include <QWidget>
#include <memory>

class TsAlphaImageList;
class TsSkinProvider;
class TsSkinManager;

struct SampleWindow
{
    std::unique_ptr<QWidget> form;
    TsSkinProvider *provider = nullptr;
    TsAlphaImageList *images32 = nullptr;
    TsAlphaImageList *images16 = nullptr;
};

// The ribbon and the bottom bar are drawn by `other` when given (nullptr: the default manager),
// as the main window has them drawn by managers of their own.
SampleWindow makeSampleWindow(TsSkinManager *other = nullptr);

// Pictures for image lists: a rounded square in a hue of its own with a simple mark.
QImage samplePicture(int index, int size);
