#pragma once
// A plain one-line edit, drawn by the platform's style with no skin.

#include <QLineEdit>

class TEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
};
