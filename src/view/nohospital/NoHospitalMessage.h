#pragma once

#include "toolkit/View.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The notice for members without a hospital of their own, with a link to the page of the
// desktop edition. Closing it with the box ticked stops the notice for this sign-in.
class NoHospitalMessage : public toolkit::View {
    Q_OBJECT

public:
    // The deployment setting of the maker's web site, under which "/Teluma-Desktop.html" lies.
    static constexpr const char* MakerWebAddressKey = "network/makerWebAddress";
    static inline const QString DesktopPagePath = QStringLiteral("/Teluma-Desktop.html");

    explicit NoHospitalMessage(QWidget* parent = nullptr);

    // Pushes the notice on top of `asker` once `asker` is on screen.
    static void showOver(toolkit::View* asker);
    static QString desktopPageAddress();
    // 4, 6 or 8 pixels by density.
    static int getBorderWeight();

    QLabel* richTxt() const { return m_richTxt; }
    QCheckBox* chShow() const { return m_chShow; }
    QPushButton* btnClose() const { return m_btnClose; }
    QWidget* container() const { return m_container; }

private:
    void close();

    QWidget* m_container;
    QLabel* m_richTxt;
    QCheckBox* m_chShow;
    QWidget* m_buttonContent;
    QPushButton* m_btnClose;
};
