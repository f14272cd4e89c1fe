/*
 * Holds the sign-in form's widgets together with three flags: one for a sign-in under way, one for
 * the security-question step and one for a needed reload. Other code can read the flags, the typed
 * values and the question's caption, but the setters are private, so the state changes only from
 * within the class. The handlers are ordinary private methods and not declared as slots, so they
 * have to be connected by method pointer or lambda; a string-based SLOT() would not find them.
 */
#pragma once

#include "toolkit/View.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class StartupWrapper;
class ModelLocator;
class ServiceLocator;

// The screen every run begins with: the automatic sign-in with the remembered login or the
// form, the security question when the site asks for it, the hospital choice, then the
// member's menu and its first view.
class LoginView : public toolkit::View {
    Q_OBJECT
public:
    explicit LoginView(QWidget* parent = nullptr);
    ~LoginView() override;

    QString userName() const;
    QString password() const;
    bool isRememberLogin() const;
    bool isLoginLoading() const { return m_isLoginLoading; }
    bool isSecondaryLoading() const { return m_isSecondaryLoading; }
    bool isRequireReload() const { return m_isRequireReload; }
    QString secondaryCaption() const { return m_secondaryCaption; }
    StartupWrapper* startupWrapper() const { return wpStartup; }

protected:
    void creationComplete() override;
    void backKey(toolkit::Event& event) override;

private:
    void signInRemembered(const QString& name, const QString& password);
    void login_clicked();
    void secondary_clicked();
    void reload_clicked();
    void cancel_clicked();
    void backToDefault_click();
    void onInvalidLogin();
    void onSecondaryLogin(const QString& question);
    void onInvalidSecondary(const QString& question);
    void onNoHospitals();
    void onSuccessLogin();
    void onInitiatingFailed(const QString& reason);
    void onInitiatingCompleted();
    void onSignInFailed(const QString& message);
    void proceedToMenu();
    void createMenuForDummyHospital();
    void savingToConfig();
    void setLoginLoading(bool loading);
    void setSecondaryLoading(bool loading);
    void setRequireReload(bool required);
    void updateBusy();

    StartupWrapper* wpStartup;
    ModelLocator* model;
    QLineEdit* txtEmail;
    QLineEdit* txtPassword;
    QCheckBox* checkRemember;
    QPushButton* btnLogin;
    QLabel* lblSecondary;
    QLineEdit* txSecondary;
    QPushButton* btnSecondary;
    QLabel* lblStatus;
    QPushButton* btnReload;
    QPushButton* btnCancel;
    QPushButton* btnCancelSignIn;
    QToolButton* btnBack;
    QString m_secondaryCaption;
    // The flags start false and the caption empty, so a new view reads as idle. The pointers above
    // have no initial value, so the constructor has to set them before anything uses them.
    bool m_isLoginLoading = false;
    bool m_isSecondaryLoading = false;
    bool m_isRequireReload = false;
};
