#pragma once
// TDBText: a label showing the display text of one field of the current record; it
// follows every move, edit and state change of its table. Alignment and word wrap are
// the label's own (setAlignment, setWordWrap). Data is shown as plain text, never as
// markup. While the label is hidden its text waits: it shows the field as it then stands
// when it is shown.

#include <QColor>
#include <QLabel>

#include <memory>

class FieldDataLink;
class TDataSource;

class TDBText : public QLabel
{
    Q_OBJECT
public:
    explicit TDBText(QWidget *parent = nullptr);
    ~TDBText() override;

    TDataSource *DataSource() const;
    void setDataSource(TDataSource *source);
    QString DataField() const;
    void setDataField(const QString &fieldName);

    // Transparent: the parent shows through (the default); otherwise Color fills the label.
    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent);
    QColor Color() const;
    void setColor(const QColor &color);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showField();

    std::unique_ptr<FieldDataLink> link_;
    bool textOutdated_ = false;     // hidden since the field changed
};
