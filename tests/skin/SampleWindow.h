#pragma once
// A window of every skinned control, shaped like the main window (956 x 638 client, right
// to left), for snapshots and for looking at skins side by side.

#include <QWidget>
#include <memory>

class TsAlphaImageList;
class TsSkinProvider;

struct SampleWindow
{
    std::unique_ptr<QWidget> form;
    TsSkinProvider *provider = nullptr;
    TsAlphaImageList *images32 = nullptr;
    TsAlphaImageList *images16 = nullptr;
};

SampleWindow makeSampleWindow();

// Pictures for image lists: a rounded square in a hue of its own with a simple mark.
QImage samplePicture(int index, int size);
