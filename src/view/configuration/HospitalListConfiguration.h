#pragma once

#include <functional>

#include "events/PopUpDataEvent.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/PopUp.h"

class QCheckBox;
class QRadioButton;
class ModelLocator;
namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// One hospital of the list: a radio button labelled with the hospital's name, on while the
// entry is the selected one. Taps are handled by the list, not by the button.
class HospitalItemRenderer : public QWidget {
    Q_OBJECT
public:
    explicit HospitalItemRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data);
    QRadioButton* cb;
};

class HospitalItemRendererHost : public toolkit::ItemRenderer {
    Q_OBJECT
public:
    explicit HospitalItemRendererHost(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

private:
    HospitalItemRenderer* component;
};

// The pop-up in which the member picks the hospital to work with and whether the choice is
// remembered. The sign-in's first choice has no cancel: it ends in a confirmation. Opened
// to switch hospitals it can be cancelled (Back, Cancel): the hospital in use stays, and
// the handler gets detail Alert.NO.
class HospitalListConfiguration : public toolkit::PopUp {
    Q_OBJECT
public:
    using CompleteHandler = std::function<void(PopUpDataEvent&)>;
    enum class Cancel { No, Allowed };

    static HospitalListConfiguration* show(CompleteHandler completeHandler = {},
                                           Cancel cancel = Cancel::No);

    bool remember() const;
    toolkit::ListView* list() const { return m_list; }

    // Without a cancel the pop-up stays until confirmed.
    void backKey() override;

private:
    HospitalListConfiguration(CompleteHandler completeHandler, Cancel cancel);
    void init();
    void list_clickHandler(int index);
    void ok_clicked();
    void cancel_clicked();

    ModelLocator* model;
    CompleteHandler completeHandler;
    toolkit::ArrayCollection* m_hospitals;
    toolkit::ListView* m_list;
    QCheckBox* m_rememberBox;
    bool m_cancellable;
};
