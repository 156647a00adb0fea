#pragma once
// A group box: a frame with a caption on its upper edge, at the reading start.

#include <QGroupBox>

class TGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TGroupBox(QWidget *parent);

    QString Caption() const { return title(); }
    void setCaption(const QString &caption) { setTitle(caption); }
};
