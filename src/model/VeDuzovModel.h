#pragma once

#include <QObject>
#include <QVariantList>

// Bookmark state of the session.
class VeDuzovModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int MAINFOLDERID READ MAINFOLDERID WRITE setMAINFOLDERID NOTIFY MAINFOLDERIDChanged)
    Q_PROPERTY(QVariantList flatFolder READ flatFolder WRITE setflatFolder NOTIFY flatFolderChanged)
    Q_PROPERTY(QVariantList flatDeletedFolder READ flatDeletedFolder WRITE setflatDeletedFolder
                   NOTIFY flatDeletedFolderChanged)
public:
    explicit VeDuzovModel(QObject* parent = nullptr);

    int MAINFOLDERID() const { return m_MAINFOLDERID; }
    void setMAINFOLDERID(int value);
    QVariantList flatFolder() const { return m_flatFolder; }
    void setflatFolder(const QVariantList& value);
    QVariantList flatDeletedFolder() const { return m_flatDeletedFolder; }
    void setflatDeletedFolder(const QVariantList& value);
    // Whether the latest folder tree had a main folder: MAINFOLDERID keeps an older id (even
    // another member's) when it had none, and nothing may be restored into that.
    bool mainFolderFound() const { return m_mainFolderFound; }
    void setMainFolderFound(bool found) { m_mainFolderFound = found; }

Q_SIGNALS:
    void MAINFOLDERIDChanged();
    void flatFolderChanged();
    void flatDeletedFolderChanged();

private:
    int m_MAINFOLDERID = 0;
    QVariantList m_flatFolder;
    QVariantList m_flatDeletedFolder;
    bool m_mainFolderFound = false;
};
