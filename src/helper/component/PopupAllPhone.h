#pragma once

#include "toolkit/PopUp.h"

#include <QPointer>
#include <QVariantList>

class QPushButton;
class QVBoxLayout;

// A client's further phone numbers over the application, not modal: a tap on a number dials
// it and closes the pop-up, the close button closes it without dialling.
class PopupAllPhone : public toolkit::PopUp {
    Q_OBJECT

public:
    // The pop-up opened last, while it is open.
    static QPointer<PopupAllPhone> popup;

    // Opens a new pop-up over the application with the entries ({Number, Description}).
    static PopupAllPhone* show(const QVariantList& phones);

    // "Number (Description)", or the number alone when it has no description.
    static QString rowText(const QVariant& entry);

    QVariantList dataPhone() const { return m_dataPhone; }

    void place(const QRect& area) override;

private:
    explicit PopupAllPhone(const QVariantList& phones);
    void buildRows();
    void dial(int index);

    QVariantList m_dataPhone;
    QVBoxLayout* m_rows;
    QPushButton* m_btnClose;
};
