/*
 * Binds a label to one field through a FieldDataLink whose first two handlers both call showField,
 * so the label's text is refreshed whenever the link reports a change. While the label is hidden,
 * showField only marks the text outdated, and showEvent catches up on the next show. Transparency
 * and Color act on the label's own background fill and palette.
 */
#include "dbcontrols/TDBText.h"

#include "data/TField.h"
#include "dbcontrols/FieldDataLink.h"

TDBText::TDBText(QWidget *parent)
    : QLabel(parent),
      link_(std::make_unique<FieldDataLink>(
          FieldDataLink::Handlers{[this] { showField(); }, [this] { showField(); }, {}}, this))
{
    // Field values holding tags or entities are shown literally, never rendered.
    setTextFormat(Qt::PlainText);
}

TDBText::~TDBText() = default;

TDataSource *TDBText::DataSource() const { return link_->dataSource(); }

void TDBText::setDataSource(TDataSource *source) { link_->setDataSource(source); }

QString TDBText::DataField() const { return link_->fieldName(); }

void TDBText::setDataField(const QString &fieldName) { link_->setFieldName(fieldName); }

void TDBText::setTransparent(bool transparent) { setAutoFillBackground(!transparent); }

QColor TDBText::Color() const { return palette().color(backgroundRole()); }

void TDBText::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(backgroundRole(), color);
    setPalette(p);
}

void TDBText::showField()
{
    // The flag is recomputed at every call: a call while visible clears it, and one while hidden
    // sets it, so showEvent refreshes only when a change arrived unseen.
    textOutdated_ = !isVisible();
    if (textOutdated_)
        return;
    const TField *field = link_->field();
    // A null field shows an empty text.
    const QString shown = field != nullptr ? field->DisplayText() : QString();
    // An unchanged text skips setText, so the label is not updated for nothing.
    if (shown != text())
        setText(shown);
}

void TDBText::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (textOutdated_)
        showField();
}
